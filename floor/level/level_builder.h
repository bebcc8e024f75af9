#pragma once
// Builds one level of the factory floor from its layout: floor and walls on
// the layers the player's movement and the navigation mesh read, the
// production areas with their slots, upgraders, storages and sinks, the
// area price tags with their rooms and barriers, the museum, the assistants,
// the menu zones, spawn points, focus points and waypoint groups, all wired
// into the level's LevelManager the way its set-up expects them.

#include <string_view>

#include "engine/core/transform.h"
#include "floor/level/level_layout.h"

namespace game {

class LevelConfig;
class LevelManager;

// The object layers of the floor, named once by NameFloorLayers.
constexpr int kFloorLayer = 8;
constexpr int kWorldLimitsLayer = 9;
constexpr int kPlayerLayer = 10;
constexpr int kCollectableLayer = 11;
constexpr int kGoalLayer = 12;
// The trigger pads of zones, price tags and stations: they meet the player,
// never the floor they stand on or the walls.
constexpr int kPadLayer = 13;
void NameFloorLayers();

// The level's root object is built inactive: the level start activates it.
// Throws LevelDataError naming the layout's list and index when the layout
// refers to a room, a shop upgrade or a sink it does not have.
LevelManager& BuildLevel(const LevelLayout& layout, LevelConfig& config, engine::Transform* parent = nullptr);

// The layout asset at `path` ("Scenes/1-Game") and the configuration it names,
// built; LevelDataError when either file is missing.
LevelManager& BuildLevelFromAssets(std::string_view path, engine::Transform* parent = nullptr);

}  // namespace game
