#pragma once
// Objects kept in small files under the application's data folder: the
// closed binary format of BinarySerializer, as Base64 text, in
// "<data folder>/<file>.dat". Nothing in the game stores its progress here
// (the save document lives in the key-value store); the files are for
// tools and experiments.

#include <cstdint>
#include <filesystem>
#include <istream>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/binary_serializer.h"

namespace game {

class SerializationManager {
public:
    SerializationManager() = delete;

    template <class T>
    static std::string SerializeToString(const T& o) {
        return EncodeBase64(BinarySerializer::Serialize(o));
    }
    template <class T>
    static std::stringstream SerializeToStream(const T& o) {
        std::vector<uint8_t> bytes = BinarySerializer::Serialize(o);
        std::stringstream stream(std::ios::in | std::ios::out | std::ios::binary);
        stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return stream;
    }
    // Text that is not Base64 or not a T throws SerializationError.
    template <class T>
    static T DeserializeFromString(std::string_view text) {
        return BinarySerializer::Deserialize<T>(DecodeBase64(text));
    }
    // Reads the stream from its start to its end.
    template <class T>
    static T DeserializeFromStream(std::istream& stream) {
        stream.clear();
        stream.seekg(0);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
        return BinarySerializer::Deserialize<T>(bytes);
    }

    // Writes "<data folder>/<file>.dat", replacing an earlier one. `file`
    // must be a plain name (std::invalid_argument otherwise); a failed
    // write throws std::runtime_error naming the file.
    template <class T>
    static void SaveFile(std::string_view file, const T& info) {
        WriteText(FilePath(file), SerializeToString(info));
    }
    static void SaveFile(std::string_view file, const char* info) { SaveFile(file, std::string(info)); }

    // The value in the file, or `defaultValue` when there is no such file;
    // a file that does not hold a T throws SerializationError.
    template <class T>
    static T ReadFileObject(std::string_view file, T defaultValue) {
        std::optional<std::string> text = ReadText(FilePath(file));
        if (!text) return defaultValue;
        return DeserializeFromString<T>(*text);
    }
    static std::string ReadFileString(std::string_view file, std::string defaultValue);
    static int32_t ReadFileInt(std::string_view file, int32_t defaultValue);
    static bool ReadFileBool(std::string_view file, bool defaultValue);

    static std::string Md5Encrypter(std::string_view text);
    static std::string GenerateRandomWord(int32_t length);

    // Standard Base64 with padding; anything else throws SerializationError.
    static std::string EncodeBase64(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> DecodeBase64(std::string_view text);

    static std::filesystem::path FilePath(std::string_view file);

private:
    static void WriteText(const std::filesystem::path& path, const std::string& text);
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
};

}  // namespace game
