#pragma once
// The base of the characters that walk the level on the navigation mesh by
// themselves (assistants, chef, visiting character): a list of waypoints
// consumed front first, a walk that sends the agent from one to the next, a
// cancellation source per walk, tweened moves for scripted steps, and the
// per-frame tuning of the agent and the "running" animator bool.

#include <vector>

#include "engine/anim/animator.h"
#include "engine/async/cancellation.h"
#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/tween/sequence.h"

namespace game {

class Npc : public engine::Behaviour {
public:
    static const int32_t kRunning;
    static const int32_t kLaying;

    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::Animator> animator;
    // Alternative heads; exactly one is shown after set-up.
    std::vector<engine::Ref<engine::GameObject>> headOptions;
    // Set by Interactable::StartInteraction, stopped by EndInteraction.
    engine::RoutineHandle interaction;
    std::vector<engine::Ref<engine::Transform>> _waypoints;
    engine::CancellationTokenSource _cancel;
    // A list the character leaves when a walk that does not loop ends.
    std::vector<engine::Ref<Npc>>* _spawnList = nullptr;
    bool looping = false;
    // A tweened move runs (the animator shows it as running).
    bool moving = false;

    void OnEnable() override;
    void OnDisable() override;

    virtual void SetupLooping(std::vector<engine::Ref<Npc>>* spawnList,
                              const std::vector<engine::Ref<engine::Transform>>& points);
    virtual void SetupWalking(std::vector<engine::Ref<Npc>>* spawnList,
                              const std::vector<engine::Ref<engine::Transform>>& points);
    virtual void SetupNonWalking();
    // Walks the waypoints after `delay` seconds; fire and forget.
    virtual engine::Task<> WalkMyPath(float delay, engine::CancellationToken cancellationToken);
    virtual void ResetWalking(float delay);
    // The per-frame agent tuning, subscribed to the hub's tick while enabled.
    virtual void OnUpdate();

    // Disposes of the current source and makes a new one; the walk holding
    // the old token is not cancelled by this.
    void ResetCancelToken();
    void PutRandomHeadOption();
    // A sequence, not started, that moves the character in world space with
    // in-out easing, `moving` set while it runs.
    engine::Sequence Move(engine::Vector3 targetPosition);
    engine::Sequence Move(engine::Vector3 targetPosition, float movementDuration);
    engine::Sequence OverrideMove(engine::Vector3 targetPosition);
    // Seconds to cover the distance to `targetPos` at `speed` metres per
    // second; 0 for a speed that is not positive.
    float CalculateTimeDuration(engine::Vector3 targetPos, float speed) const;

protected:
    // Enables the agent and resumes it when it has a path.
    void WakeAgent();
    // The agent is gone (destroyed or off) or within its stopping distance.
    bool Arrived() const;
    // Leaves the spawn list and destroys the character's object.
    void Leave();
};

}  // namespace game
