// The save document: what a first start writes, when the document is
// written, how a played level comes back at the next start, and how a
// damaged or foreign document is kept and replaced instead of crashing the
// start or losing the player's progress unseen.

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <memory>
#include <cstring>
#include <string_view>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/events_manager.h"
#include "core/game_info_data.h"
#include "core/tavolin_utils.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/random.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/clock.h"
#include "floor/economy/upgrade_list.h"
#include "floor/items/floor_templates.h"
#include "floor/items/physical_currency.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/level/level_manager.h"
#include "floor/level/level_report.h"
#include "floor/player/player_manager.h"
#include "floor/player/touch_manager.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/sink.h"
#include "floor/stations/storage_station.h"
#include "floor/stations/station_upgrader.h"
#include "floor/zones/consumer.h"
#include "flow/data_manager.h"
#include "flow/game_director.h"
#include "flow/game_info_manager.h"
#include "flow/game_scene.h"
#include "flow/player_director.h"
#include "support/engine_fixture.h"

namespace {

using namespace game;
using Json = nlohmann::ordered_json;

// A memory store that counts the document's writes and can be made to fail
// them, the way a full disk would.
class CountingStore final : public engine::KeyValueStore {
public:
    // Counts writes of the player document that reached the inner store. A refused write throws
    // before the count, and one that fails behind the frame never gets to it, so tests can read a
    // change of zero as nothing stored.
    int documentWrites = 0;
    bool failWrites = false;
    // Looked at by PutInBackground alone; a direct Put still goes through while this is set.
    bool failBehind = false;
    // The message waiting for the next TakeWriteFailure call; empty means there is nothing to
    // report.
    std::string laterFailure;

    std::optional<engine::StoredValue> Find(std::string_view key) const override { return inner.Find(key); }
    void Put(std::string_view key, engine::StoredValue value) override {
        // Thrown before the count and before the inner store is touched, so the previously stored
        // value survives a refused write.
        if (failWrites) throw engine::StoreError("the disk is full");
        if (key == DataManager::kPlayerDataKey) ++documentWrites;
        inner.Put(key, std::move(value));
    }
    // A write committed behind the frame that fails there: taken, then
    // reported at the next question.
    void PutInBackground(std::string_view key, engine::StoredValue value) override {
        // Without the failure flag a background write is done on the spot through Put. It is
        // therefore counted at once and also obeys failWrites, and the tests need no waiting.
        if (!failBehind) return Put(key, std::move(value));
        // The value is dropped here, neither stored nor counted, while the caller returns as if
        // the write had been taken.
        laterFailure = "the disk is full";
    }
    // The exchange hands the message over and clears it in one step, so one failure is reported
    // once and a later question gets an empty string.
    std::string TakeWriteFailure() override { return std::exchange(laterFailure, std::string()); }
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    void DeleteKey(std::string_view key) override { inner.DeleteKey(key); }
    void DeleteAll() override { inner.DeleteAll(); }
    void Save() override {}
    std::vector<std::string> Keys() const override { return inner.Keys(); }

private:
    engine::MemoryStore inner;
};

// The time at which the tests start the game unless they move the clock. Expected stamps are
// worked out from it: the savings stamp is 10:00:00 itself, the chef stamp is 300 seconds later at
// 10:05:00, and backup keys end in it.
const engine::DateTime kNow = engine::DateTime::ParseExact("2024-03-01 10:00:00", "yyyy-MM-dd HH:mm:ss");

// Fixture in which a repeated Load() plays the part of the next start of the game. The store is a
// member, so what one start wrote is there for the next within a test, while each test gets a
// fresh fixture and with it an empty store.
class SaveDocument : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // These managers keep static state that outlives a test, so it is cleared here as well as
        // in TearDown.
        EventsManager::ResetAllForTests();
        TouchManager::ResetForTests();
        RegisterFloorTemplates();
        // A fixed seed makes the random bytes used by the damaged document test the same on each
        // run.
        engine::Random::InitState(7);
        // PlayerPrefs works on the same object the fixture holds, which lets a test switch
        // failures on and read the write count while the game code is saving.
        engine::PlayerPrefs::SetStore(store);
    }
    void TearDown() override {
        // The store belongs to this test, and PlayerPrefs is static, so it is detached before the
        // fixture goes away.
        engine::PlayerPrefs::SetStore(nullptr);
        TouchManager::ResetForTests();
        EventsManager::ResetAllForTests();
    }

    // Starts the game scene on whatever the store holds at that moment. A test that compares two
    // starts copies what it needs into strings before calling this again.
    LevelManager& Load() { return LoadGameScene(engine.scenes()); }
    // Reads the instance pointer on each call, as Player() does, so after a second Load() the
    // helpers follow the current objects instead of those of the earlier start.
    PlayerDirector& Director() { return *PlayerDirector::instance; }
    PlayerManager& Player() { return *GameDirector::instance->playerManagerMe(); }
    // Reads the stored text, not the director's state, so it shows what the next start would see.
    // Parsing throws on text that is not JSON, which fails the test.
    static Json Document() { return Json::parse(engine::PlayerPrefs::GetString(DataManager::kPlayerDataKey)); }
    static std::vector<std::string> Backups() {
        std::vector<std::string> keys;
        // Asks the store for its keys because the backup's name contains the time it was made; the
        // prefix is the fixed part.
        for (const std::string& key : engine::PlayerPrefs::Store()->Keys())
            if (key.starts_with(DataManager::kBackupKeyPrefix)) keys.push_back(key);
        return keys;
    }
    // The scene as the player sees it, without where the player stands and
    // whether a station is in the middle of an item: neither is saved.
    static std::string Scene(const LevelManager& level, const PlayerManager& player) {
        std::string text = DescribeLevel(level, &player);
        // The search resumes at the place of the cut, not after it, because erasing moves the
        // following text there. With ", producing 12, next" the cut leaves ", next" at the same
        // index.
        for (const char* unsaved : {", player at", ", producing "})
            for (size_t at = text.find(unsaved); at != std::string::npos; at = text.find(unsaved, at)) {
                // The player's position runs to the end of its line, the production part only over
                // its digits. If nothing follows, the find returns npos and erase clips the huge
                // length to the end of the text.
                const size_t end = std::string_view(unsaved) == ", player at"
                                       ? text.find('\n', at)
                                       : text.find_first_not_of("0123456789", at + std::strlen(unsaved));
                text.erase(at, end - at);
            }
        return text;
    }
    void Carry(CoinType coin, int n) {
        // A failed ASSERT leaves only this helper, not the test that called it; the test is marked
        // failed and goes on with fewer items carried.
        for (int i = 0; i < n; ++i) ASSERT_TRUE(Player().TakePhysicalCurrency(NewCurrencyItem(coin, nullptr), true));
    }

    // Set before SetUp runs, as member initialisers are, so the game never starts on the machine's
    // own time.
    engine::ScopedClock clock{kNow};
    std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
};

