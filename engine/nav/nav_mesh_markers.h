#pragma once
// What the navigation mesh is built from. A collider belongs to the nearest
// mark on its object or above it: under a NavMeshFloor its surfaces are
// walkable where they are flat enough, under a NavMeshObstacle its footprint
// is taken out of the floors (with the agents' radius around it). Colliders
// with no mark above them, triggers, and colliders that are disabled or on
// inactive objects are left out. The marks are read by Navigation::Build.

#include "engine/core/component.h"

namespace engine {

class NavMeshFloor : public Component {};

class NavMeshObstacle : public Component {};

}  // namespace engine
