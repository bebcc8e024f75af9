#pragma once
// The saved state of one price tag: what is still to pay per coin of its
// price (in the price's order), whether it is paid in full, and whether it
// is shown and on sale.

#include <utility>
#include <vector>

#include "engine/json/json.h"
#include "flow/storage_data.h"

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

}  // namespace game
