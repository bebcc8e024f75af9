#pragma once
// Touch input. Touches are injected (by tests, input replays and the desktop
// back end, where the mouse is finger 0) and become this frame's touches at the
// engine's input step. A finger reports Began on its first frame, Moved or
// Stationary while it stays down, and Ended (or Canceled) on one last frame.
// Positions are in pixels from the lower-left corner of the screen.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int32_t fingerId = 0;
    Vector2 position{0.0f};
    Vector2 rawPosition{0.0f};
    Vector2 deltaPosition{0.0f};
    float deltaTime = 0.0f;
    int32_t tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static int32_t touchCount();
    // The touch at `index` in this frame's list; out_of_range past touchCount().
    static Touch GetTouch(int32_t index);
    static const std::vector<Touch>& touches();
    // The touch of a finger that is down this frame, or nullptr.
    static const Touch* FindTouch(int32_t fingerId);

    // Injection: queued now, seen from the next input step on.
    static void BeginTouch(int32_t fingerId, Vector2 position);
    static void MoveTouch(int32_t fingerId, Vector2 position);
    static void EndTouch(int32_t fingerId);
    static void CancelTouch(int32_t fingerId);
};

// The engine's input state; made on first use and advanced at the input step.
class InputSystem : public FrameSystem {
public:
    InputSystem();

    enum class EventKind { Begin, Move, End, Cancel };
    struct Event {
        EventKind kind;
        int32_t fingerId;
        Vector2 position;
    };
    void Queue(Event event) { queued.push_back(event); }
    // A feeder (an input replay, a back end) that queues its events at the
    // start of each input step, so they are seen in that same frame.
    void AddSource(std::function<void()> source) { sources.push_back(std::move(source)); }
    const std::vector<Touch>& Touches() const { return current; }

private:
    void Step();

    std::vector<std::function<void()>> sources;
    std::vector<Event> queued;
    std::vector<Touch> current;
};

}  // namespace engine
