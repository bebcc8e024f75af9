/*
 * Copies the target's position on each fixed tick between OnEnable and OnDisable.
 */
#include "core/follow_scene_object.h"

#include "core/events_manager.h"
#include "engine/core/game_object.h"

namespace game {

void FollowSceneObject::OnEnable() {
    EventsManager::OnFixedUpdate += EventsManager::ActionEvent(this, &FollowSceneObject::OnFixedUpdate);
}

void FollowSceneObject::OnDisable() {
    // A freshly built delegate works here because removal goes by equality, not identity.
    EventsManager::OnFixedUpdate -= EventsManager::ActionEvent(this, &FollowSceneObject::OnFixedUpdate);
}

void FollowSceneObject::OnFixedUpdate() {
    if (target) transform().SetPosition(target->transform().position());
}

}  // namespace game
