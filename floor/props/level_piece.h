#pragma once
// A stretch of a running level, with its entry and exit and the pick-ups on
// it. No level of this game is built from pieces.

#include <optional>
#include <vector>

#include "engine/bounds.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "floor/props/collectable.h"

namespace game {

class LevelPiece : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> spawn;
    engine::Ref<engine::Transform> exitZone;
    float height = 0.0f;

    // The pick-ups under the piece, hidden ones too, gathered on first use.
    const std::vector<engine::Ref<Collectable>>& Collectables();
    // A box from the spawn point grown over every box collider under the piece.
    engine::Bounds GetBounds() const;
    void CalculateHeight() {}

private:
    std::optional<std::vector<engine::Ref<Collectable>>> collectables;
};

}  // namespace game
