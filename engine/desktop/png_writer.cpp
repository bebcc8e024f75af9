/*
 * Checks the size, repacks the pixels as RGB bytes in the same row order and hands them to the
 * engine's PNG writer.
 */
#include "engine/desktop/png_writer.h"

#include <stdexcept>
#include <string>

#include "engine/render/png.h"

namespace engine::desktop {

void WritePng(const std::filesystem::path& path, int32_t width, int32_t height, const std::vector<uint32_t>& argb) {
    // The sign tests come first, because a negative side cast to size_t would turn into a huge
    // number.
    if (width <= 0 || height <= 0 || argb.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        throw std::invalid_argument("WritePng: " + std::to_string(argb.size()) + " pixels for a " +
                                    std::to_string(width) + " x " + std::to_string(height) + " image");
    PngImage image;
    image.width = width;
    image.height = height;
    image.channels = 3;
    image.pixels.reserve(argb.size() * 3);
    // Each cast keeps the lowest byte: 0xFF336699 becomes 0x33, 0x66, 0x99.
    for (const uint32_t p : argb)
        image.pixels.insert(image.pixels.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                                 static_cast<uint8_t>(p)});
    try {
        WritePngFile(path, image);
    } catch (const std::runtime_error&) {
        throw std::runtime_error(path.string() + ": the screenshot can't be written");
    }
}

}  // namespace engine::desktop
