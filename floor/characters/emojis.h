#pragma once
// The emoji sprites characters can show: a positive and a negative set, each
// drawn in shuffled order without repeats. Authored data; nothing in the game
// shows them yet.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/random_bag.h"
#include "engine/assets/asset.h"
#include "engine/color.h"
#include "engine/render/sprite.h"

namespace game {

// One emoji: its sprite's name and the colour a sprite without art is drawn in.
struct EmojiSprite {
    std::string name;
    engine::Color color;
};

class Emojis : public engine::Asset {
public:
    // Loads the asset named "Emojis" on first use and builds the two bags.
    static engine::Ref<Emojis> Instance();

    engine::Ref<engine::Sprite> GetRandomPositive();
    engine::Ref<engine::Sprite> GetRandomNegative();

    EmojiSprite dead;  // not read
    std::vector<EmojiSprite> positive;
    std::vector<EmojiSprite> negative;

private:
    static engine::Ref<Emojis> _instance;
    static std::optional<RandomBag<engine::Ref<engine::Sprite>>> positiveBag;
    static std::optional<RandomBag<engine::Ref<engine::Sprite>>> negativeBag;
};

void from_json(const nlohmann::ordered_json& json, EmojiSprite& sprite);
void from_json(const nlohmann::ordered_json& json, Emojis& emojis);

}  // namespace game
