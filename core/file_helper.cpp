#include "core/file_helper.h"

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "core/file_name.h"

namespace game {

namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The largest stored block zlib allows.
constexpr size_t kStoredBlockLimit = 65535;
// Images larger than this are not snapshots of ours; refusing them keeps a
// corrupt header from asking for gigabytes.
constexpr uint64_t kMaximumPixels = uint64_t(1) << 26;

const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

uint32_t Crc32(std::span<const uint8_t> a, std::span<const uint8_t> b = {}) {
    uint32_t c = 0xffffffffu;
    for (auto part : {a, b})
        for (uint8_t byte : part) c = CrcTable()[(c ^ byte) & 0xffu] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

uint32_t Adler32(std::span<const uint8_t> data) {
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

void PutBE32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

uint32_t GetBE32(std::span<const uint8_t> bytes, size_t at) {
    return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) |
           uint32_t(bytes[at + 3]);
}

void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], std::span<const uint8_t> data) {
    PutBE32(out, uint32_t(data.size()));
    std::span<const uint8_t> typeBytes(reinterpret_cast<const uint8_t*>(type), 4);
    out.insert(out.end(), typeBytes.begin(), typeBytes.end());
    out.insert(out.end(), data.begin(), data.end());
    PutBE32(out, Crc32(typeBytes, data));
}

// A zlib stream of stored blocks around `raw`.
std::vector<uint8_t> StoreZlib(std::span<const uint8_t> raw) {
    std::vector<uint8_t> out = {0x78, 0x01};  // deflate, 32 KiB window, no dictionary
    size_t at = 0;
    do {
        size_t length = std::min(kStoredBlockLimit, raw.size() - at);
        bool last = at + length == raw.size();
        out.push_back(last ? 0x01 : 0x00);  // BFINAL, BTYPE 00, then padding to the byte
        out.push_back(uint8_t(length));
        out.push_back(uint8_t(length >> 8));
        out.push_back(uint8_t(~length));
        out.push_back(uint8_t(~length >> 8));
        out.insert(out.end(), raw.begin() + std::ptrdiff_t(at), raw.begin() + std::ptrdiff_t(at + length));
        at += length;
    } while (at < raw.size());
    PutBE32(out, Adler32(raw));
    return out;
}

std::vector<uint8_t> InflateStored(std::span<const uint8_t> z) {
    if (z.size() < 2 + 4) throw PngError("PNG: the image data is cut short.");
    if ((z[0] & 0x0f) != 8 || (z[0] >> 4) > 7 || ((uint32_t(z[0]) << 8) | z[1]) % 31 != 0)
        throw PngError("PNG: the image data is not a zlib stream.");
    if (z[1] & 0x20) throw PngError("PNG: the image data asks for a preset dictionary.");
    std::vector<uint8_t> raw;
    size_t at = 2;
    bool last = false;
    while (!last) {
        if (at + 5 > z.size()) throw PngError("PNG: the image data is cut short.");
        uint8_t header = z[at];
        last = (header & 1u) != 0;
        if (((header >> 1) & 3u) != 0)
            throw PngError("PNG: the image data is compressed; only uncompressed PNG files (as SaveAsPNG writes them) "
                           "can be read.");
        size_t length = size_t(z[at + 1]) | (size_t(z[at + 2]) << 8);
        size_t check = size_t(z[at + 3]) | (size_t(z[at + 4]) << 8);
        if ((length ^ 0xffffu) != check) throw PngError("PNG: a block length of the image data is corrupt.");
        at += 5;
        if (length > z.size() - at) throw PngError("PNG: the image data is cut short.");
        raw.insert(raw.end(), z.begin() + std::ptrdiff_t(at), z.begin() + std::ptrdiff_t(at + length));
        at += length;
    }
    if (z.size() - at < 4) throw PngError("PNG: the image data is cut short.");
    if (GetBE32(z, at) != Adler32(raw)) throw PngError("PNG: the image data fails its checksum.");
    return raw;
}

