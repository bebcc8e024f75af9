/*
 * Moves a character along a Detour path corridor, which holds both the agent's point on the mesh
 * and the polygons ahead of it. Refresh ties the corridor to the current mesh and transform, Plan
 * fills it towards a goal, and UpdateRemaining reads corners and distance out of it. Step runs
 * each frame, advances the corridor and hands the result to WriteTransform. Plan and
 * UpdateRemaining dereference the system's mesh, so they need a seated agent.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/nav/nav_mesh_impl.h"
#include "engine/nav/navigation.h"

namespace engine {

namespace {

// An agent this close to where it should stop has arrived: float error in
// the path's length must not keep a waiting walk from seeing its arrival.
constexpr float kArrivalTolerance = 1e-3f;

// The negated comparison also refuses NaN, and the second test catches infinity; zero passes.
void RequireNonNegative(float value, const char* name) {
    if (!(value >= 0.0f) || !std::isfinite(value))
        throw std::invalid_argument(std::string("NavMeshAgent ") + name + " must not be negative, not " +
                                    std::to_string(value));
}

}  // namespace

// Polygon references only mean something to the mesh they came from, so meshVersion records which
// one the seat was taken on.
struct NavMeshAgent::State {
    dtPathCorridor corridor;
    NavigationSystem* registeredWith = nullptr;
    uint64_t meshVersion = 0;
    bool seated = false;
    // Where the agent last put (or found) its transform; any other position
    // means something else moved it.
    Vector3 lastWritten{0.0f};
    std::vector<dtPolyRef> polygons;
    std::vector<float> cornerVerts = std::vector<float>(kMaxCorners * 3);
    std::vector<unsigned char> cornerFlags = std::vector<unsigned char>(kMaxCorners);
    std::vector<dtPolyRef> cornerPolys = std::vector<dtPolyRef>(kMaxCorners);
    int cornerCount = 0;

    State() { corridor.init(kMaxPathPolygons); }
    Vector3 position() const { return ToVector(corridor.getPos()); }
    Vector3 Corner(int i) const { return ToVector(&cornerVerts[i * 3]); }
};

NavMeshAgent::NavMeshAgent() : state(std::make_unique<State>()) {}

NavMeshAgent::~NavMeshAgent() {
    if (state->registeredWith) state->registeredWith->Remove(*this);
}

// Called from the system's destructor. Clearing registeredWith keeps the agent's own destructor
// from calling Remove on a system that is gone.
void NavMeshAgent::Detach() {
    state->registeredWith = nullptr;
    state->seated = false;
}

void NavMeshAgent::SetSpeed(float value) {
    RequireNonNegative(value, "speed");
    maxSpeed = value;
}
void NavMeshAgent::SetAcceleration(float value) {
    RequireNonNegative(value, "acceleration");
    maxAcceleration = value;
}
void NavMeshAgent::SetAngularSpeed(float value) {
    RequireNonNegative(value, "angularSpeed");
    turnSpeed = value;
}

// The corridor and pathActive stay as they are, so resuming continues the same path with the speed
// building up from zero.
void NavMeshAgent::SetIsStopped(bool value) {
    stopped = value;
    if (stopped) {
        currentVelocity = Vector3Zero();
        currentSpeed = 0.0f;
    }
}

bool NavMeshAgent::isOnNavMesh() const {
    const NavigationSystem* system = state->registeredWith;
    return system && system->mesh() && state->seated && state->meshVersion == system->meshVersion();
}

Vector3 NavMeshAgent::nextPosition() const {
    if (!state->seated) return transform().position();
    return state->position() + Vector3(0.0f, baseOffset, 0.0f);
}

void NavMeshAgent::OnEnable() {
    NavigationSystem& system = Engine::Current().System<NavigationSystem>();
    system.Add(*this);
    state->registeredWith = &system;
    Seat(system);
}

void NavMeshAgent::OnDisable() {
    ResetPath();
    if (state->registeredWith) state->registeredWith->Remove(*this);
    state->registeredWith = nullptr;
    state->seated = false;
}

bool NavMeshAgent::Seat(NavigationSystem& system) {
    return SeatAt(system, transform().position() - Vector3(0.0f, baseOffset, 0.0f));
}

bool NavMeshAgent::SeatAt(NavigationSystem& system, Vector3 navPosition) {
    state->seated = false;
    state->meshVersion = system.meshVersion();
    state->lastWritten = transform().position();
    const NavMesh* mesh = system.mesh();
    if (!mesh) return false;
    Vector3 onMesh;
    const dtPolyRef ref = mesh->impl().Nearest(navPosition, kPlacementReach, onMesh);
    if (!ref) return false;
    state->corridor.reset(ref, Ptr(onMesh));
    state->seated = true;
    return true;
}

void NavMeshAgent::Refresh(NavigationSystem& system) {
    const bool meshChanged = state->meshVersion != system.meshVersion();
    // The comparison is exact, so even a tiny move from outside re-seats the agent. With
    // updatePosition off the transform's position is ignored here.
    const bool moved = updatePosition && transform().position() != state->lastWritten;
    if (state->seated && !meshChanged && !moved) return;
    // Off the mesh, a new mesh, or carried by someone else: stand where the
    // transform is now and walk on from there.
    if (!Seat(system)) {
        // pathActive and target survive a failed seat, so the walk is planned again once the agent
        // finds the mesh.
        currentVelocity = Vector3Zero();
        return;
    }
    if (pathActive && !Plan(system, target)) ResetPath();
}

// The corridor, target and status change only after both searches have succeeded, so a false
// return leaves the old path in place. currentSpeed is not reset: a new goal in mid-walk carries
// the speed over.
bool NavMeshAgent::Plan(NavigationSystem& system, Vector3 goal) {
    const NavMesh::Impl& mesh = system.mesh()->impl();
    Vector3 end;
    const dtPolyRef endRef = mesh.Nearest(goal, kDestinationReach, end);
    if (!endRef) return false;
    const Vector3 start = state->position();
    const NavMeshPathStatus found = mesh.FindCorridor(state->corridor.getFirstPoly(), start, endRef, end, state->polygons);
    if (found == NavMeshPathStatus::Invalid) return false;
    state->corridor.setCorridor(Ptr(end), state->polygons.data(), static_cast<int>(state->polygons.size()));
    target = end;
    status = found;
    pathActive = true;
    UpdateRemaining();
    return true;
}

// Adds up the legs from the agent through the corners: from (0,0,0) by (3,0,0) to (3,0,4) gives 3
// + 4 = 7. Step calls it before the move to get its corners, and again after it so that remaining
// matches the new position.
void NavMeshAgent::UpdateRemaining() {
    const NavMesh::Impl& mesh = state->registeredWith->mesh()->impl();
    state->cornerCount =
        state->corridor.findCorners(state->cornerVerts.data(), state->cornerFlags.data(), state->cornerPolys.data(),
                                    kMaxCorners, mesh.query, &mesh.filter);
    float length = 0.0f;
    Vector3 from = state->position();
    for (int i = 0; i < state->cornerCount; ++i) {
        length += Distance(from, state->Corner(i));
        from = state->Corner(i);
    }
    // A path with more corners than are read at a time: the rest as the crow flies.
    if (state->cornerCount == kMaxCorners && !(state->cornerFlags[kMaxCorners - 1] & DT_STRAIGHTPATH_END))
        length += Distance(from, target);
    remaining = length;
    // Lets a caller's test of remaining against stoppingDistance succeed on arrival: with a
    // stopping distance of 1, a length of 1.0005 reads 1, while 0.6 stays 0.6.
    if (remaining - stoppingDistance <= kArrivalTolerance) remaining = std::min(remaining, stoppingDistance);
}

bool NavMeshAgent::SetDestination(Vector3 goal) {
    NavigationSystem* system = state->registeredWith;
    if (!system || !isActiveAndEnabled()) {
        Log::Error("SetDestination needs an active and enabled agent (" + gameObject().name() + ").");
        return false;
    }
    // Plan starts from the corridor's position, so a transform moved since the last step has to be
    // picked up first.
    Refresh(*system);
    if (!isOnNavMesh()) {
        Log::Error("SetDestination needs an agent that stands on a navigation mesh (" + gameObject().name() + ").");
        return false;
    }
    return Plan(*system, goal);
}

// Keeps the seat: the corridor shrinks to the polygon the agent stands on. target is left alone,
// so destination() still reads the last end point.
void NavMeshAgent::ResetPath() {
    pathActive = false;
    status = NavMeshPathStatus::Invalid;
    remaining = 0.0f;
    currentVelocity = Vector3Zero();
    currentSpeed = 0.0f;
    if (state->seated) state->corridor.reset(state->corridor.getFirstPoly(), state->corridor.getPos());
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavigationSystem* system = state->registeredWith;
    if (!system) system = Engine::Current().FindSystem<NavigationSystem>();
    if (!system || !system->mesh()) return false;
    Vector3 onMesh;
    if (!system->mesh()->impl().Nearest(position, kPlacementReach, onMesh)) return false;
    ResetPath();
    // With updatePosition off the transform stays behind, which is why the new seat is taken at
    // onMesh and not through Seat.
    if (updatePosition) transform().SetPosition(onMesh + Vector3(0.0f, baseOffset, 0.0f));
    // An inactive agent seats itself from its transform when it joins.
    if (state->registeredWith) SeatAt(*system, onMesh);
    return true;
}

void NavMeshAgent::Step(NavigationSystem& system, float deltaTime) {
    Refresh(system);
    if (!state->seated || !pathActive || stopped || !(deltaTime > 0.0f)) {
        currentVelocity = Vector3Zero();
        return;
    }
    UpdateRemaining();
    const float toStop = remaining - stoppingDistance;
    if (toStop <= kArrivalTolerance) {
        currentVelocity = Vector3Zero();
        currentSpeed = 0.0f;
        return;
    }
    // Brake so as to come to rest at the stopping distance: the speed from
    // which the acceleration stops the agent in exactly what is left.
    const float brake = std::sqrt(2.0f * maxAcceleration * toStop);
    // With an acceleration of 8, 1 m left allows sqrt(16) = 4 m/s, so a limit of 3.5 still rules;
    // 0.25 m left allows 2 m/s. A frame of 0.02 s changes the speed by at most 0.16.
    currentSpeed = MoveTowards(currentSpeed, std::min(maxSpeed, brake), maxAcceleration * deltaTime);
    // Capped at toStop so that a long frame cannot ask for more than the distance left.
    float budget = std::min(currentSpeed * deltaTime, toStop);

    const NavMesh::Impl& mesh = system.mesh()->impl();
    const Vector3 start = state->position();
    // Along the corners one leg at a time, so that a step past a corner
    // turns at it instead of cutting across.
    for (int i = 0; i < state->cornerCount && budget > 0.0f; ++i) {
        const Vector3 from = state->position();
        const Vector3 corner = state->Corner(i);
        const float leg = Distance(from, corner);
        // A leg of zero length takes the first branch, which avoids dividing by zero. A budget of
        // 0.5 over legs of 0.3 and 2 reaches the first corner and then goes a tenth of the way
        // along the second.
        const Vector3 to = budget >= leg ? corner : from + (corner - from) * (budget / leg);
        state->corridor.movePosition(Ptr(to), mesh.query, &mesh.filter);
        budget -= std::min(leg, budget);
    }
    // Measured from the change of position on the mesh, so it can differ from currentSpeed where
    // the mesh holds the move back.
    currentVelocity = (state->position() - start) / deltaTime;
    UpdateRemaining();
    WriteTransform(deltaTime);
}

void NavMeshAgent::WriteTransform(float deltaTime) {
    Transform& t = transform();
    if (updatePosition) {
        t.SetPosition(state->position() + Vector3(0.0f, baseOffset, 0.0f));
        // Read back from the transform, since any rounding on the way would look to Refresh like a
        // move by something else.
        state->lastWritten = t.position();
    }
    const Vector3 heading(currentVelocity.x, 0.0f, currentVelocity.z);
    // Without horizontal movement there is no direction to face, so the rotation stays. At 120
    // degrees per second a 0.02 s frame turns at most 2.4 degrees.
    if (updateRotation && Magnitude(heading) > kNormalizeEpsilon)
        t.SetRotation(RotateTowards(t.rotation(), LookRotation(heading), turnSpeed * deltaTime));
}

}  // namespace engine
