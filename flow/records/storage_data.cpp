/*
 * Checks one saved stack, replacing it whole when it is damaged or of the wrong coin, and
 * otherwise limiting its count.
 */
#include "flow/records/storage_data.h"

#include <string>

#include "flow/records/load_check.h"

namespace game {

void CheckPlace(StorageData& entry, const StorageData& fresh, int32_t capacity, LoadCheck& check,
                std::string_view path) {
    if (check.Damaged(path)) {
        check.SetUpAsNew(path);
        entry = fresh;
        return;
    }
    // The coin is compared before the count, since the capacity applies to this place's own coin.
    if (entry.coin != fresh.coin) {
        check.Fix(path, "holds coin type " + std::to_string(static_cast<int32_t>(entry.coin)) + ", not this place's " +
                            std::to_string(static_cast<int32_t>(fresh.coin)) + "; it starts as new");
        entry = fresh;
        return;
    }
    check.Clamp(entry.amount, 0, capacity, Member(path, "amount"));
}

}  // namespace game
