#pragma once
// PNG files made byte by byte for the tests, with the format's checksums
// written out here so that a test file never goes through the code under test.

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

inline uint32_t PngCrc(const std::vector<uint8_t>& bytes) {
    uint32_t c = 0xffffffffu;
    for (uint8_t b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xffffffffu;
}

inline void PutBe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

// Appends a chunk: its length, type, data and checksum.
inline void PutPngChunk(std::vector<uint8_t>& out, const std::string& type, const std::vector<uint8_t>& data) {
    PutBe32(out, uint32_t(data.size()));
    std::vector<uint8_t> body(type.begin(), type.end());
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    PutBe32(out, PngCrc(body));
}

// The signature and the header chunk of an 8-bit image of `colorType`.
inline std::vector<uint8_t> PngStart(uint32_t width, uint32_t height, uint8_t colorType) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    PutBe32(header, width);
    PutBe32(header, height);
    header.insert(header.end(), {8, colorType, 0, 0, 0});
    PutPngChunk(out, "IHDR", header);
    return out;
}

}  // namespace testing_support
