#pragma once
// The saved state of one price tag: what is still to pay per coin of its
// price (in the price's order), whether it is paid in full, and whether it
// is shown and on sale.

#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json.h"
#include "flow/records/storage_data.h"

namespace game {
class LoadCheck;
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

    // No price, not completed, not on sale: the tag of an area past its
    // last upgrade or slot.
    bool Empty() const { return remaining.empty() && !completed && !active; }
    // Something is still to pay.
    bool Owes() const;
};
FROSTWORKS_RECORD(ConsumerData, remaining, completed, active)

namespace level_records {
// An untouched tag of that price: all still to pay, on sale as authored.
ConsumerData Fresh(const ResourcePack& price);
// The full price, not completed, on sale or not: the tag the game puts up
// after the purchase before it.
ConsumerData FullPrice(const ResourcePack& price, bool active);
}  // namespace level_records

// The load check of a price tag against the tag its place has now, untouched
// (`fresh`; nullptr when the level's configuration is missing). A damaged
// tag starts as `fresh`; an entry of a coin the price does not ask for is
// dropped; a completed tag is not on sale (it would take items again); a tag
// that asks for nothing without being completed asks its price again (it
// would complete for nothing).
void CheckTag(ConsumerData& tag, const ConsumerData* fresh, LoadCheck& check, std::string_view path);
// The same for a list of tags, entry k against `fresh[k]`; a lost list
// starts as `fresh`.
void CheckTags(std::vector<ConsumerData>& tags, const std::vector<ConsumerData>& fresh, LoadCheck& check,
               std::string_view path);

}  // namespace game
