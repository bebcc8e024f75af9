#pragma once
// The root of a level: its configuration and its production areas; here
// what the zones and upgraders ask of it.

#include <vector>

#include "core/coin_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class LevelConfig;
class ResourceArea;
class StationUpgrader;
class WareHouse;

class LevelManager : public engine::Behaviour {
public:
    engine::Ref<LevelConfig> levelConfig;
    std::vector<engine::Ref<ResourceArea>> resourceAreas;
    engine::Ref<WareHouse> warehouse;

    // The upgrader of the first area whose output storage holds `coin`;
    // nullptr when no area produces it.
    StationUpgrader* GetStationUpgrader(CoinType coin) const;
};

}  // namespace game
