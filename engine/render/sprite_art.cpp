#include "engine/render/sprite_art.h"

#include <string>
#include <system_error>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/render/png.h"

namespace engine {

Ref<Sprite> LoadSpriteArt(std::string_view name) {
    // A name is a plain file name: nothing that climbs out of the folder.
    if (name.empty() || name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
        name.find("..") != std::string_view::npos)
        return {};
    const std::filesystem::path file = Resources::AssetRoot() / "Sprites" / (std::string(name) + ".png");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return {};
    try {
        Ref<Texture2D> texture = TextureOfImage(ReadPngFile(file));
        texture->SetName(std::string(name));
        return Sprite::Create(texture, Rect{0.0f, 0.0f, static_cast<float>(texture->width()),
                                            static_cast<float>(texture->height())});
    } catch (const PngError& e) {
        Log::Warning(std::string("The sprite '") + std::string(name) + "' is drawn as a placeholder: " + e.what());
        return {};
    }
}

}  // namespace engine
