/*
 * Takes the visitor through his arrival, his patrol and his departure. The arrival and the
 * departure are tween sequences that share _sequence, so starting one replaces the other; the
 * patrol is a coroutine that steers the nav mesh agent and stops through _cancel.
 * InitWalkWaypoints is the way into the patrol: during an arrival it only leaves
 * _patrolAfterArrival set, and EndOfStartSequence picks that up. The panel's calls reach the
 * figure through SupervisorAnswer, which looks him up in the current level.
 */
#include "floor/characters/supervisor.h"

#include "core/bound.h"
#include "core/sound_bank.h"
#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "floor/characters/scripted_steps.h"
#include "floor/characters/supervisor_character.h"
#include "floor/economy/tuning_holder.h"
#include "floor/level/intro_pieces.h"
#include "floor/level/level_director.h"
#include "floor/level/level_manager.h"
#include "services/sound_manager.h"

namespace game {

const int32_t Supervisor::kWorking = engine::Animator::StringToHash("working");

namespace {

// A model hidden through one of its parents closes the group too, since the test is on the whole
// hierarchy.
bool Open(const engine::Ref<WaypointGroup>& group) {
    return group && group->model && group->model->gameObject().activeInHierarchy();
}

// Takes a pointer to a SoundBank member, so a caller names the clip's field and needs no bank at
// hand.
constexpr auto PlayClip = &SoundManager::PlayBankClip;

// The visitor of the level being played; the panel's calls do nothing while
// no level with a visitor plays.
class SupervisorAnswer : public ISupervisorCharacter {
public:
    void Setup(bool withRoulette) override {
        if (Supervisor* figure = Live()) figure->Setup(withRoulette);
    }
    void InitWalkWaypoints() override {
        if (Supervisor* figure = Live()) figure->InitWalkWaypoints();
    }
    void GoBack() override {
        if (Supervisor* figure = Live()) figure->GoBack();
    }

private:
    // Looked up again on every call, so no pointer to a figure outlives its level. A gap anywhere
    // in the chain from director to pieces gives nullptr.
    static Supervisor* Live() {
        ILevelDirector* director = FindBound<ILevelDirector>();
        LevelManager* level = director && director->present() ? director->currentLevel() : nullptr;
        const IntroPieces* pieces = level ? level->gameObject().GetComponent<IntroPieces>() : nullptr;
        return pieces ? pieces->supervisor.TryGet() : nullptr;
    }
};

}  // namespace

void Supervisor::BindCharacter() { BindUnlessBound<SupervisorAnswer, ISupervisorCharacter>(); }

void Supervisor::Setup(bool withRoulette) {
    // A patrol still under way ends at its next wait.
    _cancel.Cancel();
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    ResetCancelToken();
    // WalkMyPath sets this flag and doesn't clear it when it ends, so it has to be cleared before
    // a later patrol can run.
    _walking = false;
    scripted::Enter(*this, initialPosition, startCamera);

    const GameParameters& parameters = TuningHolder::Parameters();
    engine::Ref<Supervisor> self(this);
    engine::Sequence sequence = engine::Tweens::Sequence();
    // Held still while the steps are appended. Each step depends on an optional field, and a
    // missing one just shortens the sequence.
    sequence.Pause();
    if (elevator) sequence.Append(elevator->OpenDoors(parameters.openElevatorDoorsStartDelay));
    if (consumerStartPosition) {
        const engine::Vector3 front = consumerStartPosition->position();
        // The operator's move comes before the visitor's, so the spot is free when he steps out:
        // with the front at z = 2 the operator goes to z = 7.
        if (elevatorCharacter)
            sequence.Append(elevatorCharacter->Move(front + engine::Vector3{0.0f, 0.0f, kOperatorStepAside}));
        sequence.Append(Move(front));
    }
    if (supervisorStartPosition) {
        sequence.Append(engine::tween::LookAt(transform(), supervisorStartPosition->position(), kTurnDuration,
                                              engine::Vector3Up()));
    }
    scripted::AppendBlendToGameCamera(sequence);
    if (supervisorStartPosition) sequence.Append(OverrideMove(supervisorStartPosition->position()));
    // Holds a Ref, not a bare this, so the callback does nothing if the figure is gone by then.
    sequence.AppendCallback([self, withRoulette] {
        if (self) self->EndOfStartSequence(withRoulette);
    });
    _arriving = true;
    scripted::Replace(_sequence, std::move(sequence));
    PlayClip(&SoundBank::zefAppear);
}

void Supervisor::EndOfStartSequence(bool withRoulette) {
    // Cleared before the roulette page opens: a patrol requested from there starts at once, and
    // StartPatrol clears _patrolAfterArrival, so the last line doesn't start it twice.
    _arriving = false;
    if (elevator) elevator->CloseDoors();
    if (withRoulette)
        if (IVisitorRoulette* roulette = FindBound<IVisitorRoulette>()) roulette->ShowRoulettePanel(true);
    if (_patrolAfterArrival) StartPatrol();
}

void Supervisor::InitWalkWaypoints() {
    // Set before Setup, which leaves it alone, so the request survives the arrival it triggers.
    _patrolAfterArrival = true;
    // Away: he comes in first. Arriving: the patrol follows the arrival.
    if (!gameObject().activeSelf()) Setup(false);
    if (arriving()) return;
    StartPatrol();
}

void Supervisor::StartPatrol() {
    _patrolAfterArrival = false;
    _spawnList = nullptr;
    PutRandomHeadOption();
    looping = true;
    _cancel.Cancel();
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    // Collected once per start: a group whose model is shown later joins when the patrol next
    // starts.
    _waypoints = GetWaypoints();
    ResetCancelToken();
    _walking = false;
    // Not awaited, so the music is asked for without waiting for the patrol's pauses.
    WalkMyPath(kPatrolDelay, _cancel.Token());
    if (IGameMusic* music = FindBound<IGameMusic>()) music->PlayMusic();
}

std::vector<engine::Ref<engine::Transform>> Supervisor::GetWaypoints() const {
    std::vector<engine::Ref<engine::Transform>> points;
    for (const auto& group : waypointGroups)
        if (Open(group)) points.insert(points.end(), group->points.begin(), group->points.end());
    return points;
}

engine::Task<> Supervisor::WalkMyPath(float delay, engine::CancellationToken cancellationToken) {
    if (_walking) co_return;
    _walking = true;
    WakeAgent();
    // No open group: he stands where he is.
    if (_waypoints.empty()) co_return;
    co_await engine::WaitForSeconds(delay, cancellationToken);
    auto walking = [this] { return navMeshAgent && navMeshAgent->isActiveAndEnabled(); };
    while (walking() && !_waypoints.empty()) {
        const engine::Ref<engine::Transform> next = _waypoints.front();
        // A point that no longer exists sets no new destination; the loop still pauses and moves
        // on to the next.
        if (next) navMeshAgent->SetDestination(next->position());
        auto arrived = [self = engine::Ref<Supervisor>(this)] { return !self || self->Arrived(); };
        co_await engine::WaitUntil(arrived, cancellationToken);
        if (!walking()) break;
        co_await Martyrdom(delay);
        // Martyrdom takes no token, so a cancellation during the pause is noticed only here,
        // before the list is touched.
        if (cancellationToken.IsCancellationRequested()) co_return;
        // The visited point goes to the back, so the round repeats without end: A, B, C becomes B,
        // C, A.
        _waypoints.push_back(_waypoints.front());
        _waypoints.erase(_waypoints.begin());
    }
}

engine::Task<> Supervisor::Martyrdom(float delay) {
    // If GoBack runs during the pause, the count goes from, say, 0 to 1, the comparison below
    // fails and the sound is skipped.
    const uint64_t departures = _departures;
    if (animator) animator->SetTrigger(kWorking);
    co_await engine::WaitForSeconds(delay);
    if (departures == _departures) PlayClip(&SoundBank::showMessage);
}

void Supervisor::GoBack() {
    ++_departures;
    _patrolAfterArrival = false;
    _arriving = false;
    _cancel.Cancel();
    SetupNonWalking();
    // Tested after the flags are cleared, so a patrol still waiting is dropped even when he is
    // already away.
    if (!gameObject().activeSelf()) return;
    if (consumerStartPosition) transform().LookAt(consumerStartPosition->position());
    engine::Ref<Supervisor> self(this);
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Pause();
    if (consumerStartPosition) {
        const float speed = navMeshAgent ? navMeshAgent->speed() : 0.0f;
        sequence.Append(Move(consumerStartPosition->position(),
                             CalculateTimeDuration(consumerStartPosition->position(), speed)));
    }
    if (elevator)
        sequence.Append(
            engine::tween::LookAt(transform(), elevator->transform().position(), kTurnDuration, engine::Vector3Up()));
    if (initialPosition) sequence.Append(Move(initialPosition->position()));
    // Appended after the visitor's move inside, so the operator doesn't block the way in.
    if (elevatorCharacter && consumerStartPosition)
        sequence.Append(elevatorCharacter->Move(consumerStartPosition->position()));
    sequence.AppendCallback([self] {
        if (self) self->EndGoBack();
    });
    scripted::Replace(_sequence, std::move(sequence));
}

void Supervisor::EndGoBack() {
    moving = false;
    // Being inactive is what makes the next InitWalkWaypoints play an arrival first.
    gameObject().SetActive(false);
    auto sound = SoundManager::instance;
    if (sound && sound->soundBank) sound->StopClip(sound->soundBank->zefRoulette);
}

void Supervisor::OnDestroy() {
    // A sequence left running would go on moving a destroyed transform.
    if (_sequence.IsActive()) _sequence.Kill();
}

}  // namespace game
