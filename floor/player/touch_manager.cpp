/*
 * Poll passes each of the frame's touches to Dispatch, which opens a set when a finger goes down
 * and routes its later phases to that set. The handler added last to the ended and canceled
 * events, OnTouchFinished, removes the set again. The sets and the began event are static, so they
 * are shared by every instance and outlive any one of them.
 */
#include "floor/player/touch_manager.h"

#include <stdexcept>
#include <string>

#include "core/events_manager.h"
#include "engine/core/time.h"
#include "floor/player/input_helper.h"

namespace game {

void TouchManager::TouchEvents::FireEvent(const engine::Touch& touch) {
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            beganPosition = touch.position;
            beganTime = engine::Time::time();
            return;
        case engine::TouchPhase::Moved:
            OnMovedTouch.Raise(touch);
            return;
        case engine::TouchPhase::Stationary:
            OnStationaryTouch.Raise(touch);
            return;
        case engine::TouchPhase::Ended:
            // A touch lifted 6 pixels from its start after 0.4 s raises the short event and then
            // the ended one; at exactly 10 pixels only the ended one. Just the two end points are
            // compared, so a finger that wandered off and came back can still count as short.
            if (engine::Distance(beganPosition, touch.position) < shortTouchDistance &&
                engine::Time::time() < beganTime + shortTouchTime)
                OnShortTouch.Raise(touch);
            OnEndedTouch.Raise(touch);
            return;
        case engine::TouchPhase::Canceled:
            OnCanceledTouch.Raise(touch);
            return;
    }
    // Reached only by a value outside the listed phases, since every case returns.
    throw std::out_of_range("touch.phase: no touch phase has the value " +
                            std::to_string(static_cast<int>(touch.phase)));
}

void TouchManager::TouchEvents::ClearEvents() {
    OnMovedTouch.Clear();
    OnStationaryTouch.Clear();
    OnEndedTouch.Clear();
    OnCanceledTouch.Clear();
}

void TouchManager::OnTouchFinished(engine::Touch touch) {
    auto it = touchEvents.find(touch.fingerId);
    // A finger without an open set is ignored, so finishing it twice does no harm.
    if (it == touchEvents.end()) return;
    it->second->ClearEvents();
    touchEvents.erase(it);
}

void TouchManager::OnEnable() { EventsManager::OnUpdate += EventsManager::ActionEvent(this, &TouchManager::Poll); }

void TouchManager::OnDisable() {
    EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &TouchManager::Poll);
    CloseAllSets();
}

void TouchManager::ResetForTests() {
    OnBeganTouch.Clear();
    CloseAllSets();
}

void TouchManager::Poll() {
    for (const engine::Touch& touch : InputHelper::GetTouches()) Dispatch(touch);
}

void TouchManager::Dispatch(const engine::Touch& touch) {
    if (touch.phase == engine::TouchPhase::Began) {
        auto set = std::make_shared<TouchEvents>();
        // Stored before the began event is raised, because listeners look the set up here by
        // finger id. An entry still held under that id is replaced.
        touchEvents[touch.fingerId] = set;
        OnBeganTouch.Raise(touch);
        // After the began handlers, so that closing the set runs after every
        // handler they added to its last phase.
        set->OnCanceledTouch += TouchEvent(&TouchManager::OnTouchFinished);
        set->OnEndedTouch += TouchEvent(&TouchManager::OnTouchFinished);
        // Records the start position and time for the short-touch test; this phase raises nothing
        // on the set.
        set->FireEvent(touch);
        return;
    }
    auto it = touchEvents.find(touch.fingerId);
    // A finger still down when its set was closed, as on disabling, has its later phases dropped
    // until it goes down again.
    if (it == touchEvents.end()) return;
    // The set closes itself inside its last dispatch; this keeps it alive
    // until the dispatch has returned.
    const std::shared_ptr<TouchEvents> set = it->second;
    set->FireEvent(touch);
}

void TouchManager::CloseAllSets() {
    for (auto& [fingerId, set] : touchEvents) set->ClearEvents();
    touchEvents.clear();
}

}  // namespace game
