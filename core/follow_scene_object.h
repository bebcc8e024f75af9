#pragma once
// Stays where another object is, checked each physics step.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace game {

class FollowSceneObject : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFixedUpdate();
};

}  // namespace game
