#pragma once
// The level's navigation mesh: built from the floors and the standing
// obstacles (walls, the barriers of the rooms still closed) when the level
// starts, and again whenever an area opens and its barrier goes.

namespace game {

// False when nothing is walkable (no mesh then; the walkers stand still).
bool BuildLevelNavigation();

}  // namespace game
