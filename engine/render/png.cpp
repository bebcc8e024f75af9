/*
 * Turns pixel images into PNG bytes and back, and carries them to and from files and textures.
 * Reading runs in two steps: the chunks are checked and their compressed data joined, then that
 * data is inflated, its row filters undone and the filter bytes dropped. Writing goes the other
 * way with unfiltered rows and one data chunk. Images hold their top row first and textures their
 * bottom row first, so the texture functions at the end flip the rows.
 */
#include "engine/render/png.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <string>

#include <zlib.h>

namespace engine {

namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Images larger than this are not ours; refusing them keeps a corrupt header
// from asking for gigabytes.
constexpr uint64_t kMaximumPixels = uint64_t(1) << 26;

// Most significant byte first: 258 is written as 0, 0, 1, 2.
void PutBE32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// The caller must make sure that four bytes are there from `at` on.
uint32_t GetBE32(std::span<const uint8_t> bytes, size_t at) {
    return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) |
           uint32_t(bytes[at + 3]);
}

// The checksum covers the type and the data but not the length. Empty data is skipped because
// zlib's crc32 answers a null buffer with its starting value, which would lose the checksum of the
// type.
uint32_t ChunkCrc(std::span<const uint8_t> type, std::span<const uint8_t> data) {
    uLong crc = crc32(0L, type.data(), uInt(type.size()));
    if (!data.empty()) crc = crc32(crc, data.data(), uInt(data.size()));
    return uint32_t(crc);
}

// The array of five is four letters and the terminator, which is not written. An empty chunk such
// as IEND takes 12 bytes: length, type and checksum.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], std::span<const uint8_t> data) {
    PutBE32(out, uint32_t(data.size()));
    std::span<const uint8_t> typeBytes(reinterpret_cast<const uint8_t*>(type), 4);
    out.insert(out.end(), typeBytes.begin(), typeBytes.end());
    out.insert(out.end(), data.begin(), data.end());
    PutBE32(out, ChunkCrc(typeBytes, data));
}

// Zero marks a colour type that cannot be read, which ReadPngChunks refuses.
int32_t ChannelsOf(uint8_t colorType) {
    switch (colorType) {
        case 0: return 1;  // grey
        case 2: return 3;  // RGB
        case 4: return 2;  // grey + alpha
        case 6: return 4;  // RGBA
        default: return 0;
    }
}

// The inverse of ChannelsOf, indexed by channel count. Entry 0 is a filler; EncodePng has already
// limited the count to 1 to 4.
uint8_t ColorTypeOf(int32_t channels) {
    const uint8_t types[] = {0, 0, 4, 2, 6};
    return types[channels];
}

