#pragma once
// One production area of a level: its upgrader and its output storage, as
// the zones look them up by coin type.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class StationUpgrader;
class StorageStation;

class ResourceArea : public engine::Behaviour {
public:
    engine::Ref<StationUpgrader> stationUpgrader;
    engine::Ref<StorageStation> producedStorage;
};

}  // namespace game
