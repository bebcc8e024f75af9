/*
 * Hands callbacks to the main thread through two vectors: posts append to one under the mutex, and
 * the Resume hook swaps it out and runs it.
 */
#include "engine/async/main_thread_queue.h"

#include <stdexcept>
#include <utility>

namespace engine {

namespace {
// The newest live queue: other threads can reach it without touching the
// engine's (main-thread) table of systems.
std::atomic<MainThreadQueue*> currentQueue{nullptr};
}  // namespace

MainThreadQueue::MainThreadQueue() : previous(currentQueue.exchange(this)) {
    Engine::Current().Hook(FramePhase::Resume, [this] { RunPending(); });
}

// Steps back to the queue this one replaced, but only while this one is still the newest.
MainThreadQueue::~MainThreadQueue() {
    MainThreadQueue* self = this;
    currentQueue.compare_exchange_strong(self, previous);
}

void MainThreadQueue::Enqueue(std::function<void()> callback) {
    if (!callback) throw std::invalid_argument("MainThreadQueue::Post needs a callback.");
    std::lock_guard lock(mutex);
    pending.push_back(std::move(callback));
}

void MainThreadQueue::Post(std::function<void()> callback) {
    MainThreadQueue* queue = currentQueue.load();
    if (!queue) queue = &Engine::Current().System<MainThreadQueue>();
    queue->Enqueue(std::move(callback));
}

void MainThreadQueue::RunPending() {
    {
        // The lock covers just the swap, so a callback may post again without deadlocking on the
        // mutex.
        std::lock_guard lock(mutex);
        std::swap(running, pending);
    }
    for (auto& callback : running) Engine::Guarded("main-thread callback", callback);
    running.clear();
}

}  // namespace engine