uint8_t Paeth(uint8_t a, uint8_t b, uint8_t c) {
    int p = int(a) + int(b) - int(c);
    int pa = std::abs(p - int(a)), pb = std::abs(p - int(b)), pc = std::abs(p - int(c));
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

int ChannelsOf(uint8_t colorType) {
    switch (colorType) {
        case 0: return 1;  // grey
        case 2: return 3;  // RGB
        case 4: return 2;  // grey + alpha
        case 6: return 4;  // RGBA
        default: return 0;
    }
}

}  // namespace

std::vector<uint8_t> FileHelper::EncodePNG(const engine::Texture2D& texture) {
    const bool alpha = texture.format() != engine::TextureFormat::RGB24;
    const int channels = alpha ? 4 : 3;
    const size_t width = size_t(texture.width()), height = size_t(texture.height());
    std::vector<engine::Color32> pixels = texture.GetPixels32();

    std::vector<uint8_t> raw;
    raw.reserve(height * (1 + width * size_t(channels)));
    // PNG rows run top to bottom; the texture keeps its bottom row first.
    for (size_t row = 0; row < height; ++row) {
        raw.push_back(0);  // no filter
        const engine::Color32* line = pixels.data() + (height - 1 - row) * width;
        for (size_t x = 0; x < width; ++x) {
            raw.push_back(line[x].r);
            raw.push_back(line[x].g);
            raw.push_back(line[x].b);
            if (alpha) raw.push_back(line[x].a);
        }
    }

    std::vector<uint8_t> header;
    PutBE32(header, uint32_t(width));
    PutBE32(header, uint32_t(height));
    header.insert(header.end(), {8, uint8_t(alpha ? 6 : 2), 0, 0, 0});

    std::vector<uint8_t> out(kSignature.begin(), kSignature.end());
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", StoreZlib(raw));
    PutChunk(out, "IEND", {});
    return out;
}

