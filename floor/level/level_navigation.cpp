#include "floor/level/level_navigation.h"

#include "engine/nav/navigation.h"

namespace game {

namespace {

engine::NavMeshBuildSettings LevelSettings() {
    engine::NavMeshBuildSettings settings;
    // Fine enough for the gaps between the pads, coarse enough to build in a blink.
    settings.cellSize = 0.2f;
    settings.cellHeight = 0.1f;
    settings.agentRadius = 0.4f;
    settings.agentHeight = 1.8f;
    return settings;
}

}  // namespace

bool BuildLevelNavigation() { return engine::Navigation::Build(LevelSettings()); }

}  // namespace game
