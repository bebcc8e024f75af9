#pragma once
// One production area of a level: its upgrader, its output storage, its
// input sinks and its station slots in buying order, set up from the
// area's saved record at every level start.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "flow/records/station_data.h"

namespace game {

class Consumer;
class Model;
class ResourceStation;
class Sink;
class StationUpgrader;
class StorageStation;

class ResourceArea : public engine::Behaviour {
public:
    static constexpr int32_t kStarterIceCreams = 5;

    engine::Ref<StationUpgrader> stationUpgrader;
    engine::Ref<StorageStation> producedStorage;
    // Shown once the first slot is bought; optional.
    engine::Ref<Model> tables;
    std::vector<engine::Ref<Sink>> sinks;
    std::vector<engine::Ref<ResourceStation>> resourceStations;

    void Setup(const StationData& stationData);
    // The first slot whose price tag is not complete; the slot count when all are.
    int32_t GetMaxUnlocked() const;
    // The price tag of slot `index`; nullptr when unknown.
    Consumer* SlotPriceTag(size_t index) const;
};

}  // namespace game
