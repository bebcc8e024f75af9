#pragma once
// The two looks of an area of the floor, bought through its price tag:
// exactly one of the locked and the unlocked object is shown.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

class Zone : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> unlockedObject;
    engine::Ref<engine::GameObject> lockedObject;

    void Unlock(bool isUnlocked);
    bool IsUnlocked() const;
    bool IsLocked() const;
};

}  // namespace game
