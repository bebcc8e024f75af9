#pragma once
// Keeps its object at the main player's height, frame by frame, while the
// game is being played (not in the menu).

#include "engine/core/component.h"

namespace game {

class FollowPlayerY : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DoUpdate();
};

}  // namespace game
