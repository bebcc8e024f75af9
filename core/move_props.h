#pragma once
// The scene data of a prop that the player can push: the layers it reacts
// to, where it started and was last, and its renderers and colliders.
// Nothing reads or writes these at run time.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math.h"
#include "engine/physics/layers.h"

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine

namespace game {

class MoveProps : public engine::Behaviour {
public:
    engine::LayerMask layerMaskField{1};  // the first layer only
    engine::Vector3 previousPosition{0.0f};
    engine::Vector3 posInit{0.0f};
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    std::vector<engine::Ref<engine::Collider>> meshColliders;
};

}  // namespace game
