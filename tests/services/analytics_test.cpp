// The analytics reporter: every event with its default parameters and its
// own, in order; the defaults from the level being played; the landmark
// catch-up from the highest landmark reported, stored by the game manager.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/di/project_context.h"
#include "engine/sdk/fake_analytics.h"
#include "engine/storage/player_prefs.h"
#include "flow/game_manager.h"
#include "services/analytics_level.h"
#include "services/analytics_manager.h"
#include "services/persistent_data_object.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

using Parameters = engine::AnalyticsParameters;

class Analytics : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The reporting target is global, so it is swapped for the fake before anything can send
        // and taken out again in TearDown; otherwise later tests would report into this one's
        // fake.
        engine::Analytics::Set(fake);
        auto& object = engine::GameObject::Create("Services");
        // The reporter takes the values of its events from this store, so a test fills the store
        // first and sends the event afterwards.
        store = &object.AddComponent<PersistentDataObject>();
        store->InitParameters();
        analytics = &object.AddComponent<AnalyticsManager>();
    }
    void TearDown() override { engine::Analytics::Set(nullptr); }

    // The parameters expected while no level is bound: the two defaults, then the event's own. The
    // explicit string and int64_t matter, because the values compare equal only when they hold the
    // same type.
    static Parameters Splash(Parameters own) {
        Parameters all{{"station_max", std::string("NONE")}, {"percentage_unlocked", int64_t{0}}};
        for (auto& p : own) all.push_back(std::move(p));
        return all;
    }

    // Relies on the step number being the last parameter of the event, after the defaults.
    // std::get throws if that value is not a string, so a changed type fails the test.
    std::vector<std::string> StepsSent() const {
        std::vector<std::string> steps;
        for (const auto& e : fake->events)
            if (e.name == "ftue_landmark") steps.push_back(std::get<std::string>(e.parameters.back().second));
        return steps;
    }

    std::shared_ptr<engine::FakeAnalytics> fake = std::make_shared<engine::FakeAnalytics>();
    PersistentDataObject* store = nullptr;
    AnalyticsManager* analytics = nullptr;
};

TEST_F(Analytics, EveryEventCarriesTheDefaultsThenItsOwnParameters) {
    // Every key gets a different text, so an event that reads the wrong key cannot match by
    // chance.
    const std::pair<STRING_PARAMS, const char*> values[] = {
        {STRING_PARAMS::ad_name, "RESOURCES_SHOP"}, {STRING_PARAMS::ad_type, "rewarded"},
        {STRING_PARAMS::shop_item_type, "Speed"},   {STRING_PARAMS::shop_item_name, "Boots"},
        {STRING_PARAMS::station_name, "MoneyStation"}, {STRING_PARAMS::ui_element, "SETTINGS"},
        {STRING_PARAMS::rate_state, "LATER"},       {STRING_PARAMS::feedback_text, "More gems"},
    };
    for (const auto& [key, text] : values) store->SetString(key, text);
    struct Case {
        // A plain function pointer is enough, since the lambdas in the table capture nothing and
        // get the reporter as an argument.
        void (*send)(AnalyticsManager&);
        const char* name;
        Parameters own;
    };
    // Numbers travel as text where the event says so: AdView(2) has to send ad_state as the string
    // "2".
    const Case cases[] = {
        {[](AnalyticsManager& a) { a.FirstOpen(); }, "first_open", {}},
        {[](AnalyticsManager& a) { a.TutorialBegin(); }, "tutorial_begin", {}},
        {[](AnalyticsManager& a) { a.TutorialComplete(); }, "tutorial_complete", {}},
        {[](AnalyticsManager& a) { a.AdOption(); }, "ad_option", {{"ad_name", std::string("RESOURCES_SHOP")}}},
        {[](AnalyticsManager& a) { a.AdRequest(); }, "ad_request", {{"ad_name", std::string("RESOURCES_SHOP")}}},
        {[](AnalyticsManager& a) { a.AdView(2); },
         "ad_view",
         {{"ad_name", std::string("RESOURCES_SHOP")}, {"ad_type", std::string("rewarded")}, {"ad_state", std::string("2")}}},
        {[](AnalyticsManager& a) { a.BuyShop(); },
         "buy_shop",
         {{"shop_item_type", std::string("Speed")}, {"shop_item_name", std::string("Boots")}}},
        {[](AnalyticsManager& a) { a.UnlockStation(); }, "unlock_station", {{"station_name", std::string("MoneyStation")}}},
        {[](AnalyticsManager& a) { a.UIInteract(); }, "ui_interact", {{"ui_element", std::string("SETTINGS")}}},
        {[](AnalyticsManager& a) { a.RateUs(); }, "rate_us", {{"rate_state", std::string("LATER")}}},
        {[](AnalyticsManager& a) { a.Feedback(); }, "feedback", {{"feedback_text", std::string("More gems")}}},
    };
    for (const auto& c : cases) {
        // Cleared before each call, so a count of one means that this call sent exactly one event.
        fake->events.clear();
        c.send(*analytics);
        ASSERT_EQ(fake->events.size(), 1u) << c.name;
        EXPECT_EQ(fake->events[0].name, c.name);
        // Vectors compare element by element, so this checks the order of the parameters as well
        // as their values.
        EXPECT_EQ(fake->events[0].parameters, Splash(c.own)) << c.name;
    }
}

