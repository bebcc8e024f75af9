/*
 * Drives one office figure from initialRun through hiding to inConga, and spawns such figures.
 * Setup schedules the run, Hide sets the hiding state on arrival, Catch accepts a figure only in
 * that state, and JoinConga hands it a leader. DoUpdate, subscribed while the figure is enabled,
 * feeds the agent its tuning and does the actual following. The routines and DoUpdate communicate
 * only through the state, the leader and the agent's stopping distance.
 */
#include "floor/crowd/office_man.h"

#include "core/events_manager.h"
#include "core/steps_controller.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/assets/resources.h"
#include "engine/async/waits.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/random.h"
#include "engine/tween/ease.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/text_label.h"
#include "floor/characters/spawned_characters.h"
#include "floor/economy/tuning_holder.h"
#include "floor/items/prefabs_manager.h"
#include "floor/props/hiding_point.h"

namespace game {

namespace {

constexpr float kStartDelay = 1.0f;
constexpr float kTurnSeconds = 1.0f;
constexpr float kCaughtSeconds = 1.0f;

// 0 or 1, evenly.
float EitherType() { return static_cast<float>(engine::Random::Range(0, 2)); }

}  // namespace

// The names are hashed once here, so DoUpdate doesn't hash a string on every update.
const int32_t OfficeMan::kRunning = engine::Animator::StringToHash("running");
const int32_t OfficeMan::kCrouch = engine::Animator::StringToHash("crouch");
const int32_t OfficeMan::kSurprise = engine::Animator::StringToHash("surprise");
const int32_t OfficeMan::kCrouchType = engine::Animator::StringToHash("crouchType");
const int32_t OfficeMan::kSurpriseType = engine::Animator::StringToHash("surpriseType");
const int32_t OfficeMan::kDancing = engine::Animator::StringToHash("dancing");
const int32_t OfficeMan::kVictoryDance = engine::Animator::StringToHash("victoryDance");

OfficeMan::OfficeMan() {
    // Setup invokes this by name, so the two strings must stay identical.
    RegisterInvokable("GoToHidingSpot", [this] { GoToHidingSpot(); });
}

// Subscribing and unsubscribing build the event from the same object and method, so the removal
// names the handler that was added.
void OfficeMan::OnEnable() { EventsManager::OnUpdate += EventsManager::ActionEvent(this, &OfficeMan::DoUpdate); }
void OfficeMan::OnDisable() { EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &OfficeMan::DoUpdate); }

void OfficeMan::Setup(HidingPoint& point) {
    hidingPoint = &point;
    Invoke("GoToHidingSpot", kStartDelay);
    congaTransformToFollow = nullptr;
    // A figure set up again leaves the conga here and can't be caught until Hide has finished its
    // run.
    state = Structs::OfficeManState::initialRun;
    if (nameText) nameText->SetText(TuningHolder::Parameters().GetRandomName());
}

void OfficeMan::DoUpdate() {
    engine::NavMeshAgent* agent = navMeshAgent.TryGet();
    if (!agent) return;
    // Read again on every update, so a change in the tuning reaches figures already running.
    const GameParameters& p = TuningHolder::Parameters();
    agent->SetSpeed(p.npcMovementSpeed);
    agent->SetAcceleration(p.npcAcceleration);
    agent->SetAngularSpeed(p.npcTurningSpeed);
    if (animator) animator->SetBool(kRunning, engine::Magnitude(agent->velocity()) > 0.0f);
    const bool inConga = state == Structs::OfficeManState::inConga;
    // In the conga this is the gap kept behind the leader: with a distance of 2 the figure halts 2
    // units short. Otherwise it is 0, and Hide compares against the same value to detect arrival.
    agent->stoppingDistance = inConga ? p.congaDistance : 0.0f;
    if (inConga && congaTransformToFollow && agent->isOnNavMesh())
        agent->SetDestination(congaTransformToFollow->position());
}

void OfficeMan::GoToHidingSpot() {
    if (!hidingPoint) return;
    StartRoutine(Hide());
}