engine::Ref<engine::Texture2D> FileHelper::DecodePNG(std::span<const uint8_t> bytes) {
    if (bytes.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
        throw PngError("PNG: the file does not start with the PNG signature.");
    size_t at = kSignature.size();
    bool haveHeader = false, ended = false;
    uint32_t width = 0, height = 0;
    uint8_t colorType = 0;
    std::vector<uint8_t> zlib;
    while (!ended) {
        if (bytes.size() - at < 12) throw PngError("PNG: the file is cut short.");
        uint32_t length = GetBE32(bytes, at);
        if (length > 0x7fffffffu || length > bytes.size() - at - 12) throw PngError("PNG: the file is cut short.");
        std::span<const uint8_t> type = bytes.subspan(at + 4, 4);
        std::span<const uint8_t> data = bytes.subspan(at + 8, length);
        if (GetBE32(bytes, at + 8 + length) != Crc32(type, data))
            throw PngError("PNG: a chunk fails its checksum; the file is corrupt.");
        at += 12 + length;
        std::string name(type.begin(), type.end());
        if (!haveHeader && name != "IHDR") throw PngError("PNG: the file does not begin with its header chunk.");
        if (name == "IHDR") {
            if (haveHeader || length != 13) throw PngError("PNG: the header chunk is corrupt.");
            haveHeader = true;
            width = GetBE32(data, 0);
            height = GetBE32(data, 4);
            colorType = data[9];
            if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu)
                throw PngError("PNG: the image size is not valid.");
            if (uint64_t(width) * height > kMaximumPixels) throw PngError("PNG: the image is too large to load.");
            if (data[8] != 8 || ChannelsOf(colorType) == 0)
                throw PngError("PNG: only 8-bit grey, grey+alpha, RGB and RGBA images can be read.");
            if (data[10] != 0 || data[11] != 0) throw PngError("PNG: unknown compression or filter method.");
            if (data[12] != 0) throw PngError("PNG: interlaced images cannot be read.");
        } else if (name == "IDAT") {
            zlib.insert(zlib.end(), data.begin(), data.end());
        } else if (name == "IEND") {
            ended = true;
        } else if ((type[0] & 0x20) == 0) {
            // Ancillary chunks (lower-case first letter) may be skipped; a
            // critical one we do not know (a palette, say) changes the pixels.
            throw PngError("PNG: the file needs the chunk '" + name + "', which cannot be read.");
        }
    }
    if (zlib.empty()) throw PngError("PNG: the file holds no image data.");

    const size_t channels = size_t(ChannelsOf(colorType));
    const size_t stride = size_t(width) * channels;
    std::vector<uint8_t> raw = InflateStored(zlib);
    if (raw.size() != size_t(height) * (stride + 1))
        throw PngError("PNG: the image data does not match the image size.");

    // Undo the row filters in place, each row against the one above.
    for (size_t row = 0; row < height; ++row) {
        uint8_t filter = raw[row * (stride + 1)];
        uint8_t* line = raw.data() + row * (stride + 1) + 1;
        const uint8_t* above = row > 0 ? line - (stride + 1) : nullptr;
        for (size_t i = 0; i < stride; ++i) {
            uint8_t a = i >= channels ? line[i - channels] : 0;
            uint8_t b = above ? above[i] : 0;
            uint8_t c = above && i >= channels ? above[i - channels] : 0;
            switch (filter) {
                case 0: break;
                case 1: line[i] = uint8_t(line[i] + a); break;
                case 2: line[i] = uint8_t(line[i] + b); break;
                case 3: line[i] = uint8_t(line[i] + (int(a) + int(b)) / 2); break;
                case 4: line[i] = uint8_t(line[i] + Paeth(a, b, c)); break;
                default: throw PngError("PNG: a row has an unknown filter; the file is corrupt.");
            }
        }
    }

    const bool alpha = colorType == 4 || colorType == 6;
    std::vector<engine::Color32> pixels(size_t(width) * height);
    for (size_t row = 0; row < height; ++row) {
        const uint8_t* line = raw.data() + row * (stride + 1) + 1;
        engine::Color32* out = pixels.data() + (height - 1 - row) * width;
        for (size_t x = 0; x < width; ++x) {
            const uint8_t* p = line + x * channels;
            if (channels <= 2)
                out[x] = engine::Color32(p[0], p[0], p[0], channels == 2 ? p[1] : 255);
            else
                out[x] = engine::Color32(p[0], p[1], p[2], channels == 4 ? p[3] : 255);
        }
    }
    engine::Ref<engine::Texture2D> texture = engine::Texture2D::Create(
        int32_t(width), int32_t(height), alpha ? engine::TextureFormat::RGBA32 : engine::TextureFormat::RGB24);
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

bool FileHelper::SaveAsPNG(const engine::Texture2D& texture, const std::filesystem::path& filePath) {
    std::filesystem::path folder = filePath.parent_path();
    if (folder.empty()) return false;
    RequirePlainFileName(filePath.filename().string(), "SaveAsPNG");
    for (const auto& part : folder)
        if (part == "..") throw std::invalid_argument("SaveAsPNG: '" + filePath.string() + "' climbs out with '..'.");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("SaveAsPNG: cannot make the folder '" + folder.string() + "': " + error.message());
    std::vector<uint8_t> bytes = EncodePNG(texture);
    std::ofstream file(filePath, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    file.close();
    if (!file) throw std::runtime_error("SaveAsPNG: cannot write '" + filePath.string() + "'.");
    return true;
}

engine::Ref<engine::Texture2D> FileHelper::LoadTextureFromPNG(const std::filesystem::path& filePath) {
    RequirePlainFileName(filePath.filename().string(), "LoadTextureFromPNG");
    std::error_code error;
    if (!std::filesystem::is_regular_file(filePath, error)) return {};
    std::ifstream file(filePath, std::ios::binary);
    if (!file) throw std::runtime_error("LoadTextureFromPNG: cannot read '" + filePath.string() + "'.");
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    try {
        return DecodePNG(bytes);
    } catch (const PngError& e) {
        throw PngError(std::string(e.what()) + " (" + filePath.string() + ")");
    }
}

}  // namespace game
