#include "engine/core/engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {

namespace {
Engine* current = nullptr;
constexpr size_t kNoTick = static_cast<size_t>(-1);
}  // namespace

Engine::Engine() : previous(std::exchange(current, this)) {}

Engine::~Engine() {
    // Objects go first: their OnDisable/OnDestroy may still use the systems.
    sceneManager.Shutdown();
    ticking.clear();
    starts.clear();
    destroys.clear();
    hooks.clear();
    for (auto it = systemOrder.rbegin(); it != systemOrder.rend(); ++it) {
        for (auto& [type, system] : systems)
            if (system.get() == *it) {
                system.reset();
                break;
            }
    }
    systems.clear();
    current = previous;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running.");
    return *current;
}

Engine* Engine::TryCurrent() { return current; }
bool Engine::HasCurrent() { return current != nullptr; }

void Engine::Guarded(const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Unknown exception in ") + what);
    }
}

void Engine::Hook(FramePhase phase, std::function<void()> callback) { hooks[phase].push_back(std::move(callback)); }

void Engine::RunPhase(FramePhase phase) {
    auto it = hooks.find(phase);
    if (it == hooks.end()) return;
    // Index loop: a system made during a phase may add a hook to it.
    for (size_t i = 0; i < it->second.size(); ++i) Guarded("frame system", it->second[i]);
}

void Engine::RegisterTicking(Behaviour& behaviour) {
    if (behaviour.tickIndex != kNoTick || behaviour.idleTicks == Behaviour::kEveryTick) return;
    behaviour.tickIndex = ticking.size();
    ticking.push_back(&behaviour);
}

void Engine::UnregisterTicking(Behaviour& behaviour) {
    if (behaviour.tickIndex == kNoTick) return;
    if (behaviour.tickIndex < ticking.size() && ticking[behaviour.tickIndex] == &behaviour)
        ticking[behaviour.tickIndex] = nullptr;
    behaviour.tickIndex = kNoTick;
}

template <class Fn>
void Engine::ForEachTicking(uint8_t tick, Fn&& fn) {
    size_t count = ticking.size();  // behaviours enabled during the pass wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = ticking[i];
        if (!b || !b->started || !b->Ticks(tick)) continue;
        try {
            fn(*b);
        } catch (const std::exception& e) {
            Log::Error("Exception in " + b->GetName() + ": " + e.what());
        } catch (...) {
            Log::Error("Unknown exception in " + b->GetName());
        }
        // One that ticks nowhere leaves the list (the slot empties, so the
        // pass's indices hold); enabling it again does not bring it back.
        if (ticking[i] == b && b->idleTicks == Behaviour::kEveryTick) UnregisterTicking(*b);
    }
}

void Engine::QueueStart(Behaviour& behaviour) {
    if (behaviour.startQueued || behaviour.started) return;
    behaviour.startQueued = true;
    starts.emplace_back(&behaviour);
}

void Engine::RunStarts() {
    if (starts.empty()) return;
    // Starts queued by these Starts wait for the next frame; both vectors
    // keep their room.
    std::vector<Ref<Behaviour>>& pending = startsRunning;
    pending.swap(starts);
    starts.clear();
    for (auto& ref : pending) {
        Behaviour* b = ref.TryGet();
        if (!b) continue;
        b->startQueued = false;
        if (b->started || !b->isActiveAndEnabled()) continue;  // queued again when next enabled
        b->started = true;
        Guarded("Start", [b] { b->Start(); });
    }
    pending.clear();
}

void Engine::QueueDestroy(Object& target, double atTime) {
    destroys.push_back({target.Life(), &target, atTime});
}

void Engine::RunDestroys() {
    if (destroys.empty()) return;
    const double now = timeState.time;
    // The due ones leave the queue before any runs: a destruction may queue
    // another. Both vectors keep their room from frame to frame.
    dueDestroys.clear();
    size_t kept = 0;
    for (size_t i = 0; i < destroys.size(); ++i) {
        if (destroys[i].atTime <= now + 1e-9)
            dueDestroys.push_back(std::move(destroys[i]));
        else if (kept++ != i)
            destroys[kept - 1] = std::move(destroys[i]);
    }
    destroys.erase(destroys.begin() + static_cast<std::ptrdiff_t>(kept), destroys.end());
    for (auto& d : dueDestroys) {
        if (!d.life->alive) continue;
        if (auto* object = dynamic_cast<GameObject*>(d.target))
            DestroyNow(*object);
        else if (auto* component = dynamic_cast<Component*>(d.target))
            DestroyNow(*component);
    }
    dueDestroys.clear();
}

void Engine::QuitApplication() {
    if (quitting) return;
    quitting = true;
    for (Scene* scene : sceneManager.LoadedScenes())
        for (GameObject* object : scene->AllObjects())
            for (Behaviour* b : object->GetComponents<Behaviour>())
                if (b->awoken) Guarded("OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    quitRequested = true;
}

void Engine::Tick(float realDeltaSeconds) {
    TimeState& t = timeState;
    realDeltaSeconds = std::max(0.0f, realDeltaSeconds);

    // 1. Time.
    ++t.frameCount;
    t.realtime += realDeltaSeconds;
    t.unscaledDeltaTime = std::min(realDeltaSeconds, t.maximumDeltaTime);
    t.unscaledTime += t.unscaledDeltaTime;
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    t.time += t.deltaTime;
    t.smoothDeltaTime = t.frameCount == 1 ? t.deltaTime : t.smoothDeltaTime * 0.8f + t.deltaTime * 0.2f;

    // 2. Input.
    RunPhase(FramePhase::Input);
    // 3. Start.
    RunStarts();
    // 4. Fixed steps. The float accumulator loses a little to rounding each
    // frame; the tolerance keeps 1/60 s frames from skipping a step.
    t.fixedAccumulator += t.deltaTime;
    while (t.fixedDeltaTime > 0.0f && t.fixedAccumulator + 1e-5f >= t.fixedDeltaTime) {
        t.fixedAccumulator = std::max(0.0f, t.fixedAccumulator - t.fixedDeltaTime);
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        ForEachTicking(Behaviour::kFixedUpdateTick, [](Behaviour& b) { b.FixedUpdate(); });
        RunPhase(FramePhase::FixedStep);
        RunPhase(FramePhase::AfterFixedStep);
        t.inFixedStep = false;
    }
    // 5. Update.
    ForEachTicking(Behaviour::kUpdateTick, [](Behaviour& b) { b.Update(); });
    // 6-8. Navigation and animation, resumed waits, tweens.
    RunPhase(FramePhase::AfterUpdate);
    RunPhase(FramePhase::Resume);
    RunPhase(FramePhase::Tweens);
    // 9. LateUpdate.
    ForEachTicking(Behaviour::kLateUpdateTick, [](Behaviour& b) { b.LateUpdate(); });
    RunPhase(FramePhase::AfterLateUpdate);
    // 10. Render.
    RunPhase(FramePhase::Render);
    // 11. End of frame.
    RunPhase(FramePhase::EndOfFrame);
    RunDestroys();
    Guarded("scene loading", [this] { sceneManager.EndOfFrame(); });
    if (std::erase(ticking, nullptr) != 0)
        for (size_t i = 0; i < ticking.size(); ++i) ticking[i]->tickIndex = i;
}

void Engine::RunFrames(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) Tick(frameSeconds);
}

void Engine::Advance(float seconds, float frameSeconds) {
    double end = timeState.time + seconds - 1e-6;
    while (timeState.time < end) Tick(frameSeconds);
}

}  // namespace engine
