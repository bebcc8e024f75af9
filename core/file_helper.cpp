/*
 * Moves pictures between textures, PNG bytes and files; each direction goes through an engine
 * image, and a path to be written is checked before the disk is touched.
 */
#include "core/file_helper.h"

#include <string>
#include <system_error>

#include "core/file_name.h"

namespace game {

std::vector<uint8_t> FileHelper::EncodePNG(const engine::Texture2D& texture) {
    return engine::EncodePng(engine::ImageOfTexture(texture));
}

engine::Ref<engine::Texture2D> FileHelper::DecodePNG(std::span<const uint8_t> bytes) {
    return engine::TextureOfImage(engine::DecodePng(bytes));
}

bool FileHelper::SaveAsPNG(const engine::Texture2D& texture, const std::filesystem::path& filePath) {
    std::filesystem::path folder = filePath.parent_path();
    // A bare "hero.png" has an empty parent and leaves here, before its name is checked.
    if (folder.empty()) return false;
    RequirePlainFileName(filePath.filename().string(), "SaveAsPNG");
    // Compares whole path parts, so "a/../b" is refused while a folder named "a..b" passes. Doing
    // it before create_directories keeps a refused path from leaving folders behind.
    for (const auto& part : folder)
        if (part == "..") throw std::invalid_argument("SaveAsPNG: '" + filePath.string() + "' climbs out with '..'.");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("SaveAsPNG: cannot make the folder '" + folder.string() + "': " + error.message());
    try {
        engine::WritePngFile(filePath, engine::ImageOfTexture(texture));
    } catch (const std::runtime_error&) {
        throw std::runtime_error("SaveAsPNG: cannot write '" + filePath.string() + "'.");
    }
    return true;
}

engine::Ref<engine::Texture2D> FileHelper::LoadTextureFromPNG(const std::filesystem::path& filePath) {
    RequirePlainFileName(filePath.filename().string(), "LoadTextureFromPNG");
    std::error_code error;
    // A folder, or a path whose status can't be read, also gives the empty Ref instead of an
    // exception.
    if (!std::filesystem::is_regular_file(filePath, error)) return {};
    return engine::TextureOfImage(engine::ReadPngFile(filePath));
}

}  // namespace game
