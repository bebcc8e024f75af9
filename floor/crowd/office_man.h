#pragma once
// An office figure of the crowd mode: it runs from its spawn point to a
// hiding point and crouches there; caught, it jumps up and follows whoever
// caught it in a conga line; at the end it dances. Nothing in play spawns
// one yet: the figures, their spawn points and the mode are ready for it.

#include <cstdint>
#include <vector>

#include "core/structs.h"
#include "engine/async/routine.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class NavMeshAgent;
class ParticleSystem;
class TextLabel;
class Transform;
}  // namespace engine

namespace game {

class HidingPoint;
class StepsController;

class OfficeMan : public engine::Behaviour {
public:
    static const int32_t kRunning;
    static const int32_t kCrouch;
    static const int32_t kSurprise;
    static const int32_t kCrouchType;
    static const int32_t kSurpriseType;
    static const int32_t kDancing;
    static const int32_t kVictoryDance;

    OfficeMan();

    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<StepsController>> stepsControllers;
    engine::Ref<engine::ParticleSystem> caughtParticleSystem;
    engine::Ref<engine::TextLabel> nameText;
    Structs::OfficeManState state = Structs::OfficeManState::initialRun;
    engine::Ref<HidingPoint> hidingPoint;
    engine::Ref<engine::Transform> congaTransformToFollow;

    // Starts the run to `hidingPoint` a second from now, with a new name.
    void Setup(HidingPoint& point);
    // Runs to the hiding point and crouches there once it arrives.
    void GoToHidingSpot();
    // A hiding figure jumps up and, a second later, follows `transformToFollow`;
    // a figure that is not hiding yet is not caught.
    void Catch(engine::Transform& transformToFollow);
    // After a short random pause the figure dances dance number `dance`.
    static void Dance(OfficeMan& officeMan, float dance);

    void OnEnable() override;
    void OnDisable() override;

private:
    void DoUpdate();
    engine::Routine Hide();
    engine::Routine JoinConga(engine::Ref<engine::Transform> leader);
    engine::Routine StartDancing(float delay, float dance);
};

// Where a figure of the crowd comes from, with the hiding point it runs to.
class OfficeManSpawnPoint : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> temporaryModel;
    engine::Ref<HidingPoint> hidingPoint;

    // Makes a figure from the catalogue's office figure here, registers it
    // with the crowd and sends it to `point`; nullptr when the template made
    // no figure.
    OfficeMan* Setup(HidingPoint& point);
};

}  // namespace game
