#pragma once
// The chef: summoned by his timer, he comes out through the kitchen doors
// while the start camera shows the kitchen, walks one of the open paths to
// his pot and there makes his offer zone appear; once the player has
// answered the offer he walks a path back, goes in through the doors and
// leaves the floor. Without an open path to the pot he stays in the
// kitchen and his offer stays hidden.

#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "floor/cameras/camera_controller.h"
#include "floor/characters/npc.h"
#include "floor/props/kitchen_doors.h"
#include "floor/zones/waypoint_group.h"

namespace game {

class Chef : public Npc {
public:
    // Seconds between a walk's start and the chef setting off.
    static constexpr float kWalkDelay = 1.0f;
    // How long the chef takes to turn towards a point.
    static constexpr float kTurnDuration = 0.1f;

    // A walk loop runs; cleared by GoToPot and GoToKitchen before a walk.
    bool _walking = false;
    // Alternative paths from the kitchen front to the pot, and back; a
    // group takes part while its model is shown in the level.
    std::vector<engine::Ref<WaypointGroup>> waypointsToPot;
    std::vector<engine::Ref<WaypointGroup>> waypointsToKitchen;
    engine::Ref<KitchenDoors> kitchenDoors;
    // Inside the kitchen, where he enters and leaves the floor.
    engine::Ref<engine::Transform> kitchenPoint;
    // In front of the doors.
    engine::Ref<engine::Transform> startPoint;
    // Shows the kitchen during the entrance.
    engine::Ref<CameraController> startCamera;
    // The current walk leads back to the kitchen.
    bool toKitchen = false;

    // The entrance. With no open path to the pot he does not come out.
    virtual void Setup();
    // Closes the doors and sets off to the pot.
    void EndOfStartSequence();
    // Walks one open path to the pot, a second from now.
    void GoToPot();
    // Walks one open path back, a second from now.
    void GoToKitchen();
    // A copy of the points of one open group picked by the engine's random
    // generator; empty when no group is open.
    static std::vector<engine::Ref<engine::Transform>> GetWaypoints(
        const std::vector<engine::Ref<WaypointGroup>>& waypointGroups);
    engine::Task<> WalkMyPath(float delay, engine::CancellationToken cancellationToken) override;
    // After the walk to the pot his offer zone shows; after the walk back he
    // goes in.
    void OnEndWalk();
    // The exit: to the front of the doors, in through them, gone.
    void HideInKitchen();
    // Closes the doors and takes the chef off the floor.
    void EndGoBack();

    // An entrance or exit sequence plays.
    bool scripted() const { return _sequence.IsActive(); }

    void OnDestroy() override;

private:
    // Stays in the kitchen: his offer is hidden and he is off the floor.
    void StayOut();

    engine::Sequence _sequence;
};

}  // namespace game
