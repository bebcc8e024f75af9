#pragma once
// The visitor: he arrives by the elevator while the start camera watches
// the doors (the operator steps aside), may open the prize roulette, then
// patrols the open areas with a pause at every point for as long as the
// visit's effect lasts, and finally walks back into the elevator. The
// visitor panel decides when each step runs, through ISupervisorCharacter,
// which the level's builder binds to the visitor of the level being played.
// A patrol asked for while he is away or still arriving starts once his
// arrival has ended, so the scripted moves and the agent never both drive
// him.

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "floor/cameras/camera_controller.h"
#include "floor/characters/character_elevator.h"
#include "floor/characters/elevator.h"
#include "floor/characters/npc.h"
#include "floor/zones/waypoint_group.h"

namespace game {

// The game music from its start, as the patrol's start plays it; the flow
// answers it.
class IGameMusic {
public:
    virtual ~IGameMusic() = default;
    virtual void PlayMusic() = 0;
};

class Supervisor : public Npc {
public:
    static const int32_t kWorking;
    // Seconds before the patrol's first walk, and of every pause.
    static constexpr float kPatrolDelay = 4.0f;
    // How far the operator steps aside (along +z) from the elevator's front.
    static constexpr float kOperatorStepAside = 5.0f;
    static constexpr float kTurnDuration = 0.1f;

    // A patrol loop runs; cleared by InitWalkWaypoints.
    bool _walking = false;
    // The patrol paths; a group takes part while its model is shown.
    std::vector<engine::Ref<WaypointGroup>> waypointGroups;
    // Where he stands once arrived.
    engine::Ref<engine::Transform> supervisorStartPosition;
    // Inside the elevator.
    engine::Ref<engine::Transform> initialPosition;
    // In front of the elevator.
    engine::Ref<engine::Transform> consumerStartPosition;
    // Shows the elevator during the arrival.
    engine::Ref<CameraController> startCamera;
    // The level start's elevator and its operator.
    engine::Ref<Elevator> elevator;
    engine::Ref<CharacterElevator> elevatorCharacter;

    // Binds ISupervisorCharacter to the visitor of the level being played,
    // unless something answers it already.
    static void BindCharacter();

    // The arrival; `withRoulette` opens the roulette page at its end.
    virtual void Setup(bool withRoulette);
    // Closes the elevator doors, opens the roulette page when asked, and
    // starts a patrol asked for meanwhile.
    void EndOfStartSequence(bool withRoulette);
    // Starts the patrol and the game music; while he is away he arrives
    // first, and while he arrives the patrol waits for the arrival's end.
    void InitWalkWaypoints();
    // The points of every open group, in list order.
    std::vector<engine::Ref<engine::Transform>> GetWaypoints() const;
    engine::Task<> WalkMyPath(float delay, engine::CancellationToken cancellationToken) override;
    // The pause at a patrol point: "working" at its start, the message
    // sound at its end unless he has been sent away meanwhile.
    engine::Task<> Martyrdom(float delay);
    // The departure back into the elevator.
    void GoBack();
    // Takes him off the floor and stops the roulette's sound.
    void EndGoBack();

    // The arrival sequence plays.
    bool arriving() const { return _arriving && _sequence.IsActive(); }
    // A patrol waits for the arrival's end.
    bool patrolPending() const { return _patrolAfterArrival; }

    void OnDestroy() override;

private:
    void StartPatrol();

    engine::Sequence _sequence;
    bool _arriving = false;
    bool _patrolAfterArrival = false;
    // Counts the departures, so a pause knows he was sent away during it.
    uint64_t _departures = 0;
};

}  // namespace game
