#pragma once
// Callbacks handed over from other threads (vendor services, file loads) to
// run on the main thread, in the order they were posted, in the Resume phase
// of the next frame. An exception in one is logged and the others still run.

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

class MainThreadQueue : public FrameSystem {
public:
    MainThreadQueue();
    ~MainThreadQueue() override;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Safe from any thread.
    void Enqueue(std::function<void()> callback);

    // Posts to the current engine's queue. From another thread the queue must
    // already exist: a service makes it (Engine::Current().System<MainThreadQueue>())
    // on the main thread before it starts its threads.
    static void Post(std::function<void()> callback);

    // Runs what was posted before this call; callbacks posted while they run wait for the next frame.
    void RunPending();

private:
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
    std::vector<std::function<void()>> running;  // kept to reuse its storage
    MainThreadQueue* previous;
};

}  // namespace engine
