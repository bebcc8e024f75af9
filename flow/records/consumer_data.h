#pragma once
// The saved state of one price tag: what is still to pay per coin of its
// price (in the price's order), whether it is paid in full, and whether it
// is shown and on sale.

#include <utility>
#include <vector>

#include "engine/json/json.h"
#include "flow/records/storage_data.h"

namespace game {
class ResourcePack;
}

namespace game {

struct ConsumerData {
    std::vector<StorageData> remaining;
    bool completed = false;
    bool active = false;

    ConsumerData() = default;
    ConsumerData(std::vector<StorageData> remainingAmounts, bool isCompleted, bool isActive)
        : remaining(std::move(remainingAmounts)), completed(isCompleted), active(isActive) {}
};
FROSTWORKS_RECORD(ConsumerData, remaining, completed, active)

namespace level_records {
// An untouched tag of that price: all still to pay, on sale as authored.
ConsumerData Fresh(const ResourcePack& price);
}  // namespace level_records

}  // namespace game
