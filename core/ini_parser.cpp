/*
 * Holds a text file's settings in three parallel vectors, where one index names the key, value and
 * comment of one entry. load clears them, reads the whole text and passes each usable line to Set,
 * so file input meets the same checks as a caller's. save writes the entries back in vector order,
 * which is the order the keys were first set. IndexOf is the one lookup behind Set, Get, GetLine
 * and Remove.
 */
#include "core/ini_parser.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "core/file_name.h"
#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "engine/core/log.h"

namespace game {

namespace {

constexpr std::string_view kCommentMark = "//";

std::filesystem::path IniPath(std::string_view file) {
    return std::filesystem::path(engine::Application::persistentDataPath()) / (std::string(file) + ".ini");
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

iniParser::iniParser(std::string_view file) { load(file); }

void iniParser::load(std::string_view file) {
    // Tested before the vectors are cleared and outside the try, so a refused name reaches the
    // caller as an exception and leaves the loaded entries as they were.
    if (file.find("..") != std::string_view::npos)
        throw std::invalid_argument("iniParser: '" + std::string(file) + "' may not reach outside its folder.");
    keys.clear();
    vals.clear();
    comments.clear();
    try {
        std::optional<std::string> text;
        std::error_code error;
        // The error code overload reports a failed lookup as false instead of throwing. A data
        // file that cannot be opened leaves text empty, so the resource is tried next.
        if (IsPlainFileName(file) && std::filesystem::is_regular_file(IniPath(file), error))
            text = ReadFile(IniPath(file));
        if (!text) text = engine::Resources::LoadText(file);
        if (!text) return;  // LoadText has said what it looked for
        std::string_view rest = *text;
        while (!rest.empty()) {
            size_t lineEnd = rest.find('\n');
            std::string_view line = rest.substr(0, lineEnd);
            rest = lineEnd == std::string_view::npos ? std::string_view{} : rest.substr(lineEnd + 1);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            size_t equals = line.find('=');
            // Lines without '=' or with nothing before it are skipped, since Set would throw on an
            // empty key and end the loop.
            if (equals == std::string_view::npos || equals == 0) continue;
            std::string_view key = line.substr(0, equals);
            std::string_view value = line.substr(equals + 1);
            std::string_view comment;
            // The first mark ends the value, because Set keeps '//' out of values; a later one
            // belongs to the comment. So 'speed=5 //fast//er' gives the value '5' and the comment
            // 'fast//er'.
            if (size_t mark = value.find(kCommentMark); mark != std::string_view::npos) {
                comment = value.substr(mark + kCommentMark.size());
                value = value.substr(0, mark);
                // save puts one space between the value and the mark.
                if (!value.empty() && value.back() == ' ') value.remove_suffix(1);
            }
            // A repeated key overwrites the earlier line's value and comment but keeps its place.
            Set(key, value, comment);
        }
    } catch (const std::exception& failure) {
        engine::Log::Warning(std::string("iniParser: could not load '") + std::string(file) + "': " + failure.what());
    }
}

void iniParser::save(std::string_view file) const {
    RequirePlainFileName(file, "iniParser");
    std::string text;
    for (size_t i = 0; i < keys.size(); ++i) {
        text += keys[i] + "=" + vals[i];
        if (!comments[i].empty()) text += " " + std::string(kCommentMark) + comments[i];
        text += '\n';
    }
    std::filesystem::path path = IniPath(file);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so the check below also catches a write that fails only at that
    // point.
    out.close();
    if (!out) throw std::runtime_error("iniParser: could not write " + path.string() + ".");
}

bool iniParser::DoesExist(std::string_view file) const {
    RequirePlainFileName(file, "iniParser");
    std::error_code error;
    return std::filesystem::is_regular_file(IniPath(file), error);
}

// Passing an empty comment clears one the key already had.
void iniParser::Set(std::string_view key, std::string_view val) { Set(key, val, ""); }

// All checks run before any vector changes, so a throw leaves the entries as they were.
void iniParser::Set(std::string_view key, std::string_view val, std::string_view comment) {
    if (key.empty() || key.find('=') != std::string_view::npos || HasLineBreak(key))
        throw std::invalid_argument("iniParser: '" + std::string(key) + "' cannot be a key.");
    if (val.find(kCommentMark) != std::string_view::npos || HasLineBreak(val))
        throw std::invalid_argument("iniParser: the value of '" + std::string(key) + "' may hold no '//' or line break.");
    if (HasLineBreak(comment))
        throw std::invalid_argument("iniParser: the comment of '" + std::string(key) + "' may hold no line break.");
    if (auto index = IndexOf(key)) {
        vals[*index] = std::string(val);
        comments[*index] = std::string(comment);
        return;
    }
    keys.emplace_back(key);
    vals.emplace_back(val);
    comments.emplace_back(comment);
}

std::string iniParser::Get(std::string_view key) const {
    if (auto index = IndexOf(key)) return vals[*index];
    return "";
}

std::array<std::optional<std::string>, 3> iniParser::GetLine(std::string_view key) const {
    if (auto index = IndexOf(key)) return {keys[*index], vals[*index], comments[*index]};
    return {};
}

void iniParser::Remove(std::string_view key) {
    auto index = IndexOf(key);
    if (!index) {
        engine::Log::Warning("Key not found");
        return;
    }
    // The same index goes from all three vectors; missing one would pair later keys with the wrong
    // values.
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(*index));
    vals.erase(vals.begin() + static_cast<std::ptrdiff_t>(*index));
    comments.erase(comments.begin() + static_cast<std::ptrdiff_t>(*index));
}

std::optional<size_t> iniParser::IndexOf(std::string_view key) const {
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return i;
    return std::nullopt;
}

}  // namespace game
