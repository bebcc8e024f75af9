#pragma once
// The game scene's holder of the two configuration assets: the tuning
// values and the level list.

#include "core/game_info_data.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "floor/game_parameters.h"

namespace game {

class GameInfoManager : public engine::Behaviour {
public:
    static inline engine::Ref<GameInfoManager> instance;

    engine::Ref<GameParameters> gameParameters;
    engine::Ref<GameInfoData> gameInfoData;

    // A second manager removes itself (the component only); the first
    // becomes the instance.
    void Awake() override;

    // The tuning values the game reads: the live manager's, else the shipped
    // asset "GameParameters" (for code that runs before or without the game
    // scene). Throws engine::AssetError when neither exists.
    static GameParameters& Parameters();
};

}  // namespace game