TEST_F(Analytics, AnEventWithoutItsStoreIsDroppedAndPlayGoesOn) {
    store->gameObject().SetActive(false);
    // Clearing the static instance as well as deactivating the object leaves the reporter no way
    // to reach the store.
    PersistentDataObject::instance = {};
    analytics->UnlockStation();
    // FirstOpen has no parameters of its own, and yet it is dropped like UnlockStation, which
    // needs a station name.
    analytics->FirstOpen();
    EXPECT_TRUE(fake->events.empty());
}

// Reports that a level exists, so the defaults come from its two fields instead of the NONE and 0
// used without a level.
struct LevelDouble : IAnalyticsLevel {
    bool HasLevel() const override { return true; }
    Structs::Areas MaxArea() const override { return area; }
    float LevelProgression() const override { return progression; }
    Structs::Areas area = Structs::Areas::None;
    float progression = 0.0f;
};

TEST_F(Analytics, TheDefaultsNameTheHighestAreaAndRoundTheProgressionHalfToEven) {
    auto level = std::make_shared<LevelDouble>();
    // Bound once and then changed in place: the shared pointer lets each case alter the level that
    // the container already holds.
    engine::di::ProjectContext::Get().Bind<IAnalyticsLevel>().FromInstance(level);
    struct Case {
        Structs::Areas area;
        float progression;
        const char* stationMax;
        int64_t percentage;
    };
    // The 0.5 row tells the rounding modes apart: half to even gives 0, half up would give 1. Just
    // above it, 0.51 gives 1.
    const Case cases[] = {
        {Structs::Areas::SorbelloStation, 0.0f, "SORBELLOSTATION", 0},
        {Structs::Areas::MoneyStation, 0.5f, "MONEYSTATION", 0},
        {Structs::Areas::GemsStation, 0.51f, "GEMSSTATION", 1},
        {Structs::Areas::GemsStation, 1.0f, "GEMSSTATION", 1},
    };
    for (const auto& c : cases) {
        level->area = c.area;
        level->progression = c.progression;
        const Parameters defaults = AnalyticsManager::DefaultParameters();
        ASSERT_EQ(defaults.size(), 2u);
        EXPECT_EQ(defaults[0], (std::pair<std::string, engine::AnalyticsValue>{"station_max", std::string(c.stationMax)}));
        EXPECT_EQ(defaults[1], (std::pair<std::string, engine::AnalyticsValue>{"percentage_unlocked", c.percentage}))
            << c.progression;
    }
}

TEST_F(Analytics, TheLandmarkCatchUpSendsEachMissedLandmarkOnceInOrder) {
    // Written before the game manager is created, because it reads its step then; the assertion
    // below confirms that it did.
    engine::PlayerPrefs::SetInt(GameManager::kFtueStepKey, 15);
    auto& manager = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    ASSERT_EQ(manager.ftueStep, 15);
    // This landmark is number 19, so with 15 already reported the catch-up has to send 16, 17, 18
    // and 19.
    store->SetFtueStep(FTUE_STEP_NAME::UnlockIceCreamSlot);
    analytics->FtueStepEvent();
    EXPECT_EQ(StepsSent(), (std::vector<std::string>{"16", "17", "18", "19"}));
    EXPECT_EQ(manager.ftueStep, 19);
    // The new step must reach the store as well as the field, or the next launch would send the
    // same landmarks again.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::kFtueStepKey), 19);
    // A landmark already reported sends nothing.
    store->SetFtueStep(FTUE_STEP_NAME::TakeIceCreams);
    // The landmark's number is not above 19, so there is nothing to catch up and the four earlier
    // events stay the only ones.
    analytics->FtueStepEvent();
    EXPECT_EQ(StepsSent().size(), 4u);
}

TEST_F(Analytics, TheFirstLandmarkOfAFirstLaunchIsOneEvent) {
    auto& manager = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    // With no step stored the manager starts at 0, and InitialLoad is number 1, so the catch-up
    // covers a single landmark.
    ASSERT_EQ(manager.ftueStep, 0);
    store->SetFtueStep(FTUE_STEP_NAME::InitialLoad);
    analytics->FtueStepEvent();
    ASSERT_EQ(fake->events.size(), 1u);
    EXPECT_EQ(fake->events[0].parameters, Splash({{"step_number", std::string("1")}}));
}

}  // namespace
}  // namespace game
