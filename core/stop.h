#pragma once
// A stop on a route in the scene data, with the point a character looks at
// there. Nothing reads it at run time.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

namespace game {

class Stop : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> focusPoint;
};

}  // namespace game
