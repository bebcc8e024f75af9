/*
 * Counts play time for two bonuses and answers four interfaces for other parts of the game.
 * OnAwake binds the answers, OnEnable hooks the update and ad events, and Setup starts a level by
 * clearing both counters. From then on DoUpdate places the floor pile itself, while the station
 * offer is only reported as due when the output storages ask. Both wait until the first two areas
 * are in use.
 */
#include "flow/time_controller.h"

#include "core/bound.h"
#include "core/events_manager.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "floor/economy/game_parameters.h"
#include "floor/level/level_manager.h"
#include "floor/level/level_timers.h"
#include "floor/stations/production_time.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/station_offer_timer.h"
#include "floor/zones/activate_chef_menu.h"
#include "floor/zones/consumer.h"
#include "flow/bonus_pile_spawner.h"
#include "flow/game_director.h"
#include "flow/game_info_manager.h"
#include "flow/player_director.h"
#include "flow/records/reminders.h"
#include "services/mobile_notifications_manager.h"

namespace game {

namespace {

// The output storages' pacing: the live controller's play time; without a
// controller no offer is due.
class StationOfferTimerAnswer : public IStationOfferTimer {
public:
    // The controller is looked up at each call, so the binding holds no pointer to it.
    bool CheckShowExtraResourcesStationPopUp() const override {
        auto timer = TimeController::Instance();
        return timer && timer->CheckShowExtraResourcesStationPopUp();
    }
    void RestartExtraResourcesStationTime() override {
        if (auto timer = TimeController::Instance()) timer->_extraResourcesStationShowTime = 0.0f;
    }
};

class LevelTimersAnswer : public ILevelTimers {
public:
    void Setup() override {
        if (auto timer = TimeController::Instance()) timer->Setup();
    }
};

// The buffs in force, read from the saved chef and visit at every ask, so
// a boost that ran out while the game was closed is over at once.
class ProductionBuffsAnswer : public IProductionBuffs {
public:
    ProductionBuffs CurrentBuffs() const override {
        ProductionBuffs buffs;
        const PlayerDirector* director = PlayerDirector::instance.TryGet();
        if (!director) return buffs;
        const ChefData& chef = director->chefData;
        buffs.chefCooking = chef.isCooking && chef.GetLeftTime() > engine::TimeSpan::Zero();
        // The station and the visit's prize are copied even when chefCooking or visiting is false,
        // so a reader has to test the flag first.
        buffs.chefStation = chef.currentStation;
        const SupervisorData& visit = director->supervisorData;
        buffs.visiting = visit.visiting();
        buffs.visitPrize = visit.prizeType;
        return buffs;
    }
};

// The timers' reminders through the notification manager, with the terms
// translated; without the manager nothing is scheduled.
class RemindersAnswer : public IReminders {
public:
    void Schedule(std::string_view id, std::string_view titleTerm, std::string_view messageTerm,
                  engine::TimeSpan delay) override {
        // The terms are translated when the reminder is scheduled, so its text is in the language
        // of that moment.
        if (auto manager = MobileNotificationsManager::instance)
            manager->CreateNotification(std::string(id), engine::Localization::Translate(titleTerm),
                                        engine::Localization::Translate(messageTerm), delay, std::string());
    }
    void Cancel(std::string_view id) override {
        if (auto manager = MobileNotificationsManager::instance) manager->CancelNotification(std::string(id));
    }
};

constexpr const char* kStationBonusAdId = "EXTRA_RESOURCES_STATION";

}  // namespace

// The bound answers have no state of their own; each finds the live controller, director or
// notification manager when it is asked.
void TimeController::OnAwake() {
    BindUnlessBound<StationOfferTimerAnswer, IStationOfferTimer>();
    BindUnlessBound<LevelTimersAnswer, ILevelTimers>();
    BindUnlessBound<ProductionBuffsAnswer, IProductionBuffs>();
    BindUnlessBound<RemindersAnswer, IReminders>();
}

void TimeController::OnEnable() {
    EventsManager::OnUpdate += EventsManager::ActionEvent(this, &TimeController::DoUpdate);
    EventsManager::OnWatchAd += EventsManager::ActionEventBoolString(this, &TimeController::OnWatchAd);
}

// Each removal names the same object and method as its addition in OnEnable, so a handler added
// there needs its counterpart here.
void TimeController::OnDisable() {
    EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &TimeController::DoUpdate);
    EventsManager::OnWatchAd -= EventsManager::ActionEventBoolString(this, &TimeController::OnWatchAd);
}

// Clearing the counters keeps play time from an earlier level from counting towards this level's
// first bonuses.
void TimeController::Setup() {
    _extraResourcesShowTime = 0.0f;
    _extraResourcesStationShowTime = 0.0f;
    if (chronoChef) chronoChef->Hide();
    if (auto director = GameDirector::instance; director && director->currentLevel)
        if (ActivateChefMenu* zone = director->currentLevel->activateChefMenu.TryGet()) zone->Hide();
    ready = true;
}

void TimeController::DoUpdate() {
    const GameParameters& p = GameInfoManager::Parameters();
    // The tuning's load rejects a timeScale of 0 or less; a frame that went
    // backwards adds nothing either.
    const float d = p.timeScale > 0.0f ? engine::Time::deltaTime() / p.timeScale : 0.0f;
    if (d > 0.0f) {
        _extraResourcesShowTime += d;
        _extraResourcesStationShowTime += d;
    }
    // The counters run on while the areas are still locked. If the pile's time is already up when
    // the second area's first slot is bought, the pile comes at the next update.
    if (!ready || !AreasReady()) return;
    if (_extraResourcesShowTime >= static_cast<float>(p.extraResourcesDuration)) {
        // Restarted whether or not a spawner is bound, so without one the next try comes a full
        // duration later and not on every frame.
        _extraResourcesShowTime = 0.0f;
        if (IBonusPileSpawner* spawner = FindBound<IBonusPileSpawner>()) spawner->ActivateResource();
    }
}

bool TimeController::AreasReady() const {
    auto director = GameDirector::instance;
    const LevelManager* level = director ? director->currentLevel.TryGet() : nullptr;
    // The checks below index areas 0 and 1, so a level with fewer than two is never ready.
    if (!level || level->resourceAreas.size() < 2) return false;
    // A missing area or price tag counts as not bought.
    auto firstSlotBought = [level](size_t area) {
        const ResourceArea* resources = level->resourceAreas[area].TryGet();
        const Consumer* tag = resources ? resources->SlotPriceTag(0) : nullptr;
        return tag && tag->completed;
    };
    // Each named area is paired with a fixed position in resourceAreas, 0 for SorbelloStation and
    // 1 for MoneyStation, so reordering that list would test the wrong slots.
    return level->IsAreaUnlocked(Structs::Areas::SorbelloStation) && firstSlotBought(0) &&
           level->IsAreaUnlocked(Structs::Areas::MoneyStation) && firstSlotBought(1);
}

// Asking does not restart the counter: once due, the offer stays due until the station counter is
// set back to zero by a restart, a watched bonus ad or a new level start.
bool TimeController::CheckShowExtraResourcesStationPopUp() const {
    return _extraResourcesStationShowTime >=
               static_cast<float>(GameInfoManager::Parameters().extraResourcesStationDelay) &&
           AreasReady();
}

void TimeController::OnWatchAd(bool, const std::string& id) {
    // This restarts the wait for the next station offer and does not hand out the bonus; ads with
    // another id leave the counter alone.
    if (id == kStationBonusAdId) OnGetExtraResourcesStation();
}

}  // namespace game
