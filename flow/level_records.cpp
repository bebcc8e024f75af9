#include "flow/level_records.h"

#include "floor/consumer.h"
#include "floor/level_manager.h"
#include "floor/resource_pack.h"
#include "flow/game_director.h"

namespace game::level_records {

const LevelManager* CurrentLevel() {
    GameDirector* director = GameDirector::instance.TryGet();
    const LevelManager* level = director ? director->currentLevel.TryGet() : nullptr;
    return level && level->levelConfig ? level : nullptr;
}

ConsumerData Fresh(const ResourcePack& price) {
    std::vector<StorageData> remaining;
    for (const CoinAmount& entry : price.coinAmounts) remaining.push_back(StorageData{entry.coinType, entry.amount});
    return ConsumerData(std::move(remaining), false, price.active);
}

ConsumerData Read(Consumer* tag, const ResourcePack& price) {
    if (!tag) return ConsumerData();
    std::vector<StorageData> remaining;
    for (const CoinAmount& entry : price.coinAmounts)
        remaining.push_back(StorageData{entry.coinType, tag->RemainingAmount(entry.coinType)});
    return ConsumerData(std::move(remaining), tag->completed, tag->active);
}

}  // namespace game::level_records
