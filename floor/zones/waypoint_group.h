#pragma once
// A route or a set of drop points on the floor; whether its model is shown
// says whether the group is in use (the bonus pile, the chef's walks).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "floor/zones/model.h"

namespace game {

class WaypointGroup : public engine::Behaviour {
public:
    engine::Ref<Model> model;
    std::vector<engine::Ref<engine::Transform>> points;
};

}  // namespace game
