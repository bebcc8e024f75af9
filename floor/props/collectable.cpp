/*
 * Starts a routine on every enable that waits a frame and then drops the pick-up onto the floor by
 * a ray cast. DoDestroy only deactivates the object, so Setup can show it again.
 */
#include "floor/props/collectable.h"

#include "engine/async/waits.h"
#include "engine/physics/physics.h"
#include "floor/level/layer_manager.h"

namespace game {

void Collectable::Setup() {
    gameObject().SetActive(true);
    if (model) model->transform().SetPosition(transform().position());
}

void Collectable::OnEnable() { CheckFloor(); }

void Collectable::CheckFloor() { StartRoutine(SettleOnFloor()); }

engine::Routine Collectable::SettleOnFloor() {
    co_await engine::NextFrame{};
    const int32_t mask = LayerManager::Instance() ? LayerManager::Instance()->floorMask.value : 0;
    engine::RaycastHit hit;
    // Starting one unit up lets the ray meet a floor level with the pick-up; from height 2 it runs
    // from 3 down to 0.
    const engine::Vector3 from = transform().position() + engine::Vector3Up();
    if (engine::Physics::Raycast(from, -engine::Vector3Up(), hit, 3.0f, mask)) transform().SetPosition(hit.point);
}

void Collectable::DoDestroy() { gameObject().SetActive(false); }

}  // namespace game
