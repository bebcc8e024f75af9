#pragma once
// Turns the device's touches into events, once per frame while enabled: one
// static event for every finger that goes down, and for each finger that is
// down a set of events for its later phases that lives exactly as long as the
// finger. The player's input and any other listener subscribe to a finger's
// set from their began handler, through `touchEvents`.
//
//     TouchManager::OnBeganTouch += TouchManager::TouchEvent(this, &Reader::OnBegan);
//     void Reader::OnBegan(engine::Touch touch) {
//         TouchManager::touchEvents.at(touch.fingerId)->OnShortTouch += ...;
//     }

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/component.h"
#include "engine/event/delegate.h"
#include "engine/event/event.h"
#include "engine/input/input.h"
#include "engine/math.h"

namespace game {

class TouchManager : public engine::Behaviour {
public:
    // A handler receives one touch by value.
    using TouchEvent = engine::Delegate<void(engine::Touch touch)>;

    class TouchEvents;

    // One touch event: anyone subscribes and removes, only the dispatcher
    // raises. Handlers run in subscription order.
    class TouchEventList {
    public:
        TouchEventList() = default;
        TouchEventList(const TouchEventList&) = delete;
        TouchEventList& operator=(const TouchEventList&) = delete;

        void Add(TouchEvent handler) { event.Add(std::move(handler)); }
        void Remove(const TouchEvent& handler) { event.Remove(handler); }
        TouchEventList& operator+=(TouchEvent handler) {
            Add(std::move(handler));
            return *this;
        }
        TouchEventList& operator-=(const TouchEvent& handler) {
            Remove(handler);
            return *this;
        }
        // Subscribed handlers whose target is still alive.
        size_t Count() const { return event.Count(); }

    private:
        friend class TouchManager;
        friend class TouchManager::TouchEvents;

        void Raise(const engine::Touch& touch) const { event.Raise(touch); }
        void Clear() { event.Clear(); }

        engine::Event<engine::Touch> event;
    };

    // The events of one finger that is down.
    class TouchEvents {
    public:
        TouchEventList OnMovedTouch;
        TouchEventList OnStationaryTouch;
        TouchEventList OnEndedTouch;
        TouchEventList OnCanceledTouch;
        // Raised on lifting, before OnEndedTouch, when the touch was short.
        TouchEventList OnShortTouch;
        // Where and when (game time) the finger went down.
        engine::Vector2 beganPosition{0.0f};
        float beganTime = 0.0f;

        // Dispatches one touch by its phase; a phase outside Began..Canceled
        // throws std::out_of_range.
        void FireEvent(const engine::Touch& touch);
        // Empties the moved, stationary, ended and canceled events.
        void ClearEvents();
    };

    // Largest travel in pixels, and longest time in seconds, of a short touch
    // (both exclusive).
    static constexpr float shortTouchDistance = 10.0f;
    static constexpr float shortTouchTime = 1.0f;

    // Raised once for every finger that goes down, after its set is open.
    static inline TouchEventList OnBeganTouch;
    // The open set of every finger that is down, by finger id.
    static inline std::map<int32_t, std::shared_ptr<TouchEvents>> touchEvents;

    // Clears the finger's set and closes it.
    static void OnTouchFinished(engine::Touch touch);

    void OnEnable() override;
    // Closes every open set: a finger that lifts while nobody polls is never
    // seen to end, and its set would otherwise stay open for good.
    void OnDisable() override;

    // The state is static and the tests run many scenes in one program.
    static void ResetForTests();

private:
    void Poll();
    static void Dispatch(const engine::Touch& touch);
    static void CloseAllSets();
};

}  // namespace game
