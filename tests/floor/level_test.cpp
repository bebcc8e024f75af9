// The level's set-up from its records, its progression and the loader's
// checks that scene, configuration and records agree.

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/text_label.h"
#include "floor/characters/assistant.h"
#include "floor/economy/level_config.h"
#include "floor/economy/shop_upgrade.h"
#include "floor/level/level_manager.h"
#include "floor/level/level_validation.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/resource_producer.h"
#include "floor/stations/resource_transformer.h"
#include "floor/stations/sink.h"
#include "floor/stations/station_upgrader.h"
#include "floor/stations/storage.h"
#include "floor/stations/storage_station.h"
#include "floor/zones/consumer.h"
#include "floor/zones/museum_piece.h"
#include "floor/zones/zone.h"
#include "flow/level_records.h"
#include "flow/records/museum_data.h"
#include "flow/records/stations_data.h"
#include "flow/records/unlock_areas_data.h"
#include "zones_fixture.h"

namespace {

using namespace game;
using C = CoinType;

// Fixture that grows a scene and its configuration side by side. AddArea, AddAreaTag and
// AddMuseumTag append to the level's lists and to the matching lists in config in one call, so
// entry i on one side belongs to entry i on the other. Tests call these helpers first and then
// either level->Setup(), to build the level, or Validate(), to compare scene, configuration and
// records. A test that edits only one side afterwards creates a deliberate mismatch.
class LevelTest : public zones_testing::ZonesTest {
protected:
    // The base set-up runs first because gameDirector, used below, belongs to the base fixture.
    // The level sits on an object called "Factory", and that name appears in the loader's error
    // messages checked further down.
    void SetUp() override {
        ZonesTest::SetUp();
        auto& levelObject = engine::GameObject::Create("Factory");
        level = &levelObject.AddComponent<LevelManager>();
        // The level gets the address while config is still empty. The helpers fill the same object
        // later, so they have to run before Setup() or Validate().
        level->levelConfig = &config;
        gameDirector->currentLevel = level;
    }

    // The counter is raised before use, so the first tag stands 10 units from kAway along z, the
    // second 20, and no two tags share a place. Pay mode is set in the callback given to MakeZone.
    Consumer& MakeTag(const std::string& name) {
        return MakeZone<Consumer>(name, kAway + engine::Vector3(0.0f, 0.0f, 10.0f * ++placed),
                                  [](Consumer& t) { t.interactionSpeedType = Interactable::InteractionSpeedType::Pay; });
    }

    // An ice-cream area with `rows` upgrade rows of price 1, 2... and `slots`
    // producer slots of price 5 each.
    ResourceArea& AddArea(int rows, int slots) {
        // Row i costs i + 1, so an area with three rows asks 1, 2 and 3 ice creams in turn. The
        // rising prices let a test tell from the remaining amount which row is on sale: 2 left
        // means level 1.
        ResourceConfiguration r;
        r.producedCoinType = C::IceCream;
        for (int i = 0; i < rows; ++i) {
            UpgradeStation row;
            row.upgradeCost.Add(C::IceCream, i + 1);
            row.upgradeCost.active = true;
            r.upgrades.push_back(row);
        }
        for (int i = 0; i < slots; ++i) {
            ResourcePack price;
            price.Add(C::IceCream, 5);
            price.active = true;
            r.nextStationsCost.push_back(price);
        }
        config.resourceConfigs.push_back(r);

        // One storage plays three parts here: the upgrader's station, the area's produced storage
        // and the target of every slot. A count read from producedStorage is therefore a count of
        // this object.
        auto& output = MakeZone<StorageStation>("Output", kAway, [](StorageStation&) {});
        auto& upgradeTag = MakeTag("UpgradeTag");
        auto& areaObject = engine::GameObject::Create("Area");
        // The object stays inactive until the upgrader, the area and the slots are wired together,
        // so that they wake with their references filled in. Moving SetActive(true) up would wake
        // them half built.
        areaObject.SetActive(false);
        auto& upgrader = areaObject.AddComponent<StationUpgrader>();
        upgrader.upgradeCost = &upgradeTag;
        upgrader.storageStation = &output;
        upgrader.levelLabel = &engine::GameObject::Create("Label").AddComponent<engine::TextLabel>();
        // Links payment to progress: completing the tag raises the upgrader's level. Tests that
        // call OnUpgradeBought() directly skip the payment and start at this step.
        upgradeTag.onComplete.AddListener([&upgrader] { upgrader.OnUpgradeBought(); });
        auto& area = areaObject.AddComponent<ResourceArea>();
        area.stationUpgrader = &upgrader;
        area.producedStorage = &output;
        // Slots are appended in the order of nextStationsCost, so slot i is sold at price i.
        // SlotPriceTag(i) in the tests relies on this order.
        for (int i = 0; i < slots; ++i) {
            auto& slotObject = engine::GameObject::Create("Slot", &areaObject.transform());
            auto& slot = slotObject.AddComponent<ResourceProducer>();
            slot.unlocker = &MakeTag("SlotTag");
            slot.resourcesStorage = &output;
            area.resourceStations.emplace_back(&slot);
        }
        areaObject.SetActive(true);
        level->resourceAreas.emplace_back(&area);
        return area;
    }

