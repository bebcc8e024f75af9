#pragma once
// A place where an office figure of the crowd hides. The placeholder that
// marks it in the level goes when the crowd's spawn point takes it.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

class HidingPoint : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> temporaryModel;

    // Removes the placeholder, if there is one.
    void Setup() {
        if (temporaryModel) engine::Destroy(*temporaryModel);
    }
};

}  // namespace game
