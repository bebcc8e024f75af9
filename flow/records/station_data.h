#pragma once
// The saved state of one production area: its upgrade level, its first
// locked slot, its output and input counts and its two price tags.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json.h"
#include "flow/records/consumer_data.h"
#include "flow/records/storage_data.h"

namespace game {

class LoadCheck;
struct ResourceConfiguration;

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

namespace level_records {
// The tags an area has up at an upgrade level and a first locked slot, as
// the game puts them up: the first ones as authored, a later one at its full
// price right after the purchase before it (a slot's on sale at once, an
// upgrade's after a pause); empty past the last row or slot.
ConsumerData UpgradeTagAt(const ResourceConfiguration& r, int32_t level);
ConsumerData SlotTagAt(const ResourceConfiguration& r, int32_t unlockIndex);
// The area untouched: level 0, no slot bought, empty output and inputs.
StationData FreshStation(const ResourceConfiguration& r);
// How many items the area's output and inputs hold at that upgrade level.
int32_t StorageCapacity(const ResourceConfiguration& r, int32_t level);
}  // namespace level_records

// The load check of an area's record against its configuration row
// (nullptr when the level's configuration is missing): the level and the
// slot index within the tables, the output and inputs of the area's own
// coins within the capacity of its row, one input per consumed coin, and
// the two tags those the area has up at that level and slot. A completed
// tag counts its purchase: the area moves on to the next level or slot.
void CheckStation(StationData& station, const ResourceConfiguration* r, LoadCheck& check, std::string_view path);

}  // namespace game
