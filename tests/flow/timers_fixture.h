/*
 * Runs the real game scene and level under a wall clock that the test sets, with recording doubles
 * bound where the game expects its panels and reminders. SetUp binds the doubles before a test
 * calls Load, so the scene finds them as it starts. Calling Load again stands for a restart: the
 * stored player document survives it, while the scene's objects are new. Game time and wall-clock
 * time are moved separately, the first by running frames and the second through the clock or by
 * rewriting a saved stamp. The parameters and the ice-cream configuration outlive a test, so
 * TearDown restores them.
 */
#pragma once
// The game scene on a fake wall clock, with doubles for the panels that the
// timers and the payout call, for the timer and earnings tests.

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events_manager.h"
#include "engine/di/project_context.h"
#include "engine/random.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/clock.h"
#include "floor/economy/game_parameters.h"
#include "floor/economy/level_config.h"
#include "floor/items/floor_templates.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/level/level_manager.h"
#include "floor/level/panel_requests.h"
#include "floor/player/player_manager.h"
#include "floor/player/touch_manager.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/storage.h"
#include "floor/stations/ware_house.h"
#include "floor/zones/consumer.h"
#include "flow/game_director.h"
#include "flow/game_info_manager.h"
#include "flow/game_scene.h"
#include "flow/start_game_director.h"
#include "flow/player_director.h"
#include "flow/records/reminders.h"
#include "flow/records/stamp_time.h"
#include "flow/savings_offer.h"
#include "support/engine_fixture.h"

namespace timers_testing {

using namespace game;

inline const engine::DateTime kNow(2026, 3, 1, 12, 0, 0);

// Keeps each offer as a row of ice creams, money and gems in that order, so a test can check both
// the amounts and how many offers were made.
class SavingsOfferDouble : public ISavingsOffer {
public:
    void Setup(int32_t iceCreams, int32_t money, int32_t gems) override { offers.push_back({iceCreams, money, gems}); }
    std::vector<std::vector<int32_t>> offers;
};

class ToastsDouble : public IToasts {
public:
    void ShowToast(const std::string& text) override { toasts.push_back(text); }
    std::vector<std::string> toasts;
};

// Counts the requests to open the claim page, so a test can tell one opening from a repeated one.
class ExpeditionMenuDouble : public IExpeditionMenu {
public:
    void ReopenExpeditionPanel() override { ++opened; }
    int opened = 0;
};

// The reminders scheduled, by identifier, with their delay in seconds; a
// cancel removes the entry.
class RemindersDouble : public IReminders {
public:
    void Schedule(std::string_view id, std::string_view, std::string_view, engine::TimeSpan delay) override {
        // Scheduling an identifier again replaces its delay, so the map shows just the latest time
        // for each reminder. The title and the text are ignored.
        scheduled[std::string(id)] = delay.TotalSeconds();
    }
    void Cancel(std::string_view id) override { scheduled.erase(std::string(id)); }
    bool Has(const std::string& id) const { return scheduled.count(id) != 0; }
    std::map<std::string, double> scheduled;
};

class TimersScene : public testing_support::EngineTest {
protected:
    // The static managers are reset before anything registers with them, and the parameters are
    // copied before the test can change them.
    void SetUp() override {
        EventsManager::ResetAllForTests();
        TouchManager::ResetForTests();
        RegisterFloorTemplates();
        // A fixed seed makes the random draws the same on every run.
        engine::Random::InitState(7);
        auto& container = engine::di::ProjectContext::Get();
        // The fixture keeps a shared pointer to each double as well, so tests read the same
        // instances the game calls.
        container.Bind<ISavingsOffer>().FromInstance(offer);
        container.Bind<IToasts>().FromInstance(toasts);
        container.Bind<IExpeditionMenu>().FromInstance(expeditionMenu);
        container.Bind<IReminders>().FromInstance(reminders);
        saved = Tuning::Of(GameInfoManager::Parameters());
    }
    void TearDown() override {
        saved.ApplyTo(GameInfoManager::Parameters());
        // The pointer is null when a test never loaded the level, and then there is nothing to
        // restore.
        if (iceCreamConfig) *iceCreamConfig = savedIceCream;
        TouchManager::ResetForTests();
        EventsManager::ResetAllForTests();
    }

    // Starts the game scene and its level, as a launch does.
    LevelManager& Load() {
        LevelManager& level = LoadGameScene(engine.scenes());
        // Only the first Load copies the configuration. After a restart within a test it may
        // already hold the values OpenIceCream wrote, and copying those would make TearDown
        // restore the wrong ones.
        if (!iceCreamConfig) {
            iceCreamConfig = &level.levelConfig->resourceConfigs[0];
            savedIceCream = *iceCreamConfig;
        }
        return level;
    }
    // Plays the elevator intro out: the chef's and the expedition's timers wait for its end.
    void PlayIntro() { engine.Advance(StartGameDirector::Duration() + 0.05f); }
    // A fresh install: the next Load is a first start.
    static void Uninstall() { engine::PlayerPrefs::SetStore(nullptr); }

