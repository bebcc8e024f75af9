/*
 * Copies the rectangle's width into its height on each update event while enabled.
 */
#include "core/keep_square.h"

#include "core/events_manager.h"
#include "engine/ui/rect_transform.h"

namespace game {

void KeepSquare::OnEnable() { EventsManager::OnUpdate += EventsManager::ActionEvent(this, &KeepSquare::OnUpdate); }

void KeepSquare::OnDisable() { EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &KeepSquare::OnUpdate); }

void KeepSquare::OnUpdate() {
    engine::Vector2 size = rectTransform->sizeDelta();
    // The width comes from rect, the laid-out size, because sizeDelta alone leaves out the
    // anchors' share.
    size.y = rectTransform->rect().width;
    rectTransform->SetSizeDelta(size);
}

}  // namespace game
