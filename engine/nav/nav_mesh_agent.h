#pragma once
// A character that walks the navigation mesh by itself: given a destination
// it plans the whole path at once and walks it, frame by frame, at its speed,
// turning toward where it goes, and stops short of the end by its stopping
// distance. While it has nothing to walk (no path, or stopped) it follows its
// transform, so a tween or a script may carry it somewhere else.
//
// Paths go to the walkable point nearest the destination: a destination off
// the mesh (inside an obstacle, beyond a floor's edge, up to 10 m away) snaps
// to it, and one that cannot be reached ends at the closest reachable point.
// `destination` reads that point.
//
// Agents walk in the order they were enabled, each along its own path: they
// do not steer round one another. Nothing but the frame time enters a step,
// so the same frames give the same walk.

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/math.h"
#include "engine/nav/nav_mesh.h"

namespace engine {

class NavigationSystem;

class NavMeshAgent : public Behaviour {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    // Plans a path to `goal` at once: hasPath and remainingDistance are
    // valid on return. False when the agent is not active and enabled on a
    // mesh (logged as an error), or when no walkable point is within reach of
    // `goal`; the agent keeps what it had then.
    bool SetDestination(Vector3 goal);
    Vector3 destination() const { return target; }
    // Along the path's corners from the agent to the end; 0 without a path.
    // Once the agent has stopped for arrival it reads at most stoppingDistance.
    float remainingDistance() const { return remaining; }
    bool hasPath() const { return pathActive; }
    // Paths are planned at once, so none is ever pending.
    bool pathPending() const { return false; }
    NavMeshPathStatus pathStatus() const { return status; }
    void ResetPath();
    // Moves the agent to the walkable point nearest `position` and drops its
    // path. False when there is none within reach.
    bool Warp(Vector3 position);

    float stoppingDistance = 0.0f;
    float speed() const { return maxSpeed; }
    void SetSpeed(float value);
    // Metres per second squared, for speeding up and for braking to a stop.
    float acceleration() const { return maxAcceleration; }
    void SetAcceleration(float value);
    // Degrees per second.
    float angularSpeed() const { return turnSpeed; }
    void SetAngularSpeed(float value);

    // A stopped agent keeps its path and stands still at once; resuming walks on.
    bool isStopped() const { return stopped; }
    void SetIsStopped(bool value);
    // The agent's velocity of the last frame in world space.
    Vector3 velocity() const { return currentVelocity; }

    bool updatePosition = true;
    bool updateRotation = true;
    // The agent's shape, for the game to read: the clearance from walls and
    // obstacles is the one the mesh was built with (NavMeshBuildSettings).
    float radius = 0.5f;
    float height = 2.0f;
    // The transform stands this far above the agent's point on the mesh.
    float baseOffset = 0.0f;

    bool isOnNavMesh() const;
    // Where the agent stands on the mesh (plus baseOffset), written to the
    // transform while updatePosition is set.
    Vector3 nextPosition() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    struct State;

    // The system is going away before the agent.
    void Detach();
    // Seats the agent at the walkable point nearest its transform.
    bool Seat(NavigationSystem& system);
    bool SeatAt(NavigationSystem& system, Vector3 navPosition);
    // Re-seats after the mesh or the transform changed under the agent.
    void Refresh(NavigationSystem& system);
    // Plans from where the agent stands to the walkable point nearest `goal`.
    bool Plan(NavigationSystem& system, Vector3 goal);
    void UpdateRemaining();
    void Step(NavigationSystem& system, float deltaTime);
    void WriteTransform(float deltaTime);

    std::unique_ptr<State> state;
    Vector3 target{0.0f};
    float remaining = 0.0f;
    bool pathActive = false;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    float maxSpeed = 3.5f;
    float maxAcceleration = 8.0f;
    float turnSpeed = 120.0f;
    bool stopped = false;
    Vector3 currentVelocity{0.0f};
    float currentSpeed = 0.0f;
};

}  // namespace engine
