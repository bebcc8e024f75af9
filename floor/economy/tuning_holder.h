#pragma once
// The scene's holder of the tuning asset in play. Everything below the game
// flow reads the tuning through here; the game scene's info manager is the
// holder and fills it, so the floor never needs to know that manager.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "floor/economy/game_parameters.h"

namespace game {

class TuningHolder : public engine::Behaviour {
public:
    engine::Ref<GameParameters> gameParameters;

    // The tuning values the game reads: the live holder's, else the shipped
    // asset "GameParameters" (for code that runs before or without the game
    // scene). Throws engine::AssetError when neither exists.
    static GameParameters& Parameters();

protected:
    // The first holder to wake, while it lives.
    static inline engine::Ref<TuningHolder> live;
};

}  // namespace game
