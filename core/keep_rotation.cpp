/*
 * Resets the object's world rotation to identity on each late-update event, subscribed in OnEnable
 * and dropped in OnDisable through an equal ActionEvent.
 */
#include "core/keep_rotation.h"

#include "core/events_manager.h"
#include "engine/core/transform.h"

namespace game {

void KeepRotation::OnEnable() { EventsManager::OnLateUpdate += EventsManager::ActionEvent(this, &KeepRotation::OnLateUpdate); }

void KeepRotation::OnDisable() {
    EventsManager::OnLateUpdate -= EventsManager::ActionEvent(this, &KeepRotation::OnLateUpdate);
}

void KeepRotation::OnLateUpdate() { transform().SetRotation(engine::QuaternionIdentity()); }

}  // namespace game
