#pragma once
// A debugging aid for scene data: logs each time its object becomes enabled.

#include "engine/core/component.h"

namespace game {

class CheckEnables : public engine::Behaviour {
public:
    void OnEnable() override;
};

}  // namespace game
