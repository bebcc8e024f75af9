#include "flow/character_data.h"

#include <algorithm>

#include "floor/level_config.h"
#include "floor/level_manager.h"
#include "floor/physical_currency_manager.h"
#include "floor/player_manager.h"
#include "flow/game_director.h"
#include "flow/level_records.h"

namespace game {

namespace {

bool Listed(const std::vector<StorageData>& entries, CoinType coin) {
    return std::any_of(entries.begin(), entries.end(), [coin](const StorageData& e) { return e.coin == coin; });
}

}  // namespace

void CharacterData::FirstSetup(const LevelConfig& levelConfig) {
    characterInventory.clear();
    for (const ResourceConfiguration& r : levelConfig.resourceConfigs)
        characterInventory.push_back(StorageData{r.producedCoinType, 0});
}

void CharacterData::UpdateData() {
    const LevelManager* level = level_records::CurrentLevel();
    GameDirector* director = GameDirector::instance.TryGet();
    PlayerManager* player = director ? director->playerManagerMe().TryGet() : nullptr;
    const PhysicalCurrencyManager* stack = player ? player->physicalCurrencyManager.TryGet() : nullptr;
    if (!level || !stack) return;
    characterInventory.clear();
    // Two areas that make the same coin would otherwise save the carried
    // items twice, and the next start would hand them out twice.
    for (const ResourceConfiguration& r : level->levelConfig->resourceConfigs)
        if (!Listed(characterInventory, r.producedCoinType))
            characterInventory.push_back(StorageData{r.producedCoinType, stack->AmountOf(r.producedCoinType)});
    // A coin no area makes (a reward of it) is carried all the same.
    for (CoinType coin : {CoinType::IceCream, CoinType::Money, CoinType::Gems})
        if (!Listed(characterInventory, coin) && stack->AmountOf(coin) > 0)
            characterInventory.push_back(StorageData{coin, stack->AmountOf(coin)});
}

}  // namespace game
