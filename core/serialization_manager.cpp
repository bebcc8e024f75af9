/*
 * Turns bytes into Base64 text and back, and moves that text between memory and files. Saving goes
 * from FilePath through the serializer and EncodeBase64 to WriteText; reading goes from ReadText
 * through DecodeBase64 to the deserializer, with the templates in the header joining the steps. No
 * state is kept between calls, and failures leave as exceptions, except that an absent file is an
 * ordinary empty result.
 */
#include "core/serialization_manager.h"

#include <fstream>
#include <stdexcept>

#include "core/file_name.h"
#include "core/tavolin_utils.h"
#include "engine/core/application.h"

namespace game {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet. '=' also gives -1, so DecodeBase64 has to look for padding before it
// treats a negative value as an error.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string SerializationManager::EncodeBase64(std::span<const uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Missing bytes of the last group stay zero bits and their characters become '='. The
        // single byte 0x4D gives sextets 19 and 16, so "TQ==".
        uint32_t chunk = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= bytes[i + 2];
        text += kAlphabet[(chunk >> 18) & 63];
        text += kAlphabet[(chunk >> 12) & 63];
        text += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
    }
    return text;
}

std::vector<uint8_t> SerializationManager::DecodeBase64(std::string_view text) {
    // Empty text passes this test and decodes to no bytes.
    if (text.size() % 4 != 0) throw SerializationError("Corrupt serialised object: not Base64 text.");
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int padding = 0;
        uint32_t chunk = 0;
        for (size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            int value = Sextet(c);
            // Padding counts only in the last group, in its fourth place, or in its third when the
            // fourth is '=' too. So "TQ==" is accepted and "TQ=A" throws.
            if (c == '=' && last && k >= 2 && (k == 3 || text[i + 3] == '=')) {
                ++padding;
                value = 0;
            } else if (value < 0 || padding > 0) {
                throw SerializationError("Corrupt serialised object: not Base64 text.");
            }
            chunk = (chunk << 6) | uint32_t(value);
        }
        // "TQ==" collects 0x4D0000 with two paddings, so only the top byte, 0x4D, is kept.
        bytes.push_back(static_cast<uint8_t>(chunk >> 16));
        if (padding < 2) bytes.push_back(static_cast<uint8_t>(chunk >> 8));
        if (padding < 1) bytes.push_back(static_cast<uint8_t>(chunk));
    }
    return bytes;
}

std::filesystem::path SerializationManager::FilePath(std::string_view file) {
    RequirePlainFileName(file, "SerializationManager");
    return std::filesystem::path(engine::Application::persistentDataPath()) / (std::string(file) + ".dat");
}

void SerializationManager::WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so the test after it also catches a write that fails only at
    // that point.
    out.close();
    if (!out) throw std::runtime_error("SerializationManager: could not write " + path.string() + ".");
}

std::optional<std::string> SerializationManager::ReadText(const std::filesystem::path& path) {
    // The overload with an error code does not throw; a path that cannot be queried, or that names
    // a folder, counts as no file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("SerializationManager: could not read " + path.string() + ".");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string SerializationManager::ReadFileString(std::string_view file, std::string defaultValue) {
    return ReadFileObject<std::string>(file, std::move(defaultValue));
}

int32_t SerializationManager::ReadFileInt(std::string_view file, int32_t defaultValue) {
    return ReadFileObject<int32_t>(file, defaultValue);
}

bool SerializationManager::ReadFileBool(std::string_view file, bool defaultValue) {
    return ReadFileObject<bool>(file, defaultValue);
}

std::string SerializationManager::Md5Encrypter(std::string_view text) { return TavolinUtils::Md5Sum(text); }

std::string SerializationManager::GenerateRandomWord(int32_t length) {
    return TavolinUtils::GenerateRandomWord(length);
}

}  // namespace game
