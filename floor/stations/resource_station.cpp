/*
 * Holds what producing and transforming stations share: cycle time, the unlock chain and the buff
 * look. The level is found from the station itself, and the tuning values come from TuningHolder.
 * Time queries combine configuration, upgrade level and current buffs when called and store no
 * result. Buff changes pass through one set, which then decides the effects and the material
 * together.
 */
#include "floor/stations/resource_station.h"

#include "core/bound.h"
#include "floor/level/panel_requests.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "floor/economy/game_parameters.h"
#include "floor/economy/level_config.h"
#include "floor/economy/tuning_holder.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/level/level_director.h"
#include "floor/level/level_manager.h"
#include "floor/stations/production_time.h"
#include "floor/stations/station_upgrader.h"
#include "floor/stations/storage_station.h"
#include "flow/records/consumer_data.h"
#include "flow/records/station_data.h"

namespace game {

ResourceStation::ResourceStation() { startStatus = StartStatus::startDisabled; }

const ResourceConfiguration& ResourceStation::Configuration() const {
    LevelManager* level = LevelManager::Of(*this);
    const ResourceConfiguration* config =
        level && level->levelConfig ? level->levelConfig->GetResourceConfig(producedCoinType) : nullptr;
    // Callers get a reference and cannot test for absence, so no level, no level configuration and
    // no entry for this coin are all reported here, with the coin's number in the message.
    if (!config)
        throw std::logic_error("The level has no configuration for coin " +
                               std::to_string(static_cast<int32_t>(producedCoinType)) + ".");
    return *config;
}

int32_t ResourceStation::UpgradeLevel() const {
    LevelManager* level = LevelManager::Of(*this);
    StationUpgrader* upgrader = level ? level->GetStationUpgrader(producedCoinType) : nullptr;
    // Without a level or an upgrader the station counts as not upgraded, which selects the first
    // upgrade row.
    return upgrader ? upgrader->currentLevel : 0;
}

float ResourceStation::baseProductionTime() const { return Configuration().productionTime; }

float ResourceStation::upgradedProductionTime() const {
    return UpgradedProductionTime(Configuration(), UpgradeLevel());
}

// A buff or upgrade that changes during a cycle shows up at the next call, so code that needs one
// steady value must keep its own copy.
float ResourceStation::productionTime() const {
    return ProductionTime(Configuration(), UpgradeLevel(), producedCoinType, ProductionBuffs::Current(),
                          TuningHolder::Parameters());
}

void ResourceStation::OnUnlock() {
    LevelManager* level = LevelManager::Of(*this);
    const ResourceConfiguration* config =
        level && level->levelConfig ? level->levelConfig->GetResourceConfig(producedCoinType) : nullptr;
    const size_t next = static_cast<size_t>(index) + 1;
    // The bound check protects the price lookup below: with four entries, unlocking index 2 prices
    // slot 3, while unlocking index 3 gives next = 4 and sets up nothing.
    if (config && next < config->nextStationsCost.size() && !nextUnlocks.empty() && nextUnlocks[0]) {
        nextUnlocks[0]->Setup(level_records::SlotTagAt(*config, index + 1), index + 1, index + 1);
    }
    if (active && unlockVFX) unlockVFX->Play();
    // Tied to the Money slot with index 1; when nothing is bound to answer the request, it is
    // skipped.
    if (producedCoinType == CoinType::Money && index == 1)
        if (IRateUsRequest* rateUs = FindBound<IRateUsRequest>()) rateUs->ShowRateUsWithDelay(kRateUsDelay);
}

engine::Ref<engine::Material> ResourceStation::BuffMaterial() const {
    const GameParameters& p = TuningHolder::Parameters();
    // FrozenBurst is tested first and so hides Tovibonus while both last. SpeedBurst is not
    // tested, so alone it gives the default material.
    if (buffs.count(Structs::BuffType::FrozenBurst)) return p.charactersFrozenMaterial;
    if (buffs.count(Structs::BuffType::Tovibonus)) return p.charactersBuffMaterial;
    return p.charactersDefaultMaterial;
}

void ResourceStation::ApplyBuffLook(Structs::BuffType buff, bool buffActive, const BuffLook& look) {
    // An inactive station leaves both its set and its look as they are.
    if (!active) return;
    // While the chef cooks for another coin this station takes no new buff;
    // an end always applies, or a burst that began before the chef started
    // would never leave this station.
    if (buffActive && ProductionBuffs::Current().ChefCooksForOther(producedCoinType)) return;
    // Starts and ends are not counted: two starts of one buff are undone by one end, and erasing
    // an absent buff does nothing.
    if (buffActive) buffs.insert(buff);
    else buffs.erase(buff);

    auto show = [](engine::ParticleSystem* effect, bool on) {
        if (!effect) return;
        if (on) effect->Play();
        else effect->Stop();
    };
    // Each effect follows the set and not the event, so ending one buff leaves the effects of the
    // others playing.
    show(look.speedBurst, buffs.count(Structs::BuffType::SpeedBurst) > 0);
    show(look.frozen, buffs.count(Structs::BuffType::FrozenBurst) > 0);
    show(look.dish, buffs.count(Structs::BuffType::Tovibonus) > 0);
    // A speed burst changes no material.
    if (buff == Structs::BuffType::SpeedBurst) return;
    // Must follow the update of the set: when Tovibonus ends during a FrozenBurst, the frozen
    // material is applied again and the default is not.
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

// A storage above its capacity is full too, hence >= and not ==. At 10 of 10 a station must wait;
// at 9 of 10 there is room for one delivery. The currency manager must be set.
bool ResourceStation::Full(const StorageStation& storage) {
    return storage.physicalCurrencyManager->Count() >= storage.maxCapacity;
}

}  // namespace game