    // Looks the instance up at each call, so after another Load it gives the new scene's director.
    // It needs a Load first.
    static GameDirector& Director() { return *GameDirector::instance; }
    static PlayerDirector& Saved() { return *PlayerDirector::instance; }
    static PlayerManager& Player() { return *GameDirector::instance->playerManagerMe(); }
    static int32_t Carried(CoinType coin) { return Player().physicalCurrencyManager->AmountOf(coin); }
    static int32_t InWarehouse(const LevelManager& level, CoinType coin) {
        int32_t count = 0;
        for (const auto& storage : level.warehouse->storages)
            if (storage && storage->coinType == coin) count += storage->physicalCurrencyManager->Count();
        return count;
    }
    // A payout can land in the player's hands or in the warehouse, so tests compare this sum and
    // need not know how it was split.
    static int32_t Paid(const LevelManager& level, CoinType coin) { return Carried(coin) + InWarehouse(level, coin); }

    // The ice-cream area open with `slots` bought slots making one item in
    // `seconds` each.
    static void OpenIceCream(LevelManager& level, int slots, float seconds) {
        // With this factor and the upgrade rows at 1, nothing else scales the time, and a slot
        // takes exactly the seconds asked for.
        GameInfoManager::Parameters().zefProductionFactor = 1.0f;
        ResourceConfiguration& iceCream = level.levelConfig->resourceConfigs[0];
        for (auto& row : iceCream.upgrades) row.productionTime = 1.0f;
        iceCream.productionTime = seconds;
        // The area is bought before its slots, the order in which a player opens them.
        level.unlockAreas[0]->CompleteConsumer();
        for (int i = 0; i < slots; ++i) level.resourceAreas[0]->SlotPriceTag(static_cast<size_t>(i))->CompleteConsumer();
    }
    // The savings stamp `seconds` before now.
    static void AwayFor(int64_t seconds) {
        // Moves the saved stamp back and leaves the clock alone, so the other timers keep their
        // time.
        Saved().savingsData.lastTime = stamps::Text(stamps::Moved(stamps::Now(), -seconds));
    }
    // Tuning whose income per interval at this level's progression is 10.
    static void TenPerInterval(const LevelManager& level) {
        GameParameters& p = GameInfoManager::Parameters();
        p.intervalIncome = 60;
        p.maxTimeIncome = 3600;
        // Solves total times progression for 10: a progression of 0.25 gives 40, and 40 times 0.25
        // is 10. Rounding to a whole number can miss slightly: 0.3 gives 33, hence 9.9. The
        // progression must not be zero, and a change to it after this call changes the income.
        p.totalIncome = static_cast<int32_t>(std::lround(10.0f / level.GetLevelProgression()));
    }
    static void CarryAtMost(int32_t items) {
        GameInfoManager::Parameters().maxCapacity = items;
        GameInfoManager::Parameters().zefStorageFactor = 1.0f;
    }

    // Set up while the fixture is constructed, before SetUp runs, so no stamp is ever taken from
    // the real clock.
    engine::ScopedClock clock{kNow};
    std::shared_ptr<SavingsOfferDouble> offer = std::make_shared<SavingsOfferDouble>();
    std::shared_ptr<ToastsDouble> toasts = std::make_shared<ToastsDouble>();
    std::shared_ptr<ExpeditionMenuDouble> expeditionMenu = std::make_shared<ExpeditionMenuDouble>();
    std::shared_ptr<RemindersDouble> reminders = std::make_shared<RemindersDouble>();

private:
    // The shipped tuning is shared by every test: what these tests change
    // is put back.
    struct Tuning {
        // A parameter that a test of this fixture changes has to be listed here, in Of and in
        // ApplyTo; otherwise its new value leaks into the tests that follow.
        float zefProductionFactor, zefStorageFactor, expeditionFactorTime, expeditionFactorReward, timeScale;
        int32_t intervalIncome, maxTimeIncome, totalIncome, offlineEarningsMultiplier, maxCapacity, chefEatTime,
            chefBuffDuration, arrivingDuration, accelTime, expeditionDuration, extraResourcesDuration,
            extraResourcesStationDelay;
        static Tuning Of(const GameParameters& p) {
            // Filled by position, so the order must match the declarations above. Many neighbours
            // have the same type, and two swapped values would compile without complaint.
            return {p.zefProductionFactor, p.zefStorageFactor, p.expeditionFactorTime, p.expeditionFactorReward,
                    p.timeScale, p.intervalIncome, p.maxTimeIncome, p.totalIncome, p.offlineEarningsMultiplier,
                    p.maxCapacity, p.chefEatTime, p.chefBuffDuration, p.arrivingDuration, p.accelTime,
                    p.expeditionDuration, p.extraResourcesDuration, p.extraResourcesStationDelay};
        }
        void ApplyTo(GameParameters& p) const {
            p.zefProductionFactor = zefProductionFactor;
            p.zefStorageFactor = zefStorageFactor;
            p.expeditionFactorTime = expeditionFactorTime;
            p.expeditionFactorReward = expeditionFactorReward;
            p.timeScale = timeScale;
            p.intervalIncome = intervalIncome;
            p.maxTimeIncome = maxTimeIncome;
            p.totalIncome = totalIncome;
            p.offlineEarningsMultiplier = offlineEarningsMultiplier;
            p.maxCapacity = maxCapacity;
            p.chefEatTime = chefEatTime;
            p.chefBuffDuration = chefBuffDuration;
            p.arrivingDuration = arrivingDuration;
            p.accelTime = accelTime;
            p.expeditionDuration = expeditionDuration;
            p.extraResourcesDuration = extraResourcesDuration;
            p.extraResourcesStationDelay = extraResourcesStationDelay;
        }
    };
    Tuning saved{};
    // Also tells whether the copy below has been taken: null until the first Load.
    ResourceConfiguration* iceCreamConfig = nullptr;
    ResourceConfiguration savedIceCream;
};

}  // namespace timers_testing
