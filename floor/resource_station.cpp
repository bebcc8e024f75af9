/*
 * Gives a station slot its cycle time, its look under buffs and its link to the next slot on sale.
 * The level is looked up afresh through the game director, so the configuration and upgrade level
 * follow the level now loaded. Unlocking a slot prices its successor. Buff starts and ends go into
 * one set, and effects and material are worked out from that set and not from the latest event.
 */
#include "floor/resource_station.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "floor/game_parameters.h"
#include "floor/level_config.h"
#include "floor/level_manager.h"
#include "floor/physical_currency_manager.h"
#include "floor/production_time.h"
#include "floor/station_upgrader.h"
#include "floor/storage_station.h"
#include "flow/consumer_data.h"
#include "flow/game_director.h"
#include "flow/game_info_manager.h"

namespace game {

namespace {

// Gives nullptr both when there is no director and when its level reference is empty, so callers
// have one pointer to test.
LevelManager* CurrentLevel() {
    auto director = GameDirector::instance;
    return director ? director->currentLevel.TryGet() : nullptr;
}

}  // namespace

ResourceStation::ResourceStation() { startStatus = StartStatus::startDisabled; }

const ResourceConfiguration& ResourceStation::Configuration() const {
    LevelManager* level = CurrentLevel();
    const ResourceConfiguration* config =
        level && level->levelConfig ? level->levelConfig->GetResourceConfig(producedCoinType) : nullptr;
    // A returned reference cannot express absence, so a missing level, a missing level
    // configuration and a missing entry for the coin all end in this exception.
    if (!config)
        throw std::logic_error("The level has no configuration for coin " +
                               std::to_string(static_cast<int32_t>(producedCoinType)) + ".");
    return *config;
}

int32_t ResourceStation::UpgradeLevel() const {
    LevelManager* level = CurrentLevel();
    StationUpgrader* upgrader = level ? level->GetStationUpgrader(producedCoinType) : nullptr;
    // A coin without an upgrader counts as level 0, so time queries still work.
    return upgrader ? upgrader->currentLevel : 0;
}

float ResourceStation::baseProductionTime() const { return Configuration().productionTime; }

float ResourceStation::upgradedProductionTime() const {
    return UpgradedProductionTime(Configuration(), UpgradeLevel());
}

float ResourceStation::productionTime() const {
    return ProductionTime(Configuration(), UpgradeLevel(), producedCoinType, ProductionBuffs::Current(),
                          GameInfoManager::Parameters());
}

void ResourceStation::OnUnlock() {
    LevelManager* level = CurrentLevel();
    const ResourceConfiguration* config =
        level && level->levelConfig ? level->levelConfig->GetResourceConfig(producedCoinType) : nullptr;
    // With three price entries, unlocking index 1 gives next = 2 and entry 2 prices the tag;
    // unlocking index 2 gives 3, which is past the end, and no further tag is set up.
    const size_t next = static_cast<size_t>(index) + 1;
    if (config && next < config->nextStationsCost.size() && !nextUnlocks.empty() && nextUnlocks[0]) {
        std::vector<StorageData> price;
        for (const CoinAmount& entry : config->nextStationsCost[next].coinAmounts)
            price.emplace_back(entry.coinType, entry.amount);
        nextUnlocks[0]->Setup(ConsumerData(std::move(price), false, true), index + 1, index + 1);
    }
    // The effect depends on the station being active, while the tag above is set up either way.
    if (active && unlockVFX) unlockVFX->Play();
    if (producedCoinType == CoinType::Money && index == 1 && showRateUsWithDelay) showRateUsWithDelay(kRateUsDelay);
}

engine::Ref<engine::Material> ResourceStation::BuffMaterial() const {
    const GameParameters& p = GameInfoManager::Parameters();
    // The order of the tests is the precedence: with both buffs in force the frozen material wins,
    // and once FrozenBurst leaves the set the same call falls through to the buff material.
    if (buffs.count(Structs::BuffType::FrozenBurst)) return p.charactersFrozenMaterial;
    if (buffs.count(Structs::BuffType::Tovibonus)) return p.charactersBuffMaterial;
    return p.charactersDefaultMaterial;
}

void ResourceStation::ApplyBuffLook(Structs::BuffType buff, bool buffActive, const BuffLook& look) {
    if (!active) return;
    // While the chef cooks for another coin this station takes no new buff;
    // an end always applies, or a burst that began before the chef started
    // would never leave this station.
    if (buffActive && ProductionBuffs::Current().ChefCooksForOther(producedCoinType)) return;
    // A set holds a buff once however often its start arrives, so a single end removes it, and an
    // end without a start changes nothing.
    if (buffActive) buffs.insert(buff);
    else buffs.erase(buff);

    auto show = [](engine::ParticleSystem* effect, bool on) {
        if (!effect) return;
        if (on) effect->Play();
        else effect->Stop();
    };
    // All three effects are set from the set's contents, so this must come after the insert or
    // erase above.
    show(look.speedBurst, buffs.count(Structs::BuffType::SpeedBurst) > 0);
    show(look.frozen, buffs.count(Structs::BuffType::FrozenBurst) > 0);
    show(look.dish, buffs.count(Structs::BuffType::Tovibonus) > 0);
    // A speed burst changes no material.
    if (buff == Structs::BuffType::SpeedBurst) return;
    // Chosen from what remains in force: if FrozenBurst ends while Tovibonus lasts, the result is
    // charactersBuffMaterial and not the default.
    const engine::Ref<engine::Material> material = BuffMaterial();
    if (look.figure) look.figure->SetSharedMaterial(material);
    if (look.body) look.body->SetSharedMaterial(material);
}

void ResourceStation::ShowWorking(engine::Animator* animator, engine::ParticleSystem* effect, bool working) {
    if (animator) animator->SetBool(Working, working);
    if (!effect) return;
    if (working) effect->Play();
    else effect->Stop();
}

// Uses >= so that a storage holding more than its capacity, say 12 items with room for 10, also
// counts as full. The storage must have its currency manager set, since it is dereferenced without
// a test.
bool ResourceStation::Full(const StorageStation& storage) {
    return storage.physicalCurrencyManager->Count() >= storage.maxCapacity;
}

}  // namespace game
