/*
 * Feeds tuning to the agent on each tick and runs the waypoint walk as a coroutine. SetupWalking
 * stores the points, switches the agent off and renews the cancellation source before it starts
 * WalkMyPath, which wakes the agent, works through _waypoints and ends in Leave. Scripted steps
 * use Move instead, and its moving flag lets OnUpdate animate motion the agent does not cause.
 */
#include "floor/characters/npc.h"

#include <algorithm>

#include "core/collection_extensions.h"
#include "core/events_manager.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "floor/economy/tuning_holder.h"

namespace game {

const int32_t Npc::kRunning = engine::Animator::StringToHash("running");
const int32_t Npc::kLaying = engine::Animator::StringToHash("laying");

void Npc::OnEnable() { EventsManager::OnUpdate += EventsManager::ActionEvent(this, &Npc::OnUpdate); }

// Removal relies on a handler built from the same object and method as in OnEnable, so the two
// lines must change together.
void Npc::OnDisable() { EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &Npc::OnUpdate); }

void Npc::OnUpdate() {
    const GameParameters& p = TuningHolder::Parameters();
    engine::NavMeshAgent* agent = navMeshAgent.TryGet();
    if (agent) {
        // Written on every tick, so a speed set on the agent elsewhere lasts only until the next
        // one.
        agent->SetSpeed(p.npcMovementSpeed);
        agent->SetAcceleration(p.npcAcceleration);
        agent->SetAngularSpeed(p.npcTurningSpeed);
    }
    const bool running = (agent && engine::Magnitude(agent->velocity()) > 0.0f) || moving;
    if (animator) animator->SetBool(kRunning, running);
}

void Npc::SetupLooping(std::vector<engine::Ref<Npc>>* spawnList,
                       const std::vector<engine::Ref<engine::Transform>>& points) {
    // SetupWalking leaves this flag as it finds it.
    looping = true;
    SetupWalking(spawnList, points);
}

void Npc::SetupWalking(std::vector<engine::Ref<Npc>>* spawnList,
                       const std::vector<engine::Ref<engine::Transform>>& points) {
    _spawnList = spawnList;
    PutRandomHeadOption();
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    // A copy, because the walk erases and reorders its own list while the caller's stays whole.
    _waypoints = points;
    ResetCancelToken();
    WalkMyPath(1.0f, _cancel.Token());
}

void Npc::SetupNonWalking() {
    ResetCancelToken();
    PutRandomHeadOption();
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
}

// Carries on with what _waypoints still holds. A point is erased only after arrival, so an
// interrupted walk heads for the same point again.
void Npc::ResetWalking(float delay) {
    if (animator) {
        animator->SetBool(kLaying, false);
        animator->SetBool(kRunning, false);
    }
    SetEnabled(true);
    ResetCancelToken();
    WalkMyPath(delay, _cancel.Token());
}

void Npc::ResetCancelToken() { _cancel = engine::CancellationTokenSource(); }

void Npc::PutRandomHeadOption() {
    if (headOptions.empty()) return;
    const engine::Ref<engine::GameObject> chosen = CollectionExtensions::PickRandom(headOptions);
    for (const auto& head : headOptions)
        if (head) head->SetActive(head == chosen);
}

void Npc::WakeAgent() {
    engine::NavMeshAgent* agent = navMeshAgent.TryGet();
    if (!agent) return;
    agent->SetEnabled(true);
    if (agent->hasPath()) agent->SetIsStopped(false);
}

bool Npc::Arrived() const {
    const engine::NavMeshAgent* agent = navMeshAgent.TryGet();
    // Counting a missing or disabled agent as arrived lets a waiting walk go on instead of waiting
    // for ever.
    if (!agent || !agent->isActiveAndEnabled()) return true;
    return agent->remainingDistance() <= agent->stoppingDistance;
}

void Npc::Leave() {
    // Leaves the list before the object is destroyed, so the list keeps no entry for it.
    if (_spawnList) std::erase(*_spawnList, engine::Ref<Npc>(this));
    engine::Destroy(gameObject());
}

engine::Task<> Npc::WalkMyPath(float delay, engine::CancellationToken cancellationToken) {
    WakeAgent();
    // A walk that starts without points ends here and the character stays; one that runs out of
    // points later falls through to Leave.
    if (_waypoints.empty()) co_return;
    co_await engine::WaitForSeconds(delay, cancellationToken);
    while (!_waypoints.empty()) {
        const engine::Ref<engine::Transform> next = _waypoints.front();
        if (next && navMeshAgent) navMeshAgent->SetDestination(next->position());
        auto arrived = [self = engine::Ref<Npc>(this)] { return !self || self->Arrived(); };
        co_await engine::WaitUntil(arrived, cancellationToken);
        // The list may have been emptied during the wait, and front() on an empty vector is
        // undefined.
        if (_waypoints.empty()) break;
        // With A, B, C the list becomes B, C, A when looping and B, C otherwise.
        if (looping) _waypoints.push_back(_waypoints.front());
        _waypoints.erase(_waypoints.begin());
    }
    Leave();
}

engine::Sequence Npc::Move(engine::Vector3 targetPosition) {
    return Move(targetPosition, TuningHolder::Parameters().consumerMovementDuration);
}

engine::Sequence Npc::Move(engine::Vector3 targetPosition, float movementDuration) {
    engine::Ref<Npc> self(this);
    engine::Sequence sequence = engine::Tweens::Sequence();
    // The two callbacks bracket the tween, so the flag follows the sequence's playback and not the
    // moment it is built.
    sequence.AppendCallback([self] {
        if (self) self->moving = true;
    });
    sequence.Append(engine::tween::Move(transform(), targetPosition, movementDuration).SetEase(engine::Ease::InOutQuad));
    sequence.AppendCallback([self] {
        if (self) self->moving = false;
    });
    return sequence;
}

engine::Sequence Npc::OverrideMove(engine::Vector3 targetPosition) {
    return Move(targetPosition, TuningHolder::Parameters().playerMovementDuration);
}

float Npc::CalculateTimeDuration(engine::Vector3 targetPos, float speed) const {
    // The negated comparison also catches NaN, which a test for speed <= 0 would let through.
    if (!(speed > 0.0f)) return 0.0f;
    return engine::Distance(transform().position(), targetPos) / speed;
}

}  // namespace game
