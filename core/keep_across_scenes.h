#pragma once
// Marks its object to survive scene loads as it wakes; the splash scene's
// persistent managers sit on such objects.

#include "engine/core/component.h"

namespace game {

class KeepAcrossScenes : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace game
