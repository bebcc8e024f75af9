/*
 * Loads one shared asset on demand and draws random sprites from two static bags built from it.
 * Both getters call Instance first, because that call fills the bags they then dereference. The
 * from_json functions read the asset's fields.
 */
#include "floor/characters/emojis.h"

#include "engine/assets/resources.h"
#include "floor/economy/asset_fields.h"

namespace game {

engine::Ref<Emojis> Emojis::_instance;
std::optional<RandomBag<engine::Ref<engine::Sprite>>> Emojis::positiveBag;
std::optional<RandomBag<engine::Ref<engine::Sprite>>> Emojis::negativeBag;

namespace {

// Makes one placeholder sprite per entry in the same order; an empty list gives an empty vector.
std::vector<engine::Ref<engine::Sprite>> SpritesOf(const std::vector<EmojiSprite>& list) {
    std::vector<engine::Ref<engine::Sprite>> sprites;
    for (const EmojiSprite& e : list) sprites.push_back(engine::Sprite::Placeholder(e.name, e.color));
    return sprites;
}

}  // namespace

engine::Ref<Emojis> Emojis::Instance() {
    // Later calls return here without rebuilding the bags, so a bag's progress through its
    // shuffled order carries on between draws.
    if (_instance) return _instance;
    _instance = engine::Resources::Load<Emojis>("Emojis");
    // Throwing here means callers get a loaded asset or an exception and need no null check.
    if (!_instance) throw engine::AssetError(engine::Resources::AssetFile("Emojis"), {}, "the emoji asset is missing");
    // The sprites belong to the engine that loaded the asset, so the bags are made anew with it.
    positiveBag.emplace(SpritesOf(_instance->positive));
    negativeBag.emplace(SpritesOf(_instance->negative));
    return _instance;
}

engine::Ref<engine::Sprite> Emojis::GetRandomPositive() {
    Instance();
    return positiveBag->NextElement();
}

engine::Ref<engine::Sprite> Emojis::GetRandomNegative() {
    Instance();
    return negativeBag->NextElement();
}

void from_json(const nlohmann::ordered_json& json, EmojiSprite& sprite) {
    engine::RequiredField(json, "name", sprite.name);
    RequiredColorField(json, "color", sprite.color);
}

void from_json(const nlohmann::ordered_json& json, Emojis& emojis) {
    engine::RequiredField(json, "dead", emojis.dead);
    engine::RequiredField(json, "positive", emojis.positive);
    engine::RequiredField(json, "negative", emojis.negative);
}

}  // namespace game