// A director on its own, without a level list or a level: the save cycle alone.
PlayerDirector& BareDirector() { return engine::GameObject::Create("Managers").AddComponent<PlayerDirector>(); }

TEST_F(SaveDocument, AFirstStartWritesEveryKeyInOrderWithTheFirstRunValues) {
    Load();
    // The whole start costs one document write: building the level must not add writes of its own.
    EXPECT_EQ(store->documentWrites, 1);
    const std::string text = engine::PlayerPrefs::GetString(DataManager::kPlayerDataKey);
    const Json doc = Json::parse(text);
    // The parsed form keeps the order found in the text, so this comparison catches spaces and
    // other formatting. The order itself is checked against the list below.
    EXPECT_EQ(text, doc.dump()) << "compact, keys in declared order";
    std::vector<std::string> keys;
    for (const auto& item : doc.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "nickname", "rateUsState", "playerLikeGame", "collectedFirstMoney", "producedFirstMoney",
                        "passTutorialSinkMoney", "passTutorialSinkGems", "supervisorLastTime", "supervisorPrizeType",
                        "supervisorVisitDuration", "chefLastTime", "chefIsCooking", "chefCurrentStation",
                        "savingsLastTime", "shopUpgrades", "expeditions", "warehouses", "characters", "unlockAreas",
                        "stations", "museums"}));
    EXPECT_EQ(doc["nickname"], "You");
    EXPECT_EQ(doc["supervisorLastTime"], "0001-01-01 00:00:00");
    const int32_t eat = GameInfoManager::Parameters().chefEatTime;
    // The chef's stamp lies one eating time ahead of the clock, while the savings stamp below is
    // the clock's own time.
    EXPECT_EQ(doc["chefLastTime"], TavolinUtils::TextDate(kNow + engine::TimeSpan::FromSeconds(eat)));
    EXPECT_EQ(doc["savingsLastTime"], "2024-03-01 10:00:00");
    ASSERT_EQ(doc["shopUpgrades"].size(), UpgradeList::Instance()->upgrades.size());
    for (const auto& entry : doc["shopUpgrades"]) EXPECT_EQ(entry["purchased"], false);
    const size_t levels = GameInfoManager::instance->gameInfoData->levels.size();
    // Each of these lists runs parallel to the game's level list, with one entry per level. That
    // is why paths into them begin with a level index.
    for (const char* list : {"expeditions", "warehouses", "characters", "unlockAreas", "stations", "museums"})
        EXPECT_EQ(doc[list].size(), levels) << list;
    // The first index picks the level, the second the station inside it.
    EXPECT_EQ(doc["stations"][0]["stations"][0]["storage"], Json::parse(R"({"coin":0,"amount":0})"));
}

TEST_F(SaveDocument, TheFirstRunWipeKeepsWhatIsNotTheProgress) {
    struct Key { const char* name; bool kept; };
    constexpr Key kKeys[] = {
        {"FTUE_STEP", true},       {"expeditionArrive", true}, {"offlineEarnings", true}, {"zefArrive", true},
        {"SOUND_ACTIVE", true},    {"TutorialArrow", false},   {"tutorialCompleted", false},
        {"6f1c2a9e-0b7d-4c55-9a1e-3d2b8f0c7a41", false},
    };
    // The store has these keys but no player document, and the missing document is what makes the
    // coming start a first run. A damaged document does not cause the wipe, as a later test shows.
    for (const Key& k : kKeys) engine::PlayerPrefs::SetInt(k.name, 3);
    Load();
    for (const Key& k : kKeys) EXPECT_EQ(engine::PlayerPrefs::HasKey(k.name), k.kept) << k.name;
    // Checking the value as well as the key shows that the entry was left alone and not removed
    // and recreated with a default.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FTUE_STEP"), 3);
}

