/*
 * Builds sprites from a texture rectangle or as coloured placeholders, and keeps atlases that find
 * sprites by name. Create and Placeholder give the new sprite to the current engine's render asset
 * store, while an atlas owns what Add receives; callers get a Ref either way. from_json fills an
 * atlas with placeholders by way of AddPlaceholder and Add, so names in a file follow the same
 * replacement rule.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/render_assets.h"

namespace engine {

Sprite::Sprite(std::string name, Ref<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : art(std::move(texture)), area(rect), normalizedPivotValue(pivot), unitPixels(pixelsPerUnit) {
    // Written as a negation so that NaN is refused too; worldSize() divides by this value.
    if (!(pixelsPerUnit > 0.0f)) throw std::invalid_argument("A sprite needs a positive pixels-per-unit.");
    if (rect.width < 0.0f || rect.height < 0.0f) throw std::invalid_argument("A sprite's rect cannot be negative.");
    // Tests `art` because `texture` has already been moved from. Touching the edge is allowed: on
    // a texture 64 wide, x 32 with width 32 passes and width 33 throws.
    if (art && (rect.x < 0.0f || rect.y < 0.0f || rect.xMax() > static_cast<float>(art->width()) ||
                rect.yMax() > static_cast<float>(art->height())))
        throw std::invalid_argument("Sprite '" + name + "': its rect lies outside the texture.");
    SetName(std::move(name));
}

// At 100 pixels per unit, the default 100 x 100 size measures 1 x 1 world unit.
Sprite::Sprite(std::string name, Color color, Vector2 size)
    : area{0.0f, 0.0f, size.x, size.y}, normalizedPivotValue(0.5f, 0.5f), unitPixels(100.0f), placeholder(true),
      tint(color) {
    if (size.x < 0.0f || size.y < 0.0f) throw std::invalid_argument("A placeholder sprite's size cannot be negative.");
    SetName(std::move(name));
}

Ref<Sprite> Sprite::Create(Ref<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    // The name is copied before the next line moves `texture` away; without a texture it is empty.
    std::string name = texture ? texture->name() : std::string();
    return AdoptRenderAsset(std::make_unique<Sprite>(std::move(name), std::move(texture), rect, pivot, pixelsPerUnit));
}

Ref<Sprite> Sprite::Placeholder(std::string name, Color color, Vector2 size) {
    return AdoptRenderAsset(std::make_unique<Sprite>(std::move(name), color, size));
}

std::string Sprite::initial() const {
    const std::string& n = name();
    if (n.empty()) return {};
    auto lead = static_cast<unsigned char>(n[0]);
    // The high bits of the first byte give the character's length in UTF-8: 0xC3 >> 5 is 0x6, so
    // two bytes. A byte that fits no pattern counts as one.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    std::string first = n.substr(0, std::min(length, n.size()));
    if (first.size() == 1 && first[0] >= 'a' && first[0] <= 'z') first[0] = static_cast<char>(first[0] - 'a' + 'A');
    return first;
}

SpriteAtlas::SpriteAtlas(std::string name) { SetName(std::move(name)); }

// A replacement keeps the old sprite's position in the list, and the old sprite is destroyed, so
// nobody should rely on a Ref taken to it earlier.
Ref<Sprite> SpriteAtlas::Add(std::unique_ptr<Sprite> sprite) {
    if (!sprite) throw std::invalid_argument("SpriteAtlas::Add needs a sprite.");
    auto it = std::find_if(sprites.begin(), sprites.end(), [&](const auto& s) { return s->name() == sprite->name(); });
    if (it != sprites.end()) {
        *it = std::move(sprite);
        return Ref<Sprite>(it->get());
    }
    sprites.push_back(std::move(sprite));
    return Ref<Sprite>(sprites.back().get());
}

Ref<Sprite> SpriteAtlas::AddPlaceholder(std::string name, Color color, Vector2 size) {
    return Add(std::make_unique<Sprite>(std::move(name), color, size));
}

// A miss logs a warning on each call; Contains asks the same question quietly.
Ref<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    for (const auto& s : sprites)
        if (s->name() == spriteName) return Ref<Sprite>(s.get());
    Log::Warning("Sprite atlas '" + name() + "' has no sprite named '" + std::string(spriteName) + "'.");
    return {};
}

bool SpriteAtlas::Contains(std::string_view spriteName) const {
    return std::any_of(sprites.begin(), sprites.end(), [&](const auto& s) { return s->name() == spriteName; });
}

std::vector<Ref<Sprite>> SpriteAtlas::GetSprites() const {
    std::vector<Ref<Sprite>> all;
    all.reserve(sprites.size());
    for (const auto& s : sprites) all.emplace_back(s.get());
    return all;
}

// Adds to what the atlas already holds. When an entry is bad, the ones before it have already been
// added.
void from_json(const nlohmann::ordered_json& json, SpriteAtlas& atlas) {
    std::vector<nlohmann::ordered_json> entries;
    RequiredField(json, "sprites", entries);
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string where = "sprites[" + std::to_string(i) + "]";
        try {
            std::string spriteName;
            std::string colorText = "#FFFFFF";
            std::vector<float> size{100.0f, 100.0f};
            RequiredField(entries[i], "name", spriteName);
            OptionalField(entries[i], "color", colorText);
            OptionalField(entries[i], "size", size);
            Color color;
            if (!ParseHtmlString(colorText, color)) throw AssetFieldError("color", "'" + colorText + "' is not a colour");
            // Checked here because the Sprite constructor would throw std::invalid_argument, which
            // the catch below does not turn into a field error. [64, 32] passes; [64] and [64, -1]
            // do not.
            if (size.size() != 2 || size[0] < 0.0f || size[1] < 0.0f)
                throw AssetFieldError("size", "expected two sizes that are not negative");
            atlas.AddPlaceholder(spriteName, color, {size[0], size[1]});
        } catch (const AssetFieldError& error) {
            // The inner error knows only its field, such as "color"; this puts the entry in front,
            // sprites[2] for the third.
            throw AssetFieldError(detail::JoinFieldPath(where, error.field()), error.reason());
        }
    }
}

}  // namespace engine
