#pragma once
// PNG files, the one reader and writer of the engine: screenshots, saved
// snapshots and sprite art all go through it. The image data is deflated and
// inflated with zlib, so files from any painting program load as long as they
// are 8-bit grey, grey+alpha, RGB or RGBA without interlacing. Anything else,
// and every truncated or corrupt file, is refused with a PngError saying why;
// nothing is read past the bytes the file holds.

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace engine {

class PngError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Pixels as the file holds them: rows from the top, `channels` bytes a pixel
// (1 grey, 2 grey+alpha, 3 RGB, 4 RGBA).
struct PngImage {
    int32_t width = 0;
    int32_t height = 0;
    int32_t channels = 0;
    std::vector<uint8_t> pixels;

    // The pixel at (x, y), y counted from the top, as RGBA.
    Color32 At(int32_t x, int32_t y) const;
};

// A file's image data as its chunks hold it, still compressed: what the
// header says and every chunk's checksum are checked, the pixels are not
// inflated yet.
struct PngChunks {
    int32_t width = 0;
    int32_t height = 0;
    int32_t channels = 0;
    std::vector<uint8_t> packed;
};

// Throws std::invalid_argument when the pixels don't fill the image.
std::vector<uint8_t> EncodePng(const PngImage& image);
// DecodePng is ReadPngChunks then InflatePng; each throws a PngError saying
// what is wrong.
PngImage DecodePng(std::span<const uint8_t> bytes);
PngChunks ReadPngChunks(std::span<const uint8_t> bytes);
PngImage InflatePng(const PngChunks& chunks);

// The file's bytes; a missing or unreadable file is a PngError naming it, as
// is a file that does not decode. Writing throws std::runtime_error naming
// the file when it fails.
PngImage ReadPngFile(const std::filesystem::path& path);
std::vector<uint8_t> ReadPngBytes(const std::filesystem::path& path);
PngChunks ReadPngFileChunks(const std::filesystem::path& path);
void WritePngFile(const std::filesystem::path& path, const PngImage& image);

// Textures keep their bottom row first; these turn them over. An RGB24
// texture is written as RGB, any other as RGBA; an image without alpha reads
// back as RGB24, one with alpha as RGBA32.
PngImage ImageOfTexture(const Texture2D& texture);
Ref<Texture2D> TextureOfImage(const PngImage& image);
// The image's pixels bottom row first, as a texture holds them, and the
// texture format that keeps its channels.
std::vector<Color32> PixelsOfImage(const PngImage& image);
TextureFormat TextureFormatOf(int32_t channels);

}  // namespace engine