TEST_F(SaveDocument, MarksWithinASecondGiveOneWriteAtTheNextCheck) {
    // The marks are seconds since waking in rising order. The end times stop just past a check,
    // such as 1.05, or just short of one, so rounding in the float steps cannot decide the
    // outcome.
    struct Case { std::vector<float> marks; float until; int writes; };
    // Checks come 1 s, 2 s, ... after waking; the wake itself writes once.
    const Case kCases[] = {
        {{}, 3.05f, 0},
        {{0.2f, 0.4f}, 1.05f, 1},
        {{0.2f, 0.4f, 0.9f}, 3.05f, 1},
        {{0.5f, 1.5f}, 2.05f, 2},
        {{0.5f}, 0.95f, 0},
    };
    for (const Case& c : kCases) {
        PlayerDirector& director = BareDirector();
        // Taken after the director has woken, so the write made on waking is left out of the
        // difference.
        const int atWake = store->documentWrites;
        float now = 0.0f;
        for (float at : c.marks) {
            // Advance takes a step and not a point in time, so the time already passed is
            // subtracted. Marks at 0.2, 0.4 and 0.9 give steps of 0.2, 0.2 and 0.5.
            engine.Advance(at - now);
            now = at;
            director.MarkForSaving();
        }
        engine.Advance(c.until - now);
        EXPECT_EQ(store->documentWrites - atWake, c.writes) << c.marks.size() << " marks, until " << c.until;
        // The director must be gone before the next case, or its own save checks would run on
        // beside the new one's.
        engine::DestroyImmediate(director.gameObject());
    }
}

