/*
 * Derives an area's untouched record, tags and capacity from its configuration row, and holds a
 * loaded record against them. The check first brings both indexes into range, then settles the
 * tags, which can move an index on, and last limits the stacks to the capacity of the resulting
 * level. Later steps read what earlier ones settled, so the order matters. Repairs are made in
 * place and reported to the LoadCheck.
 */
#include "flow/records/station_data.h"

#include <algorithm>
#include <string>

#include "floor/economy/level_config.h"
#include "floor/economy/tuning_holder.h"
#include "flow/records/load_check.h"

namespace game {

namespace level_records {

ConsumerData UpgradeTagAt(const ResourceConfiguration& r, int32_t level) {
    if (level < 0 || static_cast<size_t>(level) >= r.upgrades.size()) return ConsumerData();
    const ResourcePack& price = r.upgrades[static_cast<size_t>(level)].upgradeCost;
    return level == 0 ? Fresh(price) : FullPrice(price, false);
}

ConsumerData SlotTagAt(const ResourceConfiguration& r, int32_t unlockIndex) {
    if (unlockIndex < 0 || static_cast<size_t>(unlockIndex) >= r.nextStationsCost.size()) return ConsumerData();
    const ResourcePack& price = r.nextStationsCost[static_cast<size_t>(unlockIndex)];
    return unlockIndex == 0 ? Fresh(price) : FullPrice(price, true);
}

StationData FreshStation(const ResourceConfiguration& r) {
    std::vector<StorageData> sinks;
    for (CoinType coin : r.consumedCoinTypes) sinks.push_back(StorageData{coin, 0});
    return StationData(0, 0, StorageData{r.producedCoinType, 0}, std::move(sinks), UpgradeTagAt(r, 0), SlotTagAt(r, 0));
}

int32_t StorageCapacity(const ResourceConfiguration& r, int32_t level) {
    // Stations that stack without limit hold what the save allows at all.
    if (TuningHolder::Parameters().infiniteStackingOnStations) return LoadCheck::kMaxSavedAmount;
    const UpgradeStation* row = r.UpgradeRow(level);
    // The larger of the area's base amount and the level's row counts, so a row can raise the
    // capacity but not lower it: base 10 with a row of 25 gives 25, with a row of 5 or no row it
    // gives 10.
    return std::clamp(std::max(r.storageAmount, row ? row->storageAmount : 0), 0, LoadCheck::kMaxSavedAmount);
}

}  // namespace level_records

namespace {

using level_records::SlotTagAt;
using level_records::UpgradeTagAt;

// One of the area's two tags against the one it has up at `index` (its
// level or its first locked slot) of a table of `rows`; a completed one
// moves the index on, since the purchase it stands for was made.
void CheckAreaTag(ConsumerData& tag, int32_t& index, int32_t rows, const ResourceConfiguration& r,
                  ConsumerData (*tagAt)(const ResourceConfiguration&, int32_t), LoadCheck& check,
                  std::string_view path, std::string_view indexName) {
    // An index equal to the table's length means everything is bought, so the one valid tag here
    // is the empty one.
    if (index >= rows) {
        if (check.Damaged(path)) {
            check.SetUpAsNew(path);
            tag = ConsumerData();
        } else if (!tag.Empty()) {
            check.Reconcile(path, "is up although the area is past its last " + std::string(indexName) + "; it is empty");
            tag = ConsumerData();
        }
        return;
    }
    // The index is below the table's length here, and the caller has already clamped it to zero or
    // more, so the expected tag comes from a real row.
    const ConsumerData now = tagAt(r, index);
    CheckTag(tag, &now, check, path);
    if (!tag.completed) return;
    check.Reconcile(path, "is completed, so " + std::string(indexName) + " " + std::to_string(index) +
                        " was bought; the area moves on to the next");
    // With 3 rows and a completed tag at index 2, the index becomes 3 and the new tag is empty.
    // The index must move before the tag is fetched, or the bought tag would go up again.
    ++index;
    tag = tagAt(r, index);
}

}  // namespace

void CheckStation(StationData& s, const ResourceConfiguration* r, LoadCheck& check, std::string_view path) {
    // A lost record is replaced whole, and the return skips the field checks below.
    if (check.Lost(path)) {
        check.SetUpAsNew(path);
        s = r ? level_records::FreshStation(*r) : StationData();
        return;
    }
    // Without a configuration the table lengths are unknown, so the indexes are limited just by
    // the largest amount a save may hold.
    const int32_t rows = r ? static_cast<int32_t>(r->upgrades.size()) : LoadCheck::kMaxSavedAmount;
    const int32_t slots = r ? static_cast<int32_t>(r->nextStationsCost.size()) : LoadCheck::kMaxSavedAmount;
    for (auto [index, name, count] : {std::tuple{&s.level, "level", rows}, std::tuple{&s.unlockIndex, "unlockIndex", slots}}) {
        const std::string at = Member(path, name);
        if (check.Damaged(at)) {
            check.SetUpAsNew(at);
            *index = 0;
        }
        // A level may equal the table's length (all bought), a slot index
        // the number of slots (all unlocked).
        check.Clamp(*index, 0, count, at);
    }

    if (!r) {
        // Without its configuration the level can't be played; what the
        // record holds only has to be usable.
        if (!ValidCoin(s.storage.coin) || check.Damaged(Member(path, "storage"))) {
            check.SetUpAsNew(Member(path, "storage"));
            s.storage = StorageData{};
        }
        check.Clamp(s.storage.amount, 0, LoadCheck::kMaxSavedAmount, Member(path, "storage.amount"));
        std::vector<StorageData> sinks;
        // Usable entries are copied to a new list rather than erased in place, so that j still
        // matches the position under which damage was recorded.
        for (size_t j = 0; j < s.sinks.size(); ++j) {
            const std::string at = Indexed(Member(path, "sinks"), j);
            if (ValidCoin(s.sinks[j].coin) && !check.Damaged(at)) sinks.push_back(s.sinks[j]);
            else check.Fix(at, "is unusable; dropped");
        }
        s.sinks = std::move(sinks);
        CheckTag(s.upgraderConsumer, nullptr, check, Member(path, "upgraderConsumer"));
        CheckTag(s.slotConsumer, nullptr, check, Member(path, "slotConsumer"));
        return;
    }

    CheckAreaTag(s.upgraderConsumer, s.level, rows, *r, &UpgradeTagAt, check, Member(path, "upgraderConsumer"),
                 "upgrade level");
    CheckAreaTag(s.slotConsumer, s.unlockIndex, slots, *r, &SlotTagAt, check, Member(path, "slotConsumer"), "slot");

    // Taken after the tags are settled, because a completed upgrade tag has just raised the level.
    // The capacity of the old level could cut off items that the new one has room for.
    const int32_t capacity = level_records::StorageCapacity(*r, s.level);
    CheckPlace(s.storage, StorageData{r->producedCoinType, 0}, capacity, check, Member(path, "storage"));

    const std::string sinksPath = Member(path, "sinks");
    const size_t inputs = r->consumedCoinTypes.size();
    if (check.Lost(sinksPath)) {
        check.SetUpAsNew(sinksPath);
        s.sinks = level_records::FreshStation(*r).sinks;
    } else if (s.sinks.size() != inputs) {
        // The level's set-up needs one entry per input; an input without
        // one would stop the start.
        check.Fix(sinksPath, "holds " + std::to_string(s.sinks.size()) + " entries for the area's " +
                                 std::to_string(inputs) + " inputs; the missing ones start as new");
        // Surplus entries are cut from the end and missing ones added empty: 3 saved for 2 inputs
        // keeps the first 2, and 1 saved for 2 gains the second input's coin with amount 0.
        s.sinks.resize(std::min(s.sinks.size(), inputs));
        for (size_t j = s.sinks.size(); j < inputs; ++j) s.sinks.push_back(StorageData{r->consumedCoinTypes[j], 0});
    }
    // By now the list has exactly one entry per input, so one index serves both lists.
    for (size_t j = 0; j < inputs; ++j)
        CheckPlace(s.sinks[j], StorageData{r->consumedCoinTypes[j], 0}, capacity, check, Indexed(sinksPath, j));
}

}  // namespace game
