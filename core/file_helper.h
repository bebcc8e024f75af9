#pragma once
// Pictures on disk: a texture written as a PNG file and read back, through
// the engine's PNG reader and writer (engine/render/png.h). A PNG that is
// interlaced or of a pixel layout other than 8-bit grey, grey+alpha, RGB or
// RGBA is refused with a PngError that says so, as are truncated and corrupt
// files; nothing is read past the bytes the file holds.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/png.h"
#include "engine/render/texture.h"

namespace game {

using PngError = engine::PngError;

class FileHelper {
public:
    FileHelper() = delete;

    // Writes the texture to `filePath` and answers true, creating its folder
    // when needed; a path without a folder answers false and writes nothing.
    // The file name must be a plain name and the folder must not climb with
    // ".." (std::invalid_argument); a failed write throws std::runtime_error.
    static bool SaveAsPNG(const engine::Texture2D& texture, const std::filesystem::path& filePath);
    // A new texture of the image's size; empty when there is no such file.
    // A file that is not a PNG this helper reads throws PngError.
    static engine::Ref<engine::Texture2D> LoadTextureFromPNG(const std::filesystem::path& filePath);

    // The bytes of the PNG file: RGB for an RGB24 texture, RGBA otherwise.
    static std::vector<uint8_t> EncodePNG(const engine::Texture2D& texture);
    // An RGB24 texture for an image without alpha, RGBA32 otherwise.
    static engine::Ref<engine::Texture2D> DecodePNG(std::span<const uint8_t> bytes);
};

}  // namespace game
