#pragma once
// The engine: owns the scenes and the frame systems and runs one frame per
// Tick. Order within a frame:
//   1 time, 2 input, 3 Start of newly enabled behaviours, 4 fixed steps
//   (FixedUpdate, physics triggers, routines waiting for the fixed step),
//   5 Update, 6 navigation, animators and particles, 7 routines, tasks and
//   timed calls whose wait is over (and the main-thread queue), 8 tweens,
//   9 LateUpdate, 10 render, 11 end of frame (deferred destruction, scene
//   loading and unloading).
// Frame systems (physics, the scheduler, tweens...) hook into these phases.
// One engine is current at a time; tests make a fresh one per case.

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace engine {

enum class FramePhase {
    Input,           // 2
    FixedStep,       // 4, after FixedUpdate, once per fixed step (physics)
    AfterFixedStep,  // 4, after physics, once per fixed step (routines waiting for it)
    AfterUpdate,     // 6
    Resume,          // 7
    Tweens,          // 8
    AfterLateUpdate, // 9
    Render,          // 10
    EndOfFrame,      // 11, before deferred destruction
};

// The base of the engine's per-engine services; made on first use.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
};

class Engine {
public:
    Engine();
    ~Engine();
    static Engine* TryCurrent();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame of `realDeltaSeconds` of real time.
    void Tick(float realDeltaSeconds);
    // Runs frames of 1/60 s until `seconds` of game time have passed (tests, headless).
    void Advance(float seconds, float frameSeconds = 1.0f / 60.0f);
    void RunFrames(int frames, float frameSeconds = 1.0f / 60.0f);

    SceneManager& scenes() { return sceneManager; }
    TimeState& time() { return timeState; }

    // The engine's service of type S, made on first use and kept until the engine ends.
    template <class S>
    S& System() {
        auto it = systems.find(std::type_index(typeid(S)));
        if (it != systems.end()) return static_cast<S&>(*it->second);
        auto made = std::make_unique<S>();
        S& ref = *made;
        systems.emplace(std::type_index(typeid(S)), std::move(made));
        systemOrder.push_back(&ref);
        return ref;
    }
    template <class S>
    S* FindSystem() {
        auto it = systems.find(std::type_index(typeid(S)));
        return it == systems.end() ? nullptr : static_cast<S*>(it->second.get());
    }

    // Adds a callback to a phase; callbacks of one phase run in the order added.
    void Hook(FramePhase phase, std::function<void()> callback);

    // Runs `fn`, logging an exception instead of letting it end the frame.
    static void Guarded(const char* what, const std::function<void()>& fn);

    // Every enabled behaviour gets Update/FixedUpdate/LateUpdate through these.
    void RegisterTicking(Behaviour& behaviour);
    void UnregisterTicking(Behaviour& behaviour);
    void QueueStart(Behaviour& behaviour);
    void QueueDestroy(Object& target, double atTime);
    void QuitApplication();
    bool quitting = false;
    bool quitRequested = false;

private:
    Engine* previous;  // first: the engine is current before its members are made

    void RunPhase(FramePhase phase);
    void RunStarts();
    void RunDestroys();
    template <class Fn>
    void ForEachTicking(uint8_t tick, Fn&& fn);

    TimeState timeState;
    SceneManager sceneManager;
    std::map<std::type_index, std::unique_ptr<FrameSystem>> systems;
    std::vector<FrameSystem*> systemOrder;
    std::map<FramePhase, std::vector<std::function<void()>>> hooks;
    std::vector<Behaviour*> ticking;  // null where one was removed mid-frame
    std::vector<Ref<Behaviour>> starts;
    struct PendingDestroy {
        std::shared_ptr<LifeToken> life;
        Object* target;
        double atTime;
    };
    std::vector<PendingDestroy> destroys;
    // Scratch of the start and end-of-frame passes, kept for their room.
    std::vector<Ref<Behaviour>> startsRunning;
    std::vector<PendingDestroy> dueDestroys;
};

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (Scene* s : Engine::Current().scenes().LoadedScenes()) {
        auto part = s->FindObjectsOfType<T>(includeInactive);
        found.insert(found.end(), part.begin(), part.end());
    }
    return found;
}
template <class T>
T* FindObjectOfType(bool includeInactive) {
    for (Scene* s : Engine::Current().scenes().LoadedScenes())
        if (T* c = s->FindObjectOfType<T>(includeInactive)) return c;
    return nullptr;
}

}  // namespace engine