std::vector<uint8_t> Deflate(std::span<const uint8_t> raw) {
    // compressBound gives the worst-case size; compress2 then overwrites `size` with the bytes
    // really used, and the buffer is trimmed to that.
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(size);
    if (compress2(packed.data(), &size, raw.data(), uLong(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("PNG: the image data could not be compressed.");
    packed.resize(size);
    return packed;
}

// Inflates into exactly `expected` bytes: a stream that makes more or fewer
// does not belong to the header in front of it.
std::vector<uint8_t> Inflate(std::span<const uint8_t> packed, size_t expected) {
    // The spare byte exposes a stream that is too long: it would make expected + 1 bytes, where an
    // exact buffer could not tell it from a right one.
    std::vector<uint8_t> raw(expected + 1);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw PngError("PNG: the decompressor could not start.");
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = uInt(packed.size());
    stream.next_out = raw.data();
    stream.avail_out = uInt(raw.size());
    const int result = inflate(&stream, Z_FINISH);
    const size_t made = raw.size() - stream.avail_out;
    // Copied while the stream is still open, since inflateEnd comes before the message is used.
    const std::string reason = stream.msg ? stream.msg : "";
    inflateEnd(&stream);
    if (result == Z_DATA_ERROR || result == Z_NEED_DICT)
        throw PngError("PNG: the compressed image data is corrupt" + (reason.empty() ? "" : " (" + reason + ")") + ".");
    // A stream that stopped without its end mark is cut short, even if all the pixels came out.
    // One that overran into the spare byte falls through to the size check below.
    if (result != Z_STREAM_END && made <= expected)
        throw PngError("PNG: the compressed image data is cut short.");
    if (made != expected) throw PngError("PNG: the decompressed image data does not match the image size.");
    raw.resize(expected);
    return raw;
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b. For a = 10, b = 20, c =
// 14 the estimate is 16, the distances are 6, 4 and 2, and c is chosen.
uint8_t Paeth(uint8_t a, uint8_t b, uint8_t c) {
    int p = int(a) + int(b) - int(c);
    int pa = std::abs(p - int(a)), pb = std::abs(p - int(b)), pc = std::abs(p - int(c));
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Undoes the row filters in place, each row against the one above.
void Unfilter(std::vector<uint8_t>& raw, size_t height, size_t stride, size_t channels) {
    // Rows go from the top and bytes from the left, because each filter adds to neighbours that
    // must already be restored. A row takes stride + 1 bytes, the first being its filter.
    for (size_t row = 0; row < height; ++row) {
        uint8_t filter = raw[row * (stride + 1)];
        uint8_t* line = raw.data() + row * (stride + 1) + 1;
        const uint8_t* above = row > 0 ? line - (stride + 1) : nullptr;
        for (size_t i = 0; i < stride; ++i) {
            // a is the same channel one pixel to the left, b the byte above and c the one above a;
            // those outside the image count as 0. The sums below wrap at 256, so 250 + 10 gives 4,
            // while the average is taken in int so that a + b does not wrap first.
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
}

}  // namespace

// Coordinates are not checked, so they must lie inside the image. In an RGB image 4 wide, (1, 2)
// starts at byte (2 * 4 + 1) * 3 = 27.
Color32 PngImage::At(int32_t x, int32_t y) const {
    const uint8_t* p = pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * size_t(channels);
    switch (channels) {
        case 1: return Color32(p[0], p[0], p[0], 255);
        case 2: return Color32(p[0], p[0], p[0], p[1]);
        case 3: return Color32(p[0], p[1], p[2], 255);
        default: return Color32(p[0], p[1], p[2], p[3]);
    }
}

std::vector<uint8_t> EncodePng(const PngImage& image) {
    // The signs are tested before the sizes are multiplied, as a negative value cast to size_t
    // would become huge.
    if (image.width <= 0 || image.height <= 0 || image.channels < 1 || image.channels > 4 ||
        image.pixels.size() != size_t(image.width) * size_t(image.height) * size_t(image.channels))
        throw std::invalid_argument("EncodePng: " + std::to_string(image.pixels.size()) + " bytes for a " +
                                    std::to_string(image.width) + " x " + std::to_string(image.height) + " image of " +
                                    std::to_string(image.channels) + " channels");
    const size_t stride = size_t(image.width) * size_t(image.channels);
    std::vector<uint8_t> raw;
    raw.reserve(size_t(image.height) * (stride + 1));
    for (size_t row = 0; row < size_t(image.height); ++row) {
        raw.push_back(0);  // no filter
        const auto line = image.pixels.begin() + std::ptrdiff_t(row * stride);
        raw.insert(raw.end(), line, line + std::ptrdiff_t(stride));
    }

    std::vector<uint8_t> header;
    PutBE32(header, uint32_t(image.width));
    PutBE32(header, uint32_t(image.height));
    // Bit depth 8 and the colour type, then zeros for compression, filter method and no
    // interlacing. With the two sizes this makes the 13 bytes that ReadPngChunks expects.
    header.insert(header.end(), {8, ColorTypeOf(image.channels), 0, 0, 0});

    std::vector<uint8_t> out(kSignature.begin(), kSignature.end());
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", Deflate(raw));
    PutChunk(out, "IEND", {});
    return out;
}

PngChunks ReadPngChunks(std::span<const uint8_t> bytes) {
    if (bytes.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
        throw PngError("PNG: the file does not start with the PNG signature.");
    size_t at = kSignature.size();
    bool haveHeader = false, ended = false;
    uint32_t width = 0, height = 0;
    uint8_t colorType = 0;
    std::vector<uint8_t> packed;
    while (!ended) {
        // Twelve bytes are the least a chunk can take. `at` never passes the end, so the
        // subtraction cannot wrap.
        if (bytes.size() - at < 12) throw PngError("PNG: the file is cut short.");
        uint32_t length = GetBE32(bytes, at);
        // Compared by subtraction, so that a huge length cannot overflow a sum. With 20 bytes
        // left, at most 8 can be data.
        if (length > 0x7fffffffu || length > bytes.size() - at - 12) throw PngError("PNG: the file is cut short.");
        std::span<const uint8_t> type = bytes.subspan(at + 4, 4);
        std::span<const uint8_t> data = bytes.subspan(at + 8, length);
        if (GetBE32(bytes, at + 8 + length) != ChunkCrc(type, data))
            throw PngError("PNG: a chunk fails its checksum; the file is corrupt.");
        at += 12 + length;
        std::string name(type.begin(), type.end());
        if (!haveHeader && name != "IHDR") throw PngError("PNG: the file does not begin with its header chunk.");
        if (name == "IHDR") {
            // The length is checked before the fixed offsets below are read.
            if (haveHeader || length != 13) throw PngError("PNG: the header chunk is corrupt.");
            haveHeader = true;
            width = GetBE32(data, 0);
            height = GetBE32(data, 4);
            colorType = data[9];
            if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu)
                throw PngError("PNG: the image size is not valid.");
            // Multiplied in 64 bits: 65536 x 65536 would wrap to 0 in 32 and slip under the limit.
            // 8192 x 8192 is exactly the limit and passes.
            if (uint64_t(width) * height > kMaximumPixels) throw PngError("PNG: the image is too large to load.");
            if (data[8] != 8 || ChannelsOf(colorType) == 0)
                throw PngError("PNG: only 8-bit grey, grey+alpha, RGB and RGBA images can be read.");
            if (data[10] != 0 || data[11] != 0) throw PngError("PNG: unknown compression or filter method.");
            if (data[12] != 0) throw PngError("PNG: interlaced images cannot be read.");
        } else if (name == "IDAT") {
            // The data chunks are pieces of a single zlib stream, so they are joined in file order
            // before inflating.
            packed.insert(packed.end(), data.begin(), data.end());
        } else if (name == "IEND") {
            // Bytes after the end chunk are not looked at. A file without one runs on into the
            // "cut short" error above.
            ended = true;
        } else if ((type[0] & 0x20) == 0) {
            // Ancillary chunks (lower-case first letter) may be skipped; a
            // critical one we do not know (a palette, say) changes the pixels.
            throw PngError("PNG: the file needs the chunk '" + name + "', which cannot be read.");
        }
    }
    if (packed.empty()) throw PngError("PNG: the file holds no image data.");
    return PngChunks{int32_t(width), int32_t(height), ChannelsOf(colorType), std::move(packed)};
}

PngImage InflatePng(const PngChunks& chunks) {
    PngImage image;
    image.width = chunks.width;
    image.height = chunks.height;
    image.channels = chunks.channels;
    const size_t height = size_t(chunks.height);
    const size_t stride = size_t(image.width) * size_t(image.channels);
    // Every row carries a filter byte, so a 2 x 2 RGB image inflates to 2 * (6 + 1) = 14 bytes, of
    // which 12 are pixels.
    std::vector<uint8_t> raw = Inflate(chunks.packed, height * (stride + 1));
    Unfilter(raw, height, stride, size_t(image.channels));
    image.pixels.reserve(height * stride);
    for (size_t row = 0; row < height; ++row) {
        const auto line = raw.begin() + std::ptrdiff_t(row * (stride + 1) + 1);
        image.pixels.insert(image.pixels.end(), line, line + std::ptrdiff_t(stride));
    }
    return image;
}

PngImage DecodePng(std::span<const uint8_t> bytes) { return InflatePng(ReadPngChunks(bytes)); }

std::vector<uint8_t> ReadPngBytes(const std::filesystem::path& path) {
    // Opened at the end so that tellg gives the size; reading then starts again from 0.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) throw PngError("PNG: '" + path.string() + "' can't be opened.");
    const std::streamoff size = file.tellg();
    std::vector<uint8_t> bytes(size > 0 ? size_t(size) : 0);
    file.seekg(0);
    if (size < 0 || !file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size())))
        throw PngError("PNG: '" + path.string() + "' can't be read.");
    return bytes;
}

PngChunks ReadPngFileChunks(const std::filesystem::path& path) {
    // Outside the try, because these errors already name the file.
    const std::vector<uint8_t> bytes = ReadPngBytes(path);
    try {
        return ReadPngChunks(bytes);
    } catch (const PngError& e) {
        throw PngError(std::string(e.what()) + " (" + path.string() + ")");
    }
}

PngImage ReadPngFile(const std::filesystem::path& path) {
    // Also outside the try, or the path would be added twice.
    const PngChunks chunks = ReadPngFileChunks(path);
    try {
        return InflatePng(chunks);
    } catch (const PngError& e) {
        throw PngError(std::string(e.what()) + " (" + path.string() + ")");
    }
}

void WritePngFile(const std::filesystem::path& path, const PngImage& image) {
    // Encoded before the file is opened, so an image that is refused does not truncate an existing
    // file.
    const std::vector<uint8_t> bytes = EncodePng(image);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes the buffered bytes, so a failure there also shows in the check below.
    file.close();
    if (!file) throw std::runtime_error("PNG: '" + path.string() + "' can't be written.");
}

PngImage ImageOfTexture(const Texture2D& texture) {
    PngImage image;
    image.width = texture.width();
    image.height = texture.height();
    image.channels = texture.format() == TextureFormat::RGB24 ? 3 : 4;
    const std::vector<Color32> pixels = texture.GetPixels32();
    image.pixels.reserve(pixels.size() * size_t(image.channels));
    for (int32_t row = 0; row < image.height; ++row) {
        // Row 0 of a 3-row image comes from texture row 2.
        const Color32* line = pixels.data() + size_t(image.height - 1 - row) * size_t(image.width);
        for (int32_t x = 0; x < image.width; ++x) {
            image.pixels.insert(image.pixels.end(), {line[x].r, line[x].g, line[x].b});
            if (image.channels == 4) image.pixels.push_back(line[x].a);
        }
    }
    return image;
}

// The same flip the other way; At widens grey to equal red, green and blue and fills in alpha 255
// where there is none.
std::vector<Color32> PixelsOfImage(const PngImage& image) {
    std::vector<Color32> pixels(size_t(image.width) * size_t(image.height));
    for (int32_t row = 0; row < image.height; ++row)
        for (int32_t x = 0; x < image.width; ++x)
            pixels[size_t(image.height - 1 - row) * size_t(image.width) + size_t(x)] = image.At(x, row);
    return pixels;
}

// Grey becomes RGB24 and grey with alpha RGBA32, so alpha is kept when the image has it.
TextureFormat TextureFormatOf(int32_t channels) {
    return channels == 2 || channels == 4 ? TextureFormat::RGBA32 : TextureFormat::RGB24;
}

Ref<Texture2D> TextureOfImage(const PngImage& image) {
    Ref<Texture2D> texture = Texture2D::Create(image.width, image.height, TextureFormatOf(image.channels));
    texture->SetPixels32(PixelsOfImage(image));
    texture->Apply();
    return texture;
}

}  // namespace engine
