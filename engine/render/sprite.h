#pragma once
// Sprites: a rectangle of a texture with a pivot and a scale in pixels per
// unit. Most of the game's pictures have no art headless, so a sprite can be
// a placeholder instead: a colour and a name, which the back end draws as a
// coloured shape carrying the name's initial. An atlas finds sprites by name.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/asset.h"
#include "engine/color.h"
#include "engine/math.h"
#include "engine/rect.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite : public Asset {
public:
    // `pivot` is normalised (0.5, 0.5 is the centre); `rect` is in the texture's pixels.
    Sprite(std::string name, Ref<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f);
    // A placeholder of `size` pixels.
    Sprite(std::string name, Color color, Vector2 size = {100.0f, 100.0f});

    static Ref<Sprite> Create(Ref<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                              float pixelsPerUnit = 100.0f);
    static Ref<Sprite> Placeholder(std::string name, Color color, Vector2 size = {100.0f, 100.0f});

    Ref<Texture2D> texture() const { return art; }
    Rect rect() const { return area; }
    // The pivot in pixels from the rect's lower-left corner.
    Vector2 pivot() const { return normalizedPivotValue * area.size(); }
    Vector2 normalizedPivot() const { return normalizedPivotValue; }
    float pixelsPerUnit() const { return unitPixels; }
    // The size in world units (rect / pixels per unit).
    Vector2 worldSize() const { return area.size() / unitPixels; }

    bool isPlaceholder() const { return placeholder; }
    // The colour of a placeholder (white for a sprite with art).
    Color color() const { return tint; }
    // The first character of the name (UTF-8, ASCII letters upper-cased),
    // empty for an empty name: what the back end writes on a placeholder.
    std::string initial() const;

private:
    Ref<Texture2D> art;
    Rect area;
    Vector2 normalizedPivotValue;
    float unitPixels;
    bool placeholder = false;
    Color tint = Color::White();
};

class SpriteAtlas : public Asset {
public:
    SpriteAtlas() = default;
    explicit SpriteAtlas(std::string name);

    // Takes a sprite into the atlas; a name already present is replaced.
    Ref<Sprite> Add(std::unique_ptr<Sprite> sprite);
    Ref<Sprite> AddPlaceholder(std::string name, Color color, Vector2 size = {100.0f, 100.0f});

    // The sprite of that name; an empty Ref and a warning naming atlas and sprite when absent.
    Ref<Sprite> GetSprite(std::string_view name) const;
    bool Contains(std::string_view name) const;
    int32_t spriteCount() const { return static_cast<int32_t>(sprites.size()); }
    std::vector<Ref<Sprite>> GetSprites() const;

private:
    std::vector<std::unique_ptr<Sprite>> sprites;
};

// An atlas file: {"sprites": [{"name": "IceCream", "color": "#FFD54F"}, ...]}
// with an optional "size": [w, h] per sprite; every sprite is a placeholder.
void from_json(const nlohmann::ordered_json& json, SpriteAtlas& atlas);

}  // namespace engine
