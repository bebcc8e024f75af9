/*
 * Turns injected finger events into a list of touches that stays the same for a whole frame. The
 * static injecting calls only append to the queue of the InputSystem; its Step, hooked to the
 * engine's input phase, applies the queue to the list that the reading calls look at. Events that
 * can't be shown in this frame stay queued in their order.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {

InputSystem& System() { return Engine::Current().System<InputSystem>(); }

// touches() returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<Touch> kNoTouches;

}  // namespace

int32_t Input::touchCount() { return static_cast<int32_t>(touches().size()); }

Touch Input::GetTouch(int32_t index) {
    const auto& list = touches();
    if (index < 0 || index >= static_cast<int32_t>(list.size()))
        throw std::out_of_range("Index out of bounds: touch " + std::to_string(index) + " of " +
                                std::to_string(list.size()));
    return list[static_cast<size_t>(index)];
}

// Reading doesn't create the system, and without an engine the list is empty. The reference is to
// the live list, which Step rewrites, so don't keep it, or a pointer from FindTouch, past the
// frame.
const std::vector<Touch>& Input::touches() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return kNoTouches;
    InputSystem* system = engine->FindSystem<InputSystem>();
    return system ? system->Touches() : kNoTouches;
}

const Touch* Input::FindTouch(int32_t fingerId) {
    for (const Touch& t : touches())
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::BeginTouch(int32_t fingerId, Vector2 position) {
    System().Queue({InputSystem::EventKind::Begin, fingerId, position});
}
void Input::MoveTouch(int32_t fingerId, Vector2 position) {
    System().Queue({InputSystem::EventKind::Move, fingerId, position});
}
void Input::EndTouch(int32_t fingerId) { System().Queue({InputSystem::EventKind::End, fingerId, {}}); }
void Input::CancelTouch(int32_t fingerId) { System().Queue({InputSystem::EventKind::Cancel, fingerId, {}}); }

// The hook holds a bare `this`, so the system must stay at its address for as long as the hook can
// run.
InputSystem::InputSystem() {
    Engine::Current().Hook(FramePhase::Input, [this] { Step(); });
}

void InputSystem::Step() {
    // Sources come first, so that what they queue is in `queued` before the loop below walks it.
    for (auto& source : sources) Engine::Guarded("input source", source);

    // Fingers that ended last frame are gone; the others start out stationary.
    std::erase_if(current, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : current) {
        t.phase = TouchPhase::Stationary;
        // Moves add to the delta, so it has to start each frame at zero.
        t.deltaPosition = Vector2(0.0f);
        t.deltaTime = Time::unscaledDeltaTime();
    }

    // A finger shows one change of state per frame: events after its Began or
    // its Ended wait for the next frame, so a tap never goes unseen.
    std::vector<int32_t> changed;
    std::vector<Event> later;
    // With Begin, Move and End queued together, the first step applies Begin and defers the rest.
    // The second applies Move and End, showing Ended at the new position, and the third removes
    // the touch. Other fingers are not held up.
    for (const Event& e : queued) {
        if (std::find(changed.begin(), changed.end(), e.fingerId) != changed.end()) {
            later.push_back(e);
            continue;
        }
        auto it = std::find_if(current.begin(), current.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
        switch (e.kind) {
            case EventKind::Begin:
                if (it != current.end()) {
                    Log::Warning("Finger " + std::to_string(e.fingerId) + " began while it was already down; ignored.");
                    // The finger is not put in `changed`, so its later events still apply in this
                    // step.
                    break;
                }
                current.push_back({e.fingerId, e.position, e.position, Vector2(0.0f), 0.0f, 1, TouchPhase::Began});
                changed.push_back(e.fingerId);
                break;
            case EventKind::Move:
                if (it == current.end()) break;  // a move without a finger down means nothing
                // Must precede the update of `position`. Moves from x 10 to 14 and then 19 in one
                // step add up to a delta of 9.
                it->deltaPosition += e.position - it->position;
                it->position = e.position;
                it->rawPosition = e.position;
                if (it->phase != TouchPhase::Began && it->deltaPosition != Vector2(0.0f)) it->phase = TouchPhase::Moved;
                break;
            case EventKind::End:
            case EventKind::Cancel:
                if (it == current.end()) break;
                // The touch stays in the list with its last phase so that readers see it for one
                // frame; the next step erases it.
                it->phase = e.kind == EventKind::End ? TouchPhase::Ended : TouchPhase::Canceled;
                changed.push_back(e.fingerId);
                break;
        }
    }
    // Deferred events now stand ahead of those queued from here on, which keeps each finger's
    // order.
    queued = std::move(later);
}

}  // namespace engine
