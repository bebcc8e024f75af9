#pragma once
// The saved state of one production area: its upgrade level, its first
// locked slot, its output and input counts and its two price tags.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/json/json.h"
#include "flow/records/consumer_data.h"
#include "flow/records/storage_data.h"

namespace game {

struct StationData {
    int32_t level = 0;
    int32_t unlockIndex = 0;
    StorageData storage;
    std::vector<StorageData> sinks;
    ConsumerData upgraderConsumer;
    ConsumerData slotConsumer;

    StationData() = default;
    StationData(int32_t stationLevel, int32_t stationIndex, StorageData stationStorage,
                std::vector<StorageData> stationSinks, ConsumerData stationUpgraderConsumer,
                ConsumerData stationSlotConsumer)
        : level(stationLevel),
          unlockIndex(stationIndex),
          storage(stationStorage),
          sinks(std::move(stationSinks)),
          upgraderConsumer(std::move(stationUpgraderConsumer)),
          slotConsumer(std::move(stationSlotConsumer)) {}
};
FROSTWORKS_RECORD(StationData, level, unlockIndex, storage, sinks, upgraderConsumer, slotConsumer)

}  // namespace game