engine::Routine OfficeMan::Hide() {
    // The hiding point is used here without a test, because GoToHidingSpot has just made it.
    if (navMeshAgent && navMeshAgent->isOnNavMesh()) navMeshAgent->SetDestination(hidingPoint->transform().position());
    // Gives the agent time to take up its path; a remaining distance still at zero would otherwise
    // pass for an arrival.
    co_await engine::WaitForSeconds{1.0f};
    co_await engine::WaitUntil([this] {
        // Without an agent the wait ends at once and the figure crouches where it stands.
        return !navMeshAgent || navMeshAgent->remainingDistance() <= navMeshAgent->stoppingDistance;
    });
    // Tested again, since the point may have been destroyed during the run.
    if (!hidingPoint) co_return;
    engine::tween::Rotate(transform(), hidingPoint->transform().localEulerAngles(), kTurnSeconds)
        .SetEase(engine::Ease::InOutCubic);
    if (animator) {
        // The type is set before the switch to crouching, so the animation starts with the chosen
        // variant.
        animator->SetFloat(kCrouchType, EitherType());
        animator->SetBool(kCrouch, true);
    }
    // From here on Catch has an effect.
    state = Structs::OfficeManState::hiding;
    for (const auto& steps : stepsControllers)
        if (steps) steps->PauseSteps();
}

void OfficeMan::Catch(engine::Transform& transformToFollow) {
    if (state != Structs::OfficeManState::hiding) return;
    if (animator) {
        animator->SetFloat(kSurpriseType, EitherType());
        animator->SetTrigger(kSurprise);
        animator->SetBool(kCrouch, false);
    }
    for (const auto& steps : stepsControllers)
        if (steps) steps->RemoveSteps();
    if (caughtParticleSystem) caughtParticleSystem->Play();
    // The confetti removes itself when its burst is over.
    if (auto catalogue = PrefabsManager::Instance(); catalogue && !catalogue->VFX_Confetti.empty())
        engine::Instantiate(catalogue->VFX_Confetti, nullptr, transform().position(), transform().rotation());
    StartRoutine(JoinConga(engine::Ref<engine::Transform>(&transformToFollow)));
}

engine::Routine OfficeMan::JoinConga(engine::Ref<engine::Transform> leader) {
    co_await engine::WaitForSeconds{kCaughtSeconds};
    // The leader is held as a Ref that DoUpdate tests, so if it disappears the follower just gets
    // no new destination.
    congaTransformToFollow = leader;
    state = Structs::OfficeManState::inConga;
}

void OfficeMan::Dance(OfficeMan& officeMan, float dance) {
    // The random delay of 0.05 to 0.3 seconds keeps a crowd told to dance together from moving in
    // lockstep.
    officeMan.StartRoutine(officeMan.StartDancing(engine::Random::Range(0.05f, 0.3f), dance));
}

engine::Routine OfficeMan::StartDancing(float delay, float dance) {
    co_await engine::WaitForSeconds{delay};
    // Tested after the wait, as the animator may be gone by then.
    if (!animator) co_return;
    animator->SetFloat(kVictoryDance, dance);
    animator->SetBool(kDancing, true);
}

OfficeMan* OfficeManSpawnPoint::Setup(HidingPoint& point) {
    hidingPoint = &point;
    // The placeholder goes and the point is set up before the checks below, so both happen even
    // when no figure is made.
    if (temporaryModel) engine::Destroy(*temporaryModel);
    point.Setup();
    auto crowd = SpawnedCharacters::Instance();
    auto catalogue = PrefabsManager::Instance();
    if (!crowd || !catalogue) return nullptr;
    engine::GameObject* made =
        engine::Instantiate(catalogue->officeMan, &crowd->transform(), transform().position(), transform().rotation());
    OfficeMan* figure = made ? made->GetComponent<OfficeMan>() : nullptr;
    if (!figure) {
        // An object without the OfficeMan component is removed again, so a wrong template leaves
        // no stray in the scene.
        if (made) engine::Destroy(*made);
        return nullptr;
    }
    crowd->AddNewCharacter(*figure);
    figure->Setup(point);
    return figure;
}

}  // namespace game
