/*
 * Derives a piece's pick-ups and extent from the objects beneath it; the pick-ups are kept after
 * the first search, the extent is measured on every call.
 */
#include "floor/props/level_piece.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace game {

const std::vector<engine::Ref<Collectable>>& LevelPiece::Collectables() {
    // An empty list still counts as gathered, so a piece without pick-ups is searched once.
    if (!collectables) {
        collectables.emplace();
        for (Collectable* found : gameObject().GetComponentsInChildren<Collectable>(true))
            collectables->emplace_back(found);
    }
    return *collectables;
}

engine::Bounds LevelPiece::GetBounds() const {
    const engine::Vector3 start = spawn ? spawn->position() : transform().position();
    // Starts as a single point, which is also the result when there are no box colliders.
    engine::Bounds bounds(start, engine::Vector3(0.0f));
    for (engine::BoxCollider* box : gameObject().GetComponentsInChildren<engine::BoxCollider>(true))
        bounds.Encapsulate(box->bounds());
    return bounds;
}

}  // namespace game