    // Adds a price, a tag and a zone at the same index. The zone is what the player sees open:
    // once tag 0 is completed and the level is set up, zones[0] reports unlocked.
    void AddAreaTag(Structs::Areas area, int price) {
        ResourcePack pack;
        pack.Add(C::Money, price);
        pack.active = true;
        config.unlockAreaCosts.push_back(pack);
        auto& tag = MakeTag("AreaTag");
        tag.area = area;
        level->unlockAreas.emplace_back(&tag);
        auto& zone = engine::GameObject::Create("Zone").AddComponent<Zone>();
        zone.unlockedObject = &engine::GameObject::Create("Unlocked");
        zone.lockedObject = &engine::GameObject::Create("Locked");
        level->zones.emplace_back(&zone);
    }

    void AddMuseumTag() {
        GalleryData purchase;
        purchase.firstUnlockCost.Add(C::Gems, 3);
        config.galleryPurchases.push_back(purchase);
        level->museumPurchases.emplace_back(&MakeTag("MuseumTag"));
    }

    // Fresh records, checked against the level as it stands.
    void Validate() {
        UnlockAreasData areas;
        StationsData stations;
        MuseumData museums;
        areas.FirstSetup(config);
        stations.FirstSetup(config);
        museums.FirstSetup(config);
        ValidateLevel(*level, areas, stations, museums);
    }