TEST_F(SaveDocument, AClockAtTheCalendarsEndStillWritesTheFirstRunAndStartsTheSaveCheck) {
    // The chef's first stamp lies ahead of the clock; past the calendar's
    // last second it stops there.
    const char* nows[] = {"9999-12-31 23:54:59", "9999-12-31 23:55:00", "9999-12-31 23:58:30", "9999-12-31 23:59:59"};
    // The clock times below are chosen for an eating time of 300 seconds. From 23:54:59 the stamp
    // lands exactly on the last second, 23:59:59; from 23:55:00 it would be one second beyond it.
    // Another eating time would move that edge, so the test stops here if it changes.
    ASSERT_EQ(GameInfoManager::Parameters().chefEatTime, 300);
    for (size_t i = 0; i < std::size(nows); ++i) {
        // An empty store makes each pass a first run. The write counter is not reset by this,
        // hence the baseline taken below.
        store->DeleteAll();
        clock->Set(engine::DateTime::ParseExact(nows[i], "yyyy-MM-dd HH:mm:ss"));
        const int before = store->documentWrites;
        PlayerDirector& director = BareDirector();
        ASSERT_EQ(store->documentWrites, before + 1) << nows[i] << ": no first-run document";
        EXPECT_EQ(Document()["chefLastTime"], "9999-12-31 23:59:59") << nows[i];
        director.MarkForSaving();
        Advance(1.05f);
        // This second write comes from the periodic check, so it shows that waking got as far as
        // starting it in spite of the clamped stamp.
        EXPECT_EQ(store->documentWrites, before + 2) << nows[i] << ": no save check";
        engine::DestroyImmediate(director.gameObject());
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(SaveDocument, AFailedWriteKeepsTheMarkAndIsTriedAgain) {
    PlayerDirector& director = BareDirector();
    director.MarkForSaving();
    // Switched on only after the director has woken, so its first write succeeds and the check at
    // 1 s is the one that fails.
    store->failWrites = true;
    Advance(1.05f);
    // The mark is what makes a later check write. Clearing it on a failed write would lose the
    // progress without a further attempt.
    EXPECT_TRUE(director.markForSaving);
    EXPECT_TRUE(log.Contains("the next save check tries again"));
    store->failWrites = false;
    const int before = store->documentWrites;
    // Moves from 1.05 s to 2.05 s and so past exactly one more check, with no new mark set.
    Advance(1.0f);
    EXPECT_EQ(store->documentWrites, before + 1);
    EXPECT_FALSE(director.markForSaving);
}

TEST_F(SaveDocument, AWriteThatFailsBehindTheFrameIsWrittenAgainAtTheNextCheck) {
    PlayerDirector& director = BareDirector();
    director.MarkForSaving();
    // Unlike failWrites this raises nothing at the time of writing, so the director can learn of
    // the loss only by asking the store later.
    store->failBehind = true;
    const int before = store->documentWrites;
    Advance(1.05f);
    // The check at 1 s has handed its write over, but nothing has reached the store.
    EXPECT_EQ(store->documentWrites, before);
    // Cleared before the check at 2 s, so that the repeated write gets through. The message of the
    // first failure is still waiting in the store and is collected then.
    store->failBehind = false;
    Advance(1.0f);
    EXPECT_TRUE(log.Contains("the disk is full"));
    EXPECT_EQ(store->documentWrites, before + 1);
    EXPECT_FALSE(director.markForSaving);
}

TEST_F(SaveDocument, EachMilestoneWritesAtOnce) {
    LevelManager& level = Load();
    // The first station's upgrader, whose tag is paid in the second milestone and whose level is
    // looked up in the document at the end.
    StationUpgrader& upgrader = *level.resourceAreas[0]->stationUpgrader;
    // The milestones run in order on one scene, and each is measured by its own change in the
    // write count. The final checks rely on the first two having happened.
    struct Milestone { const char* name; std::function<void()> reach; };
    const Milestone kMilestones[] = {
        {"shop upgrade", [] { PlayerDirector::instance->shopUpgradesData.PurchaseUpgrade(
                                  UpgradeList::Instance()->upgrades.front()->id); }},
        {"upgrade back on sale", [&] {
             // Completing the tag pays the upgrade, and DoActivate puts the next price on sale at
             // once instead of after the usual pause. The two calls together must cost one write.
             upgrader.upgradeCost->CompleteConsumer();
             upgrader.DoActivate();
         }},
        {"unknown shop id", [] { PlayerDirector::instance->shopUpgradesData.PurchaseUpgrade("no-such-id"); }},
    };
    for (const Milestone& m : kMilestones) {
        const int before = store->documentWrites;
        // No time is advanced here, so the periodic check cannot be the source of the write.
        m.reach();
        EXPECT_EQ(store->documentWrites, before + 1) << m.name;
    }
    EXPECT_TRUE(Document()["shopUpgrades"][0]["purchased"]);
    EXPECT_EQ(Document()["stations"][0]["stations"][0]["level"], 1);
}

TEST_F(SaveDocument, APlayedLevelComesBackTheSameAtTheNextStart) {
    LevelManager& level = Load();
    Carry(CoinType::IceCream, 3);
    Carry(CoinType::Money, 2);
    // One purchase of each kind, an area, a slot, a station upgrade and a museum piece, so each
    // kind of saved tag takes part in the round trip.
    level.unlockAreas[0]->CompleteConsumer();
    level.resourceAreas[0]->SlotPriceTag(0)->CompleteConsumer();
    level.resourceAreas[0]->stationUpgrader->upgradeCost->CompleteConsumer();
    level.museumPurchases[0]->CompleteConsumer();
    // The upgrade's next price comes back on sale after a pause.
    Advance(3.0f);
    // Writes the final state explicitly, so that the document and the scene description taken next
    // belong to the same moment.
    ASSERT_TRUE(Director().SavePlayer(true));
    const std::string before = Scene(level, Player());
    const std::string document = engine::PlayerPrefs::GetString(DataManager::kPlayerDataKey);

    LevelManager& again = Load();
    EXPECT_EQ(Scene(again, Player()), before);
    // Amounts are also checked by number, since two descriptions would agree as well if the
    // carried items were missing from both.
    EXPECT_EQ(Player().physicalCurrencyManager->AmountOf(CoinType::IceCream), 3);
    EXPECT_EQ(Player().physicalCurrencyManager->AmountOf(CoinType::Money), 2);
    EXPECT_TRUE(again.museumPurchases[0]->completed);
    EXPECT_EQ(engine::PlayerPrefs::GetString(DataManager::kPlayerDataKey), document) << "the start rewrites it as it was";
    EXPECT_TRUE(Backups().empty());
}

TEST_F(SaveDocument, ADamagedDocumentIsKeptAndTheGameStartsAsNew) {
    std::string noise;
    for (int i = 0; i < 64; ++i) noise.push_back(static_cast<char>(engine::Random::Range(0, 256)));
    // Covers text that does not parse, valid JSON that is not an object, and an object whose
    // fields have the wrong types. Each must end the same way: one backup and a complete new
    // document.
    const std::string kDocuments[] = {"{", noise, "", "[1,2]", "42", R"({"nickname":5,"rateUsState":"x"})"};
    for (const std::string& stored : kDocuments) {
        // Removes the backup of the previous pass too. The clock stands still here, so each pass
        // makes its backup under the same key.
        engine::PlayerPrefs::Store()->DeleteAll();
        engine::PlayerPrefs::SetString(DataManager::kPlayerDataKey, stored);
        // One of the names the first-run wipe removes, planted to tell a replaced document from a
        // first start.
        engine::PlayerPrefs::SetInt("TutorialArrow", 2);
        LevelManager& level = Load();
        EXPECT_TRUE(level.ready);
        const std::vector<std::string> backups = Backups();
        // Must stop the test on failure, because the first element is read right after.
        ASSERT_EQ(backups.size(), 1u) << stored;
        EXPECT_EQ(engine::PlayerPrefs::GetString(backups[0]), stored);
        EXPECT_EQ(backups[0], "PLAYERDATA_JSON_BACKUP_2024-03-01 10:00:00");
        EXPECT_EQ(Document()["nickname"], "You");
        // The replacement is a full document: even the object with two bad fields comes back with
        // each declared key.
        EXPECT_EQ(Document().size(), DataManager::DocumentKeys().size());
        EXPECT_EQ(engine::PlayerPrefs::GetInt("TutorialArrow"), 2) << "not a first run: nothing is wiped";
    }
}

TEST_F(SaveDocument, MissingPartsStartAsNewAndTheRestIsKept) {
    // Two good fields, one list of the wrong type, and everything else absent. Reading works part
    // by part, so the good fields survive beside the broken one.
    engine::PlayerPrefs::SetString(DataManager::kPlayerDataKey,
                                   R"({"nickname":"Ann","collectedFirstMoney":true,"stations":"broken"})");
    LevelManager& level = Load();
    const Json doc = Document();
    EXPECT_EQ(doc["nickname"], "Ann");
    EXPECT_EQ(doc["collectedFirstMoney"], true);
    EXPECT_EQ(doc["supervisorLastTime"], "0001-01-01 00:00:00");
    EXPECT_EQ(doc["shopUpgrades"].size(), UpgradeList::Instance()->upgrades.size());
    // The list that was a plain string is rebuilt with one record for each resource area of the
    // level.
    EXPECT_EQ(doc["stations"][0]["stations"].size(), level.resourceAreas.size());
    // The stored text is backed up even though its readable fields were carried over, since the
    // broken part was replaced.
    EXPECT_EQ(Backups().size(), 1u);
}

TEST_F(SaveDocument, UnknownCoinsAndCountsOutOfRangeAreDroppedOrClamped) {
    Load();
    Json doc = Document();
    // Three fates in one list: coin 7 is unknown and its entry is dropped, minus 5 is raised to 0,
    // and the last entry is valid and stays.
    doc["characters"][0]["characterInventory"] = Json::parse(R"([{"coin":7,"amount":3},{"coin":1,"amount":-5},{"coin":0,"amount":2}])");
    // A storage slot cannot simply be dropped as an inventory entry can, because its index says
    // which storage it is. It is reset to its own coin with an amount of 0, as the check below
    // shows; the sink in the next line is treated the same way.
    doc["warehouses"][0]["wareHouseStorages"][1] = Json::parse(R"({"coin":-1,"amount":4})");
    doc["stations"][0]["stations"][1]["sinks"][0] = Json::parse(R"({"coin":5,"amount":1})");
    doc["stations"][0]["stations"][0]["level"] = 99;
    doc["unlockAreas"][0]["unlockAreas"][1]["remaining"][0]["amount"] = 2000000000;
    doc["chefCurrentStation"] = 9;
    doc["expeditions"][0]["expeditionResource"] = 3;
    engine::PlayerPrefs::SetString(DataManager::kPlayerDataKey, doc.dump());

    Load();
    // Zero money plus two ice creams gives two items in the player's hands.
    EXPECT_EQ(Player().physicalCurrencyManager->Count(), 2);
    const Json saved = Document();
    // The clamped entry stays in the list with amount 0, and the remaining entries keep their
    // order.
    EXPECT_EQ(saved["characters"][0]["characterInventory"], Json::parse(R"([{"coin":1,"amount":0},{"coin":0,"amount":2}])"));
    EXPECT_EQ(saved["warehouses"][0]["wareHouseStorages"][1], Json::parse(R"({"coin":1,"amount":0})"));
    EXPECT_EQ(saved["stations"][0]["stations"][1]["sinks"][0], Json::parse(R"({"coin":0,"amount":0})"));
    EXPECT_EQ(saved["stations"][0]["stations"][0]["level"], 5);
    EXPECT_EQ(saved["unlockAreas"][0]["unlockAreas"][1]["remaining"][0]["amount"], DataManager::kMaxSavedAmount);
    EXPECT_EQ(saved["chefCurrentStation"], 0);
    EXPECT_EQ(saved["expeditions"][0]["expeditionResource"], 0);
    EXPECT_TRUE(log.Contains("has coin type 7; dropped"));
    // One backup covers the whole start, however many parts were repaired.
    EXPECT_EQ(Backups().size(), 1u);
}

TEST_F(SaveDocument, ALevelThatGrewGetsRecordsForWhatItGained) {
    Load();
    Json doc = Document();
    // The full sizes are noted first, as the check after the start is that each list has grown
    // back to them.
    const size_t tags = doc["unlockAreas"][0]["unlockAreas"].size();
    const size_t areas = doc["stations"][0]["stations"].size();
    const size_t pieces = doc["museums"][0]["decorations"].size();
    // Only last records are removed. Records are matched to tags and stations by index, so the
    // ones left still belong to the same objects, as in a document saved when the level was
    // smaller.
    doc["unlockAreas"][0]["unlockAreas"].erase(tags - 1);
    doc["stations"][0]["stations"].erase(areas - 1);
    doc["museums"][0]["decorations"].erase(pieces - 1);
    // A change to a surviving record, to show that filling up the list does not reset what was
    // already there.
    doc["unlockAreas"][0]["unlockAreas"][0]["completed"] = true;
    engine::PlayerPrefs::SetString(DataManager::kPlayerDataKey, doc.dump());

    LevelManager& level = Load();
    ASSERT_TRUE(level.ready);
    ASSERT_TRUE(Director().SavePlayer(true));
    const Json saved = Document();
    EXPECT_EQ(saved["unlockAreas"][0]["unlockAreas"].size(), tags);
    EXPECT_EQ(saved["stations"][0]["stations"].size(), areas);
    EXPECT_EQ(saved["museums"][0]["decorations"].size(), pieces);
    EXPECT_EQ(saved["unlockAreas"][0]["unlockAreas"][0]["completed"], true);
    // A list that is merely too short counts as growth of the level and not as damage, so no
    // backup is made.
    EXPECT_TRUE(Backups().empty()) << "nothing of the player's was dropped";
}

TEST_F(SaveDocument, ALongerLevelListAppendsItsLevelsToEveryList) {
    auto list = std::make_shared<GameInfoData>();
    // No scene is loaded in this test, so the manager that supplies the level list has to be
    // created by hand before the director wakes.
    auto& info = engine::GameObject::Create("Info").AddComponent<GameInfoManager>();
    // A document for a single level, with one empty record in each of the lists.
    Json one = Json::parse(R"({"nickname":"Ann"})");
    for (const char* key : {"expeditions", "warehouses", "characters", "unlockAreas", "stations", "museums"})
        one[key] = Json::array({Json::object()});
    engine::PlayerPrefs::SetString(DataManager::kPlayerDataKey, one.dump());
    engine::Ref<GameInfoData> shipped = engine::Resources::Load<GameInfoData>("GameInfoData");
    info.gameInfoData = shipped;
    // The loaded list itself is edited below, so its content is kept here and put back as soon as
    // the director has woken, before anything else can read three levels.
    const std::vector<std::string> kept = shipped->levels;
    // The same level three times, so the two appended levels have a layout that is known to exist.
    shipped->levels = {kept[0], kept[0], kept[0]};
    PlayerDirector& director = BareDirector();
    shipped->levels = kept;
    EXPECT_EQ(director.characters.size(), 3u);
    EXPECT_EQ(director.stations.size(), 3u);
    EXPECT_EQ(director.nickname, "Ann");
    // Covers the first level as well: its record was present but empty and has to be filled, not
    // just the missing ones appended.
    for (const StationsData& level : director.stations) EXPECT_FALSE(level.stations.empty());
    EXPECT_EQ(Document()["expeditions"].size(), 3u);
}

// A stored document damaged by hand, as a player editing it would: each case
// changes one part of a first run's document (or of a played one) and says
// what that part must be after the start. Every such start keeps the stored
// text as a backup, and a second start finds nothing more to change.
struct DamageCase {
    const char* name;
    // Edits the parsed document in place; the test dumps the result and stores it as the text of
    // the next start.
    std::function<void(Json&)> damage;
    const char* pointer;  // the part to look at afterwards
    // JSON text that is parsed before comparing, so a string needs its own quotes inside the
    // literal while a number stands bare. Objects of this ordered type compare their keys in order
    // too, so write them in the order the game does.
    const char* expected;
    // A contradiction is brought in line without a backup: nothing the
    // player reached is lost.
    bool backup = true;
};

// A path into the document: the first index is the level, the second the station in that level's
// list.
const std::string kStation0 = "/stations/0/stations/0";  // ice cream: makes, consumes nothing
const std::string kStation1 = "/stations/0/stations/1";  // money: consumes ice cream
// Turns a path into a pointer object. Indexing with the plain string would instead look for, or
// add, one member with the whole path as its name.
const Json::json_pointer At(const std::string& path) { return Json::json_pointer(path); }

// Each row gives a name, the damage, where to look and what must be there; a trailing false means
// no backup is expected. The results rest on the shipped level data: a lost slot tag of station 1
// comes back asking its price of 30, and an output of 10000 is cut to the 20 it holds. A completed
// slot tag is carried through instead: unlockIndex goes from 0 to 1, the slot tag asks the next
// price, 20, and the upgrade tag goes on sale at 25. New prices or capacities mean new values
// here.
const DamageCase kDamageCases[] = {
    {"an unknown rate-us state", [](Json& d) { d["rateUsState"] = 9; }, "/rateUsState", "0"},
    {"an unknown prize", [](Json& d) { d["supervisorPrizeType"] = 17; }, "/supervisorPrizeType", "4"},
    {"a chef stamp that is not a date", [](Json& d) { d["chefLastTime"] = "yesterday"; }, "/chefLastTime",
     R"("2024-03-01 10:05:00")"},
    {"a slot tag without its key", [](Json& d) { d[At(kStation1)].erase("slotConsumer"); },
     "/stations/0/stations/1/slotConsumer", R"({"remaining":[{"coin":0,"amount":30}],"completed":false,"active":true})"},
    {"an upgrade tag without its key", [](Json& d) { d[At(kStation1)].erase("upgraderConsumer"); },
     "/stations/0/stations/1/upgraderConsumer",
     R"({"remaining":[{"coin":1,"amount":30}],"completed":false,"active":true})"},
    {"a tag without what it still asks", [](Json& d) { d[At(kStation1 + "/slotConsumer")].erase("remaining"); },
     "/stations/0/stations/1/slotConsumer", R"({"remaining":[{"coin":0,"amount":30}],"completed":false,"active":true})"},
    {"a tag entry without its coin", [](Json& d) { d[At("/unlockAreas/0/unlockAreas/1/remaining/0")].erase("coin"); },
     "/unlockAreas/0/unlockAreas/1", R"({"remaining":[{"coin":0,"amount":80}],"completed":false,"active":false})"},
    {"a station without its inputs", [](Json& d) { d[At(kStation1)].erase("sinks"); }, "/stations/0/stations/1/sinks",
     R"([{"coin":0,"amount":0}])"},
    {"a station with no input entries", [](Json& d) { d[At(kStation1)]["sinks"] = Json::array(); },
     "/stations/0/stations/1/sinks", R"([{"coin":0,"amount":0}])"},
    {"a station with an input too many", [](Json& d) { d[At(kStation1 + "/sinks")].push_back(d[At(kStation1 + "/sinks/0")]); },
     "/stations/0/stations/1/sinks", R"([{"coin":0,"amount":0}])"},
    {"a storage without its count", [](Json& d) { d[At(kStation1 + "/storage")].erase("amount"); },
     "/stations/0/stations/1/storage", R"({"coin":1,"amount":0})"},
    {"a station that is not a record", [](Json& d) { d[At(kStation1)] = 5; }, "/stations/0/stations/1/unlockIndex", "0"},
    {"an upgrade level past the table", [](Json& d) { d[At(kStation0)]["level"] = 99; }, "/stations/0/stations/0",
     R"({"level":5,"unlockIndex":0,"storage":{"coin":0,"amount":0},"sinks":[],)"
     R"("upgraderConsumer":{"remaining":[],"completed":false,"active":false},)"
     R"("slotConsumer":{"remaining":[{"coin":0,"amount":5}],"completed":false,"active":true}})"},
    {"a completed slot tag", [](Json& d) { d[At(kStation0 + "/slotConsumer")] = Json::parse(R"({"remaining":[{"coin":0,"amount":0}],"completed":true,"active":false})"); },
     "/stations/0/stations/0", R"({"level":0,"unlockIndex":1,"storage":{"coin":0,"amount":0},"sinks":[],)"
     R"("upgraderConsumer":{"remaining":[{"coin":0,"amount":25}],"completed":false,"active":true},)"
     R"("slotConsumer":{"remaining":[{"coin":0,"amount":20}],"completed":false,"active":true}})", false},
    {"a tag asking for nothing, not completed", [](Json& d) { d[At("/unlockAreas/0/unlockAreas/1/remaining/0/amount")] = 0; },
     "/unlockAreas/0/unlockAreas/1", R"({"remaining":[{"coin":0,"amount":80}],"completed":false,"active":false})", false},
    {"a completed tag still on sale", [](Json& d) { d[At("/museums/0/decorations/0")] = Json::parse(R"({"remaining":[{"coin":2,"amount":0}],"completed":true,"active":true})"); },
     "/museums/0/decorations/0", R"({"remaining":[{"coin":2,"amount":0}],"completed":true,"active":false})", false},
    {"a tag asking for a coin its price does not", [](Json& d) { d[At("/unlockAreas/0/unlockAreas/1/remaining")].push_back(Json::parse(R"({"coin":2,"amount":4})")); },
     "/unlockAreas/0/unlockAreas/1/remaining", R"([{"coin":0,"amount":80}])"},
    {"gems in the ice-cream output", [](Json& d) { d[At(kStation0 + "/storage")] = Json::parse(R"({"coin":2,"amount":7})"); },
     "/stations/0/stations/0/storage", R"({"coin":0,"amount":0})"},
    {"an output beyond its capacity", [](Json& d) { d[At(kStation1 + "/storage/amount")] = 10000; },
     "/stations/0/stations/1/storage/amount", "20"},
    {"an input beyond its capacity", [](Json& d) { d[At(kStation1 + "/sinks/0/amount")] = 10000; },
     "/stations/0/stations/1/sinks/0/amount", "20"},
    {"more carried than the player can carry", [](Json& d) { d[At("/characters/0/characterInventory/0/amount")] = 10000; },
     "/characters/0/characterInventory/0/amount", "30"},
    {"a warehouse storage of another coin", [](Json& d) { d[At("/warehouses/0/wareHouseStorages/0")] = Json::parse(R"({"coin":2,"amount":9})"); },
     "/warehouses/0/wareHouseStorages/0", R"({"coin":0,"amount":0})"},
    {"an expedition that left at no date", [](Json& d) { d[At("/expeditions/0/lastExpeditionTime")] = "soon"; },
     "/expeditions/0/lastExpeditionTime", R"("")"},
    {"an expedition without its reward", [](Json& d) { d[At("/expeditions/0")].erase("rewardAmount"); },
     "/expeditions/0/rewardAmount", "0"},
    {"a shop entry without its id", [](Json& d) { d["shopUpgrades"][0].erase("id"); }, "/shopUpgrades/0/id",
     R"("bcd5ca5f-9056-4341-865f-4be36cd7c4de")"},
    {"a shop entry without its mark", [](Json& d) { d["shopUpgrades"][0].erase("purchased"); },
     "/shopUpgrades/0/purchased", "false"},
    {"a level's records that are not records", [](Json& d) { d["unlockAreas"][0] = "x"; }, "/unlockAreas/0/unlockAreas/0",
     R"({"remaining":[{"coin":0,"amount":5}],"completed":false,"active":true})"},
};

TEST_F(SaveDocument, ADamagedPartStartsAsNewOnceWithTheStoredTextKept) {
    for (const DamageCase& c : kDamageCases) {
        // Each case makes three starts: one on an empty store to get a sound document, one on the
        // damaged text, and one on the repaired text.
        engine::PlayerPrefs::Store()->DeleteAll();
        Load();
        Json doc = Document();
        c.damage(doc);
        // Kept as a string because the backup must equal the stored text exactly, not merely mean
        // the same.
        const std::string stored = doc.dump();
        engine::PlayerPrefs::SetString(DataManager::kPlayerDataKey, stored);

        LevelManager& level = Load();
        EXPECT_TRUE(level.ready) << c.name;
        // Looking up with at() throws when the path is missing, whereas indexing would add a null
        // there and hide the gap.
        EXPECT_EQ(Document().at(At(c.pointer)), Json::parse(c.expected)) << c.name;
        const std::vector<std::string> backups = Backups();
        ASSERT_EQ(backups.size(), c.backup ? 1u : 0u) << c.name;
        if (c.backup) {
            EXPECT_EQ(engine::PlayerPrefs::GetString(backups[0]), stored) << c.name;
        }

        // Taken after the repairing start. The next start must write the same text again; a repair
        // that changed its own result would alter the save a little at each start.
        const std::string repaired = engine::PlayerPrefs::GetString(DataManager::kPlayerDataKey);
        Load();
        EXPECT_EQ(engine::PlayerPrefs::GetString(DataManager::kPlayerDataKey), repaired) << c.name << ": a second start";
        EXPECT_EQ(Backups().size(), backups.size()) << c.name << ": a second start";
    }
}

// The table above checks the document; this checks that the same repair reaches the tags standing
// in the scene, on sale and at full price.
TEST_F(SaveDocument, RepairedTagsAskTheirPriceInTheScene) {
    struct Case { const char* name; const char* erase; };
    const Case kCases[] = {{"slot", "slotConsumer"}, {"upgrade", "upgraderConsumer"}};
    for (const Case& c : kCases) {
        engine::PlayerPrefs::Store()->DeleteAll();
        Load();
        Json doc = Document();
        doc[At(kStation1)].erase(c.erase);
        engine::PlayerPrefs::SetString(DataManager::kPlayerDataKey, doc.dump());
        ResourceArea& area = *Load().resourceAreas[1];
        // The erased key decides which tag to look at: the station's first slot tag or the
        // upgrader's tag.
        Consumer& tag = std::string_view(c.erase) == "slotConsumer" ? *area.SlotPriceTag(0) : *area.stationUpgrader->upgradeCost;
        EXPECT_TRUE(tag.active) << c.name;
        EXPECT_FALSE(tag.completed) << c.name;
        // Both prices are 30 but in different coins, ice cream for the slot and money for the
        // upgrade. The name is compared as a string because comparing two character pointers would
        // compare addresses.
        EXPECT_EQ(tag.RemainingAmount(c.name == std::string("slot") ? CoinType::IceCream : CoinType::Money), 30) << c.name;
    }
}

TEST_F(SaveDocument, AnUpgradeLevelPastTheTableHasNothingOnSale) {
    Load();
    Json doc = Document();
    doc[At(kStation0)]["level"] = 99;
    engine::PlayerPrefs::SetString(DataManager::kPlayerDataKey, doc.dump());
    StationUpgrader& upgrader = *Load().resourceAreas[0]->stationUpgrader;
    // Level 99 is cut to 5, the last one in the table. No further price exists there, so the tag
    // must be off sale.
    EXPECT_EQ(upgrader.currentLevel, 5);
    EXPECT_FALSE(upgrader.upgradeCost->active);
}

TEST_F(SaveDocument, EveryCountAtTheCapStartsWithinWhatEachPlaceHolds) {
    Load();
    Json doc = Document();
    // Iterating by reference edits the document itself; a copy of each station would leave it
    // unchanged.
    for (auto& station : doc["stations"][0]["stations"]) {
        station["storage"]["amount"] = 10000;
        for (auto& sink : station["sinks"]) sink["amount"] = 10000;
    }
    for (auto& entry : doc["characters"][0]["characterInventory"]) entry["amount"] = 10000;
    for (auto& entry : doc["warehouses"][0]["wareHouseStorages"]) entry["amount"] = 10;
    engine::PlayerPrefs::SetString(DataManager::kPlayerDataKey, doc.dump());
    LevelManager& level = Load();
    for (const auto& area : level.resourceAreas) {
        // Compared with each place's own capacity, since the stored 10000 is cut per place and not
        // to one common figure.
        EXPECT_LE(area->producedStorage->physicalCurrencyManager->Count(), area->producedStorage->maxCapacity);
        for (const auto& sink : area->sinks) EXPECT_LE(sink->physicalCurrencyManager->Count(), sink->maxCapacity);
    }
    // Equality and not just an upper bound: the excess is cut off at the carrying limit of each
    // coin, and the items within it must not be lost.
    for (CoinType coin : {CoinType::IceCream, CoinType::Money, CoinType::Gems})
        EXPECT_EQ(Player().physicalCurrencyManager->AmountOf(coin), GameInfoManager::Parameters().CarryingLimit(coin));
}

// Stored games written before the document was declared in one place load
// to the same state and are written back byte for byte.
TEST_F(SaveDocument, ADocumentOfTheFirstLayoutLoadsAsItWas) {
    // Goes up from this source file's folder to the tests folder and down to data/saves, so the
    // path depends on where the sources were compiled and not on a copy beside the test program.
    const std::filesystem::path dir = std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "saves";
    for (const char* file : {"played_level.json", "first_walk.json"}) {
        // Clears the version entry along with the rest, so each file is loaded with no version
        // number beside it.
        engine::PlayerPrefs::Store()->DeleteAll();
        std::stringstream text;
        text << std::ifstream(dir / file).rdbuf();
        // A file that cannot be opened leaves the text empty; stopping here keeps that from
        // looking like a fault in loading.
        ASSERT_FALSE(text.str().empty()) << file;
        engine::PlayerPrefs::SetString(DataManager::kPlayerDataKey, text.str());
        Load();
        // The files must hold exactly what the game writes. Indenting one in an editor or adding a
        // final newline would break this comparison.
        EXPECT_EQ(engine::PlayerPrefs::GetString(DataManager::kPlayerDataKey), text.str()) << file;
        EXPECT_TRUE(Backups().empty()) << file;
        // The version is kept under its own key beside the document, which is how it can be added
        // while the document's text stays the same.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(DataManager::kVersionKey), DataManager::kDocumentVersion) << file;
    }
}

// Where the test before compares text only, this one checks that the values arrive in the scene.
// Apart from the purchased shop upgrade, they match the play in
// APlayedLevelComesBackTheSameAtTheNextStart: three ice creams, two money, one upgrade, one slot,
// one area and one museum piece.
TEST_F(SaveDocument, APlayedDocumentOfTheFirstLayoutGivesBackItsLevel) {
    const std::filesystem::path file =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "saves" / "played_level.json";
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    engine::PlayerPrefs::SetString(DataManager::kPlayerDataKey, text.str());
    LevelManager& level = Load();
    EXPECT_EQ(Player().physicalCurrencyManager->AmountOf(CoinType::IceCream), 3);
    EXPECT_EQ(Player().physicalCurrencyManager->AmountOf(CoinType::Money), 2);
    EXPECT_EQ(level.resourceAreas[0]->stationUpgrader->currentLevel, 1);
    EXPECT_EQ(level.resourceAreas[0]->GetMaxUnlocked(), 1);
    EXPECT_TRUE(level.unlockAreas[0]->completed);
    EXPECT_TRUE(level.museumPurchases[0]->completed);
    EXPECT_TRUE(Director().shopUpgradesData.shopUpgrades.front().purchased);
}

TEST_F(SaveDocument, ADocumentOfALaterVersionIsKeptBeforeItIsRewritten) {
    Load();
    const std::string stored = engine::PlayerPrefs::GetString(DataManager::kPlayerDataKey);
    // Only the number is raised and the document itself stays valid, so the version alone has to
    // cause the backup.
    engine::PlayerPrefs::SetInt(DataManager::kVersionKey, DataManager::kDocumentVersion + 1);
    Load();
    ASSERT_EQ(Backups().size(), 1u);
    EXPECT_EQ(engine::PlayerPrefs::GetString(Backups()[0]), stored);
    // The start writes its own version back, so the number again describes the document now
    // stored; the later version's text lives on in the backup.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(DataManager::kVersionKey), DataManager::kDocumentVersion);
}

}  // namespace
