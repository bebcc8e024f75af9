// Sprite pictures in the window: a sprite's texture is uploaded once (and let
// go with the text textures when it has not been drawn for a while), then
// drawn over the image's quad, which may be tilted as world canvases are.

#include <algorithm>
#include <vector>

#include "engine/desktop/ui_painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine::desktop {

bool UiPainter::PaintSpriteArt(const Sprite& sprite, const SDL_FPoint corners[4], Color color) {
    const Ref<Texture2D> art = sprite.texture();
    const Texture2D* texture = art.TryGet();
    if (!texture) return false;
    auto found = arts.find(texture->GetInstanceID());
    if (found == arts.end()) {
        // The texture keeps its bottom row first; SDL wants the top row first.
        const int32_t w = texture->width(), h = texture->height();
        const std::vector<Color32> pixels = texture->GetPixels32();
        std::vector<Color32> rows(pixels.size());
        for (int32_t y = 0; y < h; ++y)
            std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * w, w,
                        rows.begin() + static_cast<std::ptrdiff_t>(h - 1 - y) * w);
        SDL_Texture* made = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!made) return false;
        SDL_UpdateTexture(made, nullptr, rows.data(), w * static_cast<int>(sizeof(Color32)));
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        found = arts.emplace(texture->GetInstanceID(), CachedText{made, w, h, paintCount}).first;
    }
    found->second.lastUsed = paintCount;

    // The sprite's rect inside its texture, as SDL's texture coordinates
    // (0 at the top).
    const Rect r = sprite.rect();
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    const float u0 = r.xMin() / tw, u1 = r.xMax() / tw;
    const float top = 1.0f - r.yMax() / th, bottom = 1.0f - r.yMin() / th;
    const SDL_FPoint uv[4] = {{u0, bottom}, {u0, top}, {u1, top}, {u1, bottom}};
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    const SDL_Color tint{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = SDL_Vertex{corners[i], tint, uv[i]};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    return SDL_RenderGeometry(renderer, found->second.texture, vertices, 4, indices, 6) == 0;
}

}  // namespace engine::desktop
