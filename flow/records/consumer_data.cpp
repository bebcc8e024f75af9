/*
 * Turns a price into a price tag and repairs loaded tags against the untouched tag of the same
 * place. The check first cleans the entries, then compares completed, active and what is owed,
 * because dropping or clamping entries can change whether the tag still owes anything.
 */
#include "flow/records/consumer_data.h"

#include <algorithm>
#include <string>

#include "floor/economy/resource_pack.h"
#include "flow/records/load_check.h"

namespace game {

bool ConsumerData::Owes() const {
    return std::any_of(remaining.begin(), remaining.end(), [](const StorageData& e) { return e.amount > 0; });
}

namespace level_records {

ConsumerData FullPrice(const ResourcePack& price, bool active) {
    std::vector<StorageData> remaining;
    for (const CoinAmount& entry : price.coinAmounts) remaining.push_back(StorageData{entry.coinType, entry.amount});
    return ConsumerData(std::move(remaining), false, active);
}

ConsumerData Fresh(const ResourcePack& price) { return FullPrice(price, price.active); }

}  // namespace level_records

void CheckTag(ConsumerData& tag, const ConsumerData* fresh, LoadCheck& check, std::string_view path) {
    // One damaged field replaces the whole tag, since the amounts, completed and active only make
    // sense together. Without a configuration to compare with, the tag becomes empty.
    if (check.Damaged(path)) {
        check.SetUpAsNew(path);
        tag = fresh ? *fresh : ConsumerData();
        return;
    }
    const std::string remainingPath = Member(path, "remaining");
    std::vector<StorageData> kept;
    for (size_t j = 0; j < tag.remaining.size(); ++j) {
        StorageData entry = tag.remaining[j];
        const std::string at = Indexed(remainingPath, j);
        const std::string coin = std::to_string(static_cast<int32_t>(entry.coin));
        if (!ValidCoin(entry.coin)) {
            check.Fix(at, "has coin type " + coin + "; dropped");
            continue;
        }
        // Without `fresh` the price is unknown, so an entry of any valid coin stays.
        if (fresh && std::none_of(fresh->remaining.begin(), fresh->remaining.end(),
                                  [&entry](const StorageData& e) { return e.coin == entry.coin; })) {
            check.Fix(at, "asks for coin type " + coin + ", which the price does not; dropped");
            continue;
        }
        check.Clamp(entry.amount, 0, LoadCheck::kMaxSavedAmount, Member(at, "amount"));
        kept.push_back(entry);
    }
    tag.remaining = std::move(kept);
    // Completed wins over active, so what the player has paid for is kept.
    if (tag.completed && tag.active) {
        check.Reconcile(path, "is completed and still on sale; it is off sale");
        tag.active = false;
    }
    // A single entry saved as -5 was clamped to 0 above, so an uncompleted tag with a price of 50
    // would owe nothing; it goes back to owing 50. Where `fresh` owes nothing either, as with an
    // empty tag past the last upgrade, the tag is left alone.
    if (!tag.completed && !tag.Owes() && fresh && fresh->Owes()) {
        check.Reconcile(path, "asks for nothing without being completed; it asks its price again");
        tag = *fresh;
    }
}

void CheckTags(std::vector<ConsumerData>& tags, const std::vector<ConsumerData>& fresh, LoadCheck& check,
               std::string_view path) {
    if (check.Lost(path)) {
        check.SetUpAsNew(path);
        tags = fresh;
        return;
    }
    // Tags beyond the end of `fresh` are checked without a price; the list's length is not changed
    // here.
    for (size_t k = 0; k < tags.size(); ++k) CheckTag(tags[k], k < fresh.size() ? &fresh[k] : nullptr, check, Indexed(path, k));
}

}  // namespace game
