#include "engine/render/sprite_art.h"

#include <memory>
#include <string>
#include <vector>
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
        // The file and its chunks are checked now; the pixels are inflated
        // when something first reads them, which a run without a window
        // never does.
        auto chunks = std::make_shared<const PngChunks>(ReadPngFileChunks(file));
        Ref<Texture2D> texture = Texture2D::Create(chunks->width, chunks->height, TextureFormatOf(chunks->channels));
        texture->SetName(std::string(name));
        texture->DeferPixels([chunks, file] {
            try {
                return PixelsOfImage(InflatePng(*chunks));
            } catch (const PngError& e) {
                Log::Warning("The sprite art " + file.string() + " is drawn transparent: " + e.what());
                return std::vector<Color32>(size_t(chunks->width) * size_t(chunks->height), Color32(0, 0, 0, 0));
            }
        });
        texture->Apply();
        return Sprite::Create(texture, Rect{0.0f, 0.0f, static_cast<float>(texture->width()),
                                            static_cast<float>(texture->height())});
    } catch (const PngError& e) {
        Log::Warning(std::string("The sprite '") + std::string(name) + "' is drawn as a placeholder: " + e.what());
        return {};
    }
}

}  // namespace engine
