#pragma once
// Writes a screenshot as a PNG (8-bit RGB) through the engine's PNG writer.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine::desktop {

// `argb` holds width × height pixels 0xAARRGGBB, rows from the top; alpha is
// dropped. Throws std::invalid_argument for a size that does not match and
// std::runtime_error naming the file when it can't be written.
void WritePng(const std::filesystem::path& path, int32_t width, int32_t height, const std::vector<uint32_t>& argb);

}  // namespace engine::desktop
