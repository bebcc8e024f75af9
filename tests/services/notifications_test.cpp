// Local notifications on the fake schedule and the fake clock: fire times,
// re-scheduling, cancelling what was never scheduled, the identifier map
// under its own key, and a notification that fires while the game runs.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/di/project_context.h"
#include "engine/i18n/localization.h"
#include "engine/sdk/fake_notifications.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/clock.h"
#include "services/mobile_notifications_manager.h"
#include "services/notifications.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

class LocalNotifications : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The fake clock moves only when a test advances it, so fire times can be compared for
        // equality rather than within a tolerance.
        clock = std::make_shared<engine::FakeClock>(engine::DateTime(2026, 3, 1, 12, 0, 0));
        engine::Clock::SetCurrent(clock);
        // The clock and the service must be in place before the components are added: the manager
        // has registered its channel by the end of SetUp, without a frame having run.
        engine::di::ProjectContext::Get().Bind<engine::INotifications>().FromInstance(service);
        auto& object = engine::GameObject::Create("Notifications");
        list = &object.AddComponent<Notifications>();
        manager = &object.AddComponent<MobileNotificationsManager>();
    }
    // The current clock is global; left set, it would hand later tests a time that stands still.
    void TearDown() override { engine::Clock::SetCurrent(nullptr); }

    std::shared_ptr<engine::FakeClock> clock;
    std::shared_ptr<engine::FakeNotifications> service = std::make_shared<engine::FakeNotifications>();
    Notifications* list = nullptr;
    MobileNotificationsManager* manager = nullptr;
};

TEST_F(LocalNotifications, TheChannelIsRegisteredAndADelayIsCutToWholeSeconds) {
    ASSERT_EQ(service->Channels().size(), 1u);
    EXPECT_EQ(service->Channels()[0].id, "mainChannel");
    EXPECT_EQ(service->Channels()[0].importance, 4);
    // The fraction is dropped, not rounded: 90.9 s schedules at 90 s, where rounding would give
    // 91.
    manager->CreateNotification("expeditionArrive", "Title", "Back", engine::TimeSpan::FromSeconds(90.9));
    const auto scheduled = service->Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].fireTime, clock->LocalNow() + engine::TimeSpan::FromSeconds(90));
    EXPECT_EQ(scheduled[0].smallIcon, "smallicon");
    EXPECT_EQ(scheduled[0].largeIcon, "largeicon");
}

TEST_F(LocalNotifications, ARescheduleCancelsTheOldOneAndACancelRemovesTheNewOne) {
    manager->CreateNotification("offlineEarnings", "T", "first", engine::TimeSpan::FromHours(1));
    // Read now, because the second call removes this notification from the schedule and its id
    // could no longer be looked up.
    const int32_t first = service->Scheduled().at(0).id;
    manager->CreateNotification("offlineEarnings", "T", "second", engine::TimeSpan::FromHours(2));
    // Exactly the first id is cancelled. The identifier string names one notification at a time,
    // so scheduling it again replaces the old one instead of adding to it.
    EXPECT_EQ(service->cancelledIds, std::vector<int32_t>{first});
    ASSERT_EQ(service->Scheduled().size(), 1u);
    EXPECT_EQ(service->Scheduled()[0].text, "second");
    manager->CancelNotification("offlineEarnings");
    EXPECT_TRUE(service->Scheduled().empty());
}

TEST_F(LocalNotifications, CancellingAnIdentifierNeverScheduledCancelsNothing) {
    manager->CreateNotification("zefArrive", "T", "Zef", engine::TimeSpan::FromMinutes(5));
    manager->CancelNotification("expeditionArrive");
    // An identifier without a stored id must not lead to a cancel call with some default id, which
    // could hit another notification.
    EXPECT_TRUE(service->cancelledIds.empty());
    EXPECT_EQ(service->Scheduled().size(), 1u);
}

TEST_F(LocalNotifications, TheIdentifiersLiveUnderTheirOwnKeyAndNeverOverwriteAGameKey) {
    // The identifier used below is deliberately the same text as this game key. Ids stored
    // directly under their identifiers would overwrite the 17.
    engine::PlayerPrefs::SetInt("FTUE_STEP", 17);
    manager->CreateNotification("FTUE_STEP", "T", "clash", engine::TimeSpan::FromMinutes(5));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FTUE_STEP"), 17);
    // The id can be found through the map, so keeping it apart from the game's keys loses nothing.
    EXPECT_EQ(MobileNotificationsManager::StoredId("FTUE_STEP"), service->Scheduled().at(0).id);
    // A damaged map starts again empty instead of failing.
    engine::PlayerPrefs::SetString(MobileNotificationsManager::kIdsKey, "not json");
    manager->CancelNotification("FTUE_STEP");
    // The unreadable map yields no id for the identifier, so the cancel ends quietly without
    // reaching the service.
    EXPECT_TRUE(service->cancelledIds.empty());
}

TEST_F(LocalNotifications, TheListSchedulesItsAutomaticEntriesTranslatedWhenAsked) {
    list->isTranslateId = true;
    // The flag decides whether Init schedules an entry, and the last three numbers are hours,
    // minutes and seconds: 1, 2, 3 make 3600 + 120 + 3 = 3723 s.
    list->notis = {{"expeditionArrive", true, "NotificationTitle", "NotificationExpedition", 1, 2, 3},
                   {"zefArrive", false, "NotificationTitle", "NotificationZef", 0, 1, 0}};
    list->Init();
    auto scheduled = service->Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].title, engine::Localization::Translate("NotificationTitle"));
    EXPECT_EQ(scheduled[0].text, engine::Localization::Translate("NotificationExpedition"));
    // Keeps the comparison above honest: if the key had no translation and came back unchanged,
    // both sides would match without anything having been translated.
    EXPECT_NE(scheduled[0].text, "NotificationExpedition");
    EXPECT_EQ(scheduled[0].fireTime, clock->LocalNow() + engine::TimeSpan::FromSeconds(3723));
    list->isTranslateId = false;
    // An entry that Init skipped can still be scheduled by its index. Index 7 lies beyond the two
    // entries and must add nothing.
    list->CreateNoti(1);
    list->CreateNoti(7);
    scheduled = service->Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    // With translation off, the entry's text goes out as it stands.
    EXPECT_EQ(scheduled[1].text, "NotificationZef");
}

TEST_F(LocalNotifications, ANotificationThatFiresWhileTheGameRunsLeavesTheTray) {
    manager->CreateNotification("zefArrive", "T", "Zef", engine::TimeSpan::FromSeconds(10));
    clock->Advance(engine::TimeSpan::FromSeconds(11));
    // Moving the clock does nothing by itself; the fired notification is dealt with while frames
    // run.
    Frame(2);
    EXPECT_TRUE(service->Scheduled().empty());
    // The notification leaves the tray through one cancel call to the service, not merely because
    // its time has passed.
    EXPECT_EQ(service->cancelledIds.size(), 1u);
}

}  // namespace
}  // namespace game
