#pragma once
// The warehouse: its input that swallows every coin and one storage per coin
// type into which rewards and payouts are delivered.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class LevelConfig;
class PhysicalCurrency;
class Storage;
class UniversalSink;

class WareHouse : public engine::Behaviour {
public:
    engine::Ref<UniversalSink> resourcesInput;
    // One per coin type, in the order of the level's resourceConfigs.
    std::vector<engine::Ref<Storage>> storages;

    void Setup(const LevelConfig& levelConfig);
    // Gives the item to the first storage of its coin type. False when no
    // storage takes that coin: the item is left where it was.
    bool AddCurrency(PhysicalCurrency& item);
};

}  // namespace game
