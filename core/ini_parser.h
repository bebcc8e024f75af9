#pragma once
// Key-value text files: one "key=value" line per key, with " //comment"
// after the value when the key has a comment. Written to
// "<data folder>/<file>.ini"; read back from there, or from the text
// resource of that name when the data folder has no such file (defaults
// shipped with the game). A save followed by a load gives back every key,
// value and comment.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class iniParser {
public:
    iniParser() = default;
    explicit iniParser(std::string_view file);

    // Replaces the keys with the file's. A missing or unreadable file leaves
    // no keys and a warning in the engine log; a name with ".." throws
    // std::invalid_argument.
    void load(std::string_view file);
    // `file` must be a plain file name (std::invalid_argument); a failed
    // write throws std::runtime_error.
    void save(std::string_view file) const;
    bool DoesExist(std::string_view file) const;

    // The key must be non-empty and hold no "=" or line break, the value no
    // "//" or line break, the comment no line break: anything else could not
    // be read back, and throws std::invalid_argument.
    void Set(std::string_view key, std::string_view val);
    void Set(std::string_view key, std::string_view val, std::string_view comment);
    // The key's value, or "".
    std::string Get(std::string_view key) const;
    // Key, value and comment; three empty places for an unknown key.
    std::array<std::optional<std::string>, 3> GetLine(std::string_view key) const;
    // An unknown key writes the warning "Key not found".
    void Remove(std::string_view key);
    size_t Count() const { return keys.size(); }

private:
    std::optional<size_t> IndexOf(std::string_view key) const;

    std::vector<std::string> keys;
    std::vector<std::string> vals;
    std::vector<std::string> comments;
};

}  // namespace game
