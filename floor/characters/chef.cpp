/*
 * Chains tweened sequences and agent walks into a round trip. Setup plays the entrance, whose last
 * callback leads to GoToPot, and the end of that walk shows the offer zone. GoToKitchen starts the
 * walk back, whose end plays the exit and deactivates the object. Both walks share WalkMyPath and
 * _waypoints, and toKitchen decides in OnEndWalk which ending follows. The agent is off while a
 * sequence moves the transform.
 */
#include "floor/characters/chef.h"

#include "core/collection_extensions.h"
#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "floor/characters/scripted_steps.h"
#include "floor/economy/tuning_holder.h"
#include "floor/level/level_manager.h"
#include "floor/zones/activate_chef_menu.h"

namespace game {

namespace {

// activeInHierarchy also rules out a group whose model is active itself but sits under an inactive
// parent.
bool Open(const engine::Ref<WaypointGroup>& group) {
    return group && group->model && group->model->gameObject().activeInHierarchy();
}

ActivateChefMenu* OfferZone(const engine::Component& part) {
    LevelManager* level = LevelManager::Of(part);
    return level ? level->activateChefMenu.TryGet() : nullptr;
}

}  // namespace

std::vector<engine::Ref<engine::Transform>> Chef::GetWaypoints(
    const std::vector<engine::Ref<WaypointGroup>>& waypointGroups) {
    const engine::Ref<WaypointGroup> chosen = CollectionExtensions::PickRandomWithCondition(waypointGroups, Open);
    if (!chosen) return {};
    return chosen->points;
}

void Chef::Setup() {
    // Cancelling has to come before ResetCancelToken, which only swaps the source and would leave
    // a walk with the old token running.
    _cancel.Cancel();
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    ResetCancelToken();
    // Only tests that some path is open. The points are dropped and GoToPot picks again, so the
    // walk may use another group.
    if (GetWaypoints(waypointsToPot).empty()) {
        StayOut();
        return;
    }
    toKitchen = false;
    scripted::Enter(*this, kitchenPoint, startCamera);

    const GameParameters& parameters = TuningHolder::Parameters();
    engine::Ref<Chef> self(this);
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Pause();
    if (kitchenDoors) sequence.Append(kitchenDoors->OpenDoors(parameters.openElevatorDoorsStartDelay));
    scripted::AppendBlendToGameCamera(sequence);
    // The blend step before this is a callback without duration, so the move out starts together
    // with the camera blend.
    if (startPoint) sequence.Append(Move(startPoint->position()));
    sequence.AppendCallback([self] {
        if (self) self->EndOfStartSequence();
    });
    scripted::Replace(_sequence, std::move(sequence));
}

void Chef::EndOfStartSequence() {
    if (kitchenDoors) kitchenDoors->CloseDoors();
    GoToPot();
}

void Chef::GoToPot() {
    // A walk still under way ends at its next wait.
    _cancel.Cancel();
    // Renews the source just cancelled, so the token handed to WalkMyPath below is a live one.
    SetupNonWalking();
    looping = false;
    _waypoints = GetWaypoints(waypointsToPot);
    // The paths closed since he came out: he goes back in at once.
    if (_waypoints.empty()) {
        StayOut();
        return;
    }
    // WalkMyPath sets this flag but does not clear it, so without the reset a second walk would
    // return at once.
    _walking = false;
    WalkMyPath(kWalkDelay, _cancel.Token());
}

void Chef::GoToKitchen() {
    toKitchen = true;
    _cancel.Cancel();
    SetupNonWalking();
    looping = false;
    // Without an open path back he goes in from where he stands.
    _waypoints = GetWaypoints(waypointsToKitchen);
    _walking = false;
    WalkMyPath(kWalkDelay, _cancel.Token());
}

engine::Task<> Chef::WalkMyPath(float delay, engine::CancellationToken cancellationToken) {
    if (_walking) co_return;
    _walking = true;
    WakeAgent();
    co_await engine::WaitForSeconds(delay, cancellationToken);
    // With no waypoints the loop is skipped and OnEndWalk still runs after the delay, which is how
    // he goes in without a path back.
    while (!_waypoints.empty()) {
        if (!navMeshAgent || !navMeshAgent->isActiveAndEnabled()) break;
        const engine::Ref<engine::Transform> next = _waypoints.front();
        if (next) navMeshAgent->SetDestination(next->position());
        // Arrived is also true once the agent is off, so this wait ends in that case too and the
        // check after it tells the two apart.
        auto arrived = [self = engine::Ref<Chef>(this)] { return !self || self->Arrived(); };
        co_await engine::WaitUntil(arrived, cancellationToken);
        // Stopped by a scripted step: the walk is over without its end.
        if (!navMeshAgent || !navMeshAgent->isActiveAndEnabled()) co_return;
        if (looping) _waypoints.push_back(_waypoints.front());
        _waypoints.erase(_waypoints.begin());
    }
    OnEndWalk();
}

void Chef::OnEndWalk() {
    if (!toKitchen) {
        if (ActivateChefMenu* zone = OfferZone(*this)) zone->Show();
        return;
    }
    HideInKitchen();
    toKitchen = false;
}

void Chef::HideInKitchen() {
    _cancel.Cancel();
    SetupNonWalking();
    if (kitchenPoint) transform().LookAt(kitchenPoint->position());
    engine::Ref<Chef> self(this);
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Pause();
    if (startPoint) {
        // Timing the move by the agent's speed keeps his walking pace: 3 metres at 1.5 metres per
        // second take 2 seconds. Without an agent the duration is 0.
        const float speed = navMeshAgent ? navMeshAgent->speed() : 0.0f;
        sequence.Append(Move(startPoint->position(), CalculateTimeDuration(startPoint->position(), speed)));
    }
    if (kitchenPoint) {
        sequence.Append(
            engine::tween::LookAt(transform(), kitchenPoint->position(), kTurnDuration, engine::Vector3Up()));
        if (kitchenDoors)
            sequence.Append(kitchenDoors->OpenDoors(TuningHolder::Parameters().openElevatorDoorsStartDelay));
        sequence.Append(Move(kitchenPoint->position()));
    }
    sequence.AppendCallback([self] {
        if (self) self->EndGoBack();
    });
    scripted::Replace(_sequence, std::move(sequence));
}

void Chef::EndGoBack() {
    if (kitchenDoors) kitchenDoors->CloseDoors();
    moving = false;
    gameObject().SetActive(false);
}

void Chef::StayOut() {
    if (ActivateChefMenu* zone = OfferZone(*this)) zone->Hide();
    _waypoints.clear();
    // Cleared by hand because a move cut short does not reach the callback that resets it.
    moving = false;
    gameObject().SetActive(false);
}

void Chef::OnDestroy() {
    // The sequence holds tweens on this transform, so it must not outlive the object.
    if (_sequence.IsActive()) _sequence.Kill();
}

}  // namespace game