    LevelConfig config;
    LevelManager* level = nullptr;
    int placed = 0;
};

// With no areas and no tags the total of purchasable items is zero. The result must still be a
// plain 0, since a NaN from dividing zero by zero would fail this comparison.
TEST_F(LevelTest, ALevelWithNothingToBuyHasProgressionZero) {
    EXPECT_EQ(level->GetLevelProgression(), 0.0f);
}

TEST_F(LevelTest, ProgressionCountsBoughtItemsOverAllPurchasableItems) {
    // Each area counts 3 rows and 4 slots, so three areas give 21 items. Three area tags and two
    // museum tags bring the total to 26, the divisor used below.
    for (int i = 0; i < 3; ++i) AddArea(3, 4);
    AddAreaTag(Structs::Areas::SorbelloStation, 10);
    AddAreaTag(Structs::Areas::MoneyStation, 10);
    AddAreaTag(Structs::Areas::GemsStation, 10);
    AddMuseumTag();
    AddMuseumTag();
    level->Setup();
    EXPECT_EQ(level->GetLevelProgression(), 0.0f);

    level->unlockAreas[0]->completed = true;
    // A station level counts as that many bought rows: level 1 adds one item, and with the
    // completed area tag this makes 2 of 26.
    level->resourceAreas[1]->stationUpgrader->currentLevel = 1;
    EXPECT_FLOAT_EQ(level->GetLevelProgression(), 2.0f / 26.0f);
    EXPECT_EQ(level->GetMaxArea(), Structs::Areas::SorbelloStation);

    // Only the last tag is completed now, with the two before it still unbought. GetMaxArea() must
    // look past such gaps instead of stopping at the first unbought area.
    level->unlockAreas[0]->completed = false;
    level->unlockAreas[2]->completed = true;
    EXPECT_EQ(level->GetMaxArea(), Structs::Areas::GemsStation);
    EXPECT_TRUE(level->IsAreaUnlocked(Structs::Areas::GemsStation));
    EXPECT_FALSE(level->IsAreaUnlocked(Structs::Areas::SorbelloStation));

    // UnlockAll() completes the three area tags but leaves slots, upgrade rows and museum tags
    // alone. With the upgrade row from before, that makes 4 of 26.
    level->UnlockAll();
    for (Structs::Areas area :
         {Structs::Areas::SorbelloStation, Structs::Areas::MoneyStation, Structs::Areas::GemsStation})
        EXPECT_TRUE(level->IsAreaUnlocked(area));
    EXPECT_FLOAT_EQ(level->GetLevelProgression(), 4.0f / 26.0f);
}

TEST_F(LevelTest, AFreshLevelStartsWithFullPricesAndTheStarterIceCreams) {
    AddArea(2, 2);
    AddAreaTag(Structs::Areas::MoneyStation, 40);
    auto& pile = MakeZone<Storage>("Starter", kAway, [](Storage&) {});
    // The starter pile is optional: other tests leave initialResources unset. Here Setup() puts 5
    // pieces on the pile and another 5 into the area's produced storage.
    level->initialResources = &pile;
    level->Setup();

    EXPECT_TRUE(level->ready);
    EXPECT_EQ(pile.physicalCurrencyManager->Count(), 5);
    EXPECT_EQ(level->resourceAreas[0]->producedStorage->physicalCurrencyManager->Count(), 5);
    EXPECT_EQ(level->unlockAreas[0]->RemainingAmount(C::Money), 40);
    EXPECT_TRUE(level->zones[0]->IsLocked());
    EXPECT_FALSE(level->zones[0]->IsUnlocked());
    // Zero means that no slot has been bought. The count rises to 1 in the rebuild test below,
    // once slot 0 is completed.
    EXPECT_EQ(level->resourceAreas[0]->GetMaxUnlocked(), 0);

    // Once the first collection is saved the pile stays hidden.
    playerDirector->collectedFirstMoney = true;
    level->Setup();
    EXPECT_FALSE(pile.active);
}

TEST_F(LevelTest, TheLevelRebuiltFromItsRecordsMatchesTheSceneItWasSavedFrom) {
    AddArea(3, 2);
    AddAreaTag(Structs::Areas::SorbelloStation, 10);
    AddAreaTag(Structs::Areas::MoneyStation, 20);
    AddMuseumTag();
    level->Setup();

    // Half pay one area tag, buy the other, upgrade the area once.
    Give(C::Money, 4);
    // Four interactions spend the four coins given above, one at a time, so the price of 20 falls
    // to the 16 expected in the record.
    for (int i = 0; i < 4; ++i) level->unlockAreas[1]->InteractRepeated(*player);
    // Completes the tag without paying, which is why the four coins are still there for the other
    // tag alone.
    level->unlockAreas[0]->CompleteConsumer();
    level->resourceAreas[0]->stationUpgrader->OnUpgradeBought();
    // The first slot bought puts the second on sale.
    level->resourceAreas[0]->SlotPriceTag(0)->completed = true;
    level->resourceAreas[0]->SlotPriceTag(1)->Setup(ConsumerData({{C::IceCream, 5}}, false, true));
    // Lets the pause after an upgrade run out, so the upgrade tag is back on sale when the records
    // are taken.
    Advance(2.0f);

    UnlockAreasData areas;
    StationsData stations;
    MuseumData museums;
    level_records::UpdateData(areas);
    level_records::UpdateData(stations);
    level_records::UpdateData(museums);
    ASSERT_EQ(areas.unlockAreas.size(), 2u);
    EXPECT_TRUE(areas.unlockAreas[0].completed);
    EXPECT_EQ(areas.unlockAreas[1].remaining.at(0).amount, 16);
    ASSERT_EQ(stations.stations.size(), 1u);
    EXPECT_EQ(stations.stations[0].level, 1);
    // The tag already shows the next row: at level 1 that is the row with index 1, priced 2.
    EXPECT_EQ(stations.stations[0].upgraderConsumer.remaining.at(0).amount, 2);
    EXPECT_EQ(stations.stations[0].unlockIndex, 1);
    EXPECT_EQ(stations.stations[0].slotConsumer.remaining.at(0).amount, 5);

    // The records become the player's saved state, which the next Setup() reads. They have to be
    // stored before that call.
    playerDirector->currentUnlockAreas() = areas;
    playerDirector->currentStations() = stations;
    playerDirector->currentMuseums() = museums;
    // Puts the scene back to its unbought state. Without this reset the checks after Setup() would
    // pass on leftovers, even if nothing had been restored from the records.
    level->unlockAreas[0]->completed = false;
    level->unlockAreas[1]->Setup(ConsumerData({{C::Money, 20}}, false, true));
    level->resourceAreas[0]->stationUpgrader->currentLevel = 0;
    level->resourceAreas[0]->SlotPriceTag(0)->completed = false;
    level->resourceAreas[0]->SlotPriceTag(1)->Setup(false);
    level->Setup();
    EXPECT_EQ(level->resourceAreas[0]->GetMaxUnlocked(), 1);
    EXPECT_TRUE(level->resourceAreas[0]->SlotPriceTag(1)->active);

    EXPECT_TRUE(level->unlockAreas[0]->completed);
    EXPECT_TRUE(level->zones[0]->IsUnlocked());
    EXPECT_EQ(level->unlockAreas[1]->RemainingAmount(C::Money), 16);
    EXPECT_EQ(level->resourceAreas[0]->stationUpgrader->currentLevel, 1);
    EXPECT_EQ(level->resourceAreas[0]->stationUpgrader->upgradeCost->RemainingAmount(C::IceCream), 2);
}

TEST_F(LevelTest, AfterAnUpgradeTheNextTagIsHiddenForOneAndAHalfSeconds) {
    auto& area = AddArea(3, 1);
    level->Setup();
    Consumer& tag = *area.stationUpgrader->upgradeCost;
    ASSERT_TRUE(tag.active);
    area.stationUpgrader->OnUpgradeBought();
    // The two steps bracket the pause: at 1.4 seconds the tag is still hidden, and at 1.6 in total
    // it has returned.
    Advance(1.4f);
    EXPECT_FALSE(tag.active);
    Advance(0.2f);
    EXPECT_TRUE(tag.active);
}

TEST_F(LevelTest, ALevelStartPutsAnUpgradeTagSavedHiddenBackOnSale) {
    auto& area = AddArea(3, 1);
    level->Setup();
    area.stationUpgrader->OnUpgradeBought();
    // Saved inside the pause, before the tag came back.
    StationsData stations;
    level_records::UpdateData(stations);
    // Guards the premise: if the tag were saved visible, the restart below would prove nothing.
    ASSERT_FALSE(stations.stations[0].upgraderConsumer.active);
    playerDirector->currentStations() = stations;
    // No time is advanced between the purchase and the check, so the tag comes back through
    // Setup() itself and not because the pause has ended.
    level->Setup();
    EXPECT_TRUE(area.stationUpgrader->upgradeCost->active);

    // At the last row there is nothing left to sell.
    area.stationUpgrader->OnUpgradeBought();
    // With the purchase before the restart this makes three, as many as the area has rows. Setup()
    // showed the tag again when a row was left, so a hidden tag now means there is none.
    area.stationUpgrader->OnUpgradeBought();
    level_records::UpdateData(stations);
    playerDirector->currentStations() = stations;
    level->Setup();
    EXPECT_FALSE(area.stationUpgrader->upgradeCost->active);
}

TEST_F(LevelTest, ShowingAMuseumPieceBoughtTwiceRunsOneIdleRoutine) {
    auto& object = engine::GameObject::Create("Piece");
    auto& piece = object.AddComponent<MuseumPiece>();
    piece.anim = &object.AddComponent<engine::Animator>();
    auto& part = engine::GameObject::Create("Part");
    part.SetActive(false);
    // Despite the name, these parts are switched on by ShowUnlock() and off by ShowLock(). The
    // part starts inactive so that the first change is visible.
    piece.hideParts.emplace_back(&part);

    piece.ShowUnlock();
    EXPECT_TRUE(piece.IdleRunning());
    EXPECT_TRUE(part.activeSelf());
    piece.ShowUnlock();
    EXPECT_TRUE(piece.IdleRunning());
    // A single ShowLock() has to undo both calls to ShowUnlock().
    piece.ShowLock();
    EXPECT_FALSE(piece.IdleRunning());
    EXPECT_FALSE(part.activeSelf());
}

// Each loader check names the level, the list and the index.
TEST_F(LevelTest, TheLoaderStopsWhenSceneConfigurationAndRecordsDisagree) {
    // breakIt changes only the configuration, after the scene has been built to match it. The
    // message is compared in full, so rewording a loader error means editing it here as well.
    struct Case {
        const char* name;
        std::function<void(LevelConfig&)> breakIt;
        const char* message;
    };
    // Every case starts from one area with two rows and two slots, one area tag and one museum
    // tag. The first case adds a third price, hence "3 slot prices for 2 slots".
    const std::vector<Case> cases = {
        {"more slot prices than slots",
         [](LevelConfig& c) { c.resourceConfigs[0].nextStationsCost.push_back(ResourcePack{}); },
         "level 'Factory': resourceAreas[0]: 3 slot prices for 2 slots"},
        {"no upgrade row", [](LevelConfig& c) { c.resourceConfigs[0].upgrades.clear(); },
         "level 'Factory': resourceConfigs[0]: no upgrade row"},
        {"no slot price", [](LevelConfig& c) { c.resourceConfigs[0].nextStationsCost.clear(); },
         "level 'Factory': resourceConfigs[0]: no slot price"},
        {"more area tags than prices", [](LevelConfig& c) { c.unlockAreaCosts.pop_back(); },
         "level 'Factory': unlockAreas[0]: more area tags (1) than configured prices (0)"},
        {"a museum tag without a purchase", [](LevelConfig& c) { c.galleryPurchases.clear(); },
         "level 'Factory': museumPurchases[0]: 1 museum tags for 0 museum purchases"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scene lists and configuration lists are emptied together because the helpers append.
        // Otherwise the entry broken in one pass would still be at index 0 in the next and fail
        // the check that the untouched level is valid.
        level->resourceAreas.clear();
        level->unlockAreas.clear();
        level->zones.clear();
        level->museumPurchases.clear();
        config.resourceConfigs.clear();
        config.unlockAreaCosts.clear();
        config.galleryPurchases.clear();
        AddArea(2, 2);
        AddAreaTag(Structs::Areas::MoneyStation, 5);
        AddMuseumTag();
        // Shows that the level is valid before the break, so the error that follows comes from the
        // break alone.
        EXPECT_NO_THROW(Validate());
        c.breakIt(config);
        try {
            Validate();
            // Reached only when Validate() returns without throwing, which would otherwise let the
            // case pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const LevelDataError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(LevelTest, TheLoaderStopsWhenASinkOrATransformerConsumesAnotherCoin) {
    auto& area = AddArea(1, 1);
    config.resourceConfigs[0].consumedCoinTypes = {C::IceCream};
    auto& sink = MakeZone<Sink>("Sink", kAway, [](Sink& s) { s.consumedCoinType = C::IceCream; });
    area.sinks.emplace_back(&sink);
    auto& transformer = engine::GameObject::Create("Transformer").AddComponent<ResourceTransformer>();
    transformer.unlocker = &MakeTag("SlotTag");
    transformer.resourcesInput = &sink;
    transformer.consumedCoinType = C::IceCream;
    // Becomes resourceStations[1], behind the slot from AddArea, which explains the index in the
    // message below. The area now has two stations for one price, and the loader accepts that; it
    // is more prices than stations that it refuses.
    area.resourceStations.emplace_back(&transformer);
    EXPECT_NO_THROW(Validate());

    transformer.consumedCoinType = C::Money;
    // The inner catch checks the text and throws again, so that the outer macro can check the
    // type.
    EXPECT_THROW(
        {
            try {
                Validate();
            } catch (const LevelDataError& e) {
                EXPECT_STREQ(e.what(), "level 'Factory': resourceAreas[0].resourceStations[1]: the transformer "
                                       "consumes a different coin than its sink");
                throw;
            }
        },
        LevelDataError);

    // The transformer is put right first, so the sink is now the one out of step, with both the
    // transformer and the configured coin.
    transformer.consumedCoinType = C::IceCream;
    sink.consumedCoinType = C::Gems;
    EXPECT_THROW(Validate(), LevelDataError);
}

TEST_F(LevelTest, AnAssistantComesInOnlyOnceItsUpgradeIsBought) {
    ShopUpgrade hire;
    hire.id = "hire-1";
    auto& assistant = engine::GameObject::Create("Assistant").AddComponent<Assistant>();
    level->assistants.emplace_back(&assistant);
    // Assistants and their upgrades are paired by index, and GetAssistant() finds the assistant
    // through the upgrade's id, even while it is still inactive.
    level->assistantUnlocks.push_back(&hire);
    AddArea(1, 1);
    level->Setup();
    EXPECT_FALSE(assistant.gameObject().activeSelf());
    EXPECT_EQ(level->GetAssistant("hire-1"), &assistant);
    EXPECT_EQ(level->GetAssistant("other"), nullptr);

    // Brings the assistant in at once, without a purchase in the player's data.
    level->SetupAssistant("hire-1");
    EXPECT_TRUE(assistant.gameObject().activeSelf());

    playerDirector->shopUpgradesData.shopUpgrades.push_back({"hire-1", true});
    // Switched off again so that only Setup(), reading the purchase stored above, can bring it
    // back.
    assistant.gameObject().SetActive(false);
    level->Setup();
    EXPECT_TRUE(assistant.gameObject().activeSelf());
}

TEST_F(LevelTest, TheLoaderStopsWhenRecordsAreShorterThanTheScene) {
    AddArea(2, 1);
    AddAreaTag(Structs::Areas::MoneyStation, 5);
    UnlockAreasData areas;
    StationsData stations;
    MuseumData museums;
    // Only the area records are filled. The station records stay empty while the scene has one
    // area, so the first missing entry is stations[0].
    areas.FirstSetup(config);
    EXPECT_THROW(
        {
            try {
                ValidateLevel(*level, areas, stations, museums);
            } catch (const LevelDataError& e) {
                EXPECT_THAT(e.what(), testing::HasSubstr("level 'Factory': stations[0]"));
                throw;
            }
        },
        LevelDataError);
}

}  // namespace
