// The tuning asset and the shop-upgrade catalogue: the shipped files, the
// loader's errors, the carrying-capacity rule and what buying does.

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/events_manager.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/di/project_context.h"
#include "engine/random.h"
#include "floor/characters/emojis.h"
#include "floor/economy/game_parameters.h"
#include "floor/economy/shop_upgrade.h"
#include "floor/economy/currencies.h"
#include "floor/economy/upgrade_list.h"
#include "floor/level/assistant_hiring.h"
#include "floor/player/player_manager.h"
#include "flow/game_director.h"
#include "flow/game_info_manager.h"
#include "flow/player_director.h"
#include "support/engine_fixture.h"
#include "support/temp_directory.h"

namespace game {
namespace {

// 8-4-4-4-12 lower-case hexadecimal digits.
bool IsGuid(const std::string& text) {
    // An id has 8+4+4+4+12 digits and four hyphens, 36 characters in all. Refusing other lengths
    // first means the fixed hyphen positions below always lie inside the text.
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        // A hyphen position takes only a hyphen, and the rest take only 0-9 and a-f, so one
        // upper-case digit is enough to fail an id.
        if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// Fixture for the tuning asset and the upgrade catalogue. The tests reach both through static
// access points such as Parameters() and Instance(), so the events, the random seed and the asset
// root are put into a known state around each test.
class Tuning : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EventsManager::ResetAllForTests();
        // A fixed seed gives the random picks the same sequence on each run, so a failure can be
        // repeated.
        engine::Random::InitState(7);
    }
    void TearDown() override {
        EventsManager::ResetAllForTests();
        // The empty root selects the shipped assets again. It has to be restored here because
        // LoadError leaves the root at dir, which ends with this fixture.
        engine::Resources::SetAssetRoot({});
    }

    // Loads `text` as the asset `name` from a directory of its own and
    // returns the error it gives.
    template <class T>
    engine::AssetError LoadError(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Load reads it. Opening it truncates, so repeated calls under one name
        // replace the earlier text.
        std::ofstream(dir.path / (name + ".json")) << text;
        // The root stays at dir after the return. A test that next wants a shipped file must first
        // set the root back to empty.
        engine::Resources::SetAssetRoot(dir.path);
        try {
            (void)engine::Resources::Load<T>(name);
        } catch (const engine::AssetError& error) {
            // Only an AssetError counts as the expected outcome. An exception of another type
            // leaves this function and fails the test.
            return error;
        }
        // ADD_FAILURE marks the test as failed without leaving the function, which an ASSERT could
        // not do here because the function returns a value. The blank error lets the caller finish
        // its own checks.
        ADD_FAILURE() << "the asset loaded: " << text;
        return engine::AssetError({}, {}, {});
    }

    // Creates the director that keeps the record of purchases. The tests run a Frame() after this
    // call and before the first purchase.
    PlayerDirector& Director() {
        auto& director = engine::GameObject::Create("Director").AddComponent<PlayerDirector>();
        // One record per catalogue entry, each flagged as not bought, so a test starts with an
        // empty purchase history whatever the catalogue holds.
        for (const auto& upgrade : UpgradeList::Instance()->upgrades)
            director.shopUpgradesData.shopUpgrades.push_back({upgrade->id, false});
        return director;
    }

    // Each test gets a fixture of its own and so a directory of its own. Broken assets written by
    // one test are not seen by the next.
    testing_support::TempDirectory dir;
};

TEST_F(Tuning, TheShippedTuningLoadsWithItsMaterialsAndNames) {
    const GameParameters& parameters = GameInfoManager::Parameters();
    // Mostly ranges and orderings are checked here, so the starting capacity may be retuned from
    // 10 to 20 inclusive without touching the test. The invest interval is compared exactly and
    // must change together with the asset.
    EXPECT_GE(parameters.maxCapacity, 10);
    EXPECT_LE(parameters.maxCapacity, 20);
    EXPECT_LT(parameters.maxCapacity, parameters.maxCapacityUpgraded1);
    EXPECT_LT(parameters.maxCapacityUpgraded2, parameters.maxCapacityUpgraded3);
    EXPECT_GT(parameters.interactionGrabTime, 0.0f);
    // Both materials must exist before they are compared. Two nulls would be equal and would make
    // the inequality below report a shared material.
    ASSERT_TRUE(parameters.lightResourceMaterial);
    ASSERT_TRUE(parameters.darkResourceMaterial);
    EXPECT_NE(parameters.lightResourceMaterial, parameters.darkResourceMaterial);
    EXPECT_TRUE(parameters.charactersFrozenMaterial);
    EXPECT_EQ(parameters.investInterval, engine::Vector2(30.0f, 60.0f));
    EXPECT_FALSE(parameters.iaNames.empty());
}

TEST_F(Tuning, TuningErrorsNameTheFieldAndTheFile) {
    // The shipped file is the base of each broken version, so the planted defect is the only thing
    // the loader can object to.
    std::ifstream shipped(engine::Resources::AssetFile("GameParameters"));
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(shipped);
    // json is edited in place below, so an untouched copy is needed to put the light material back
    // later.
    const nlohmann::ordered_json original = json;
    json.erase("maxCapacityUpgraded2");
    auto missing = LoadError<GameParameters>("GameParameters", json.dump());
    EXPECT_EQ(missing.field(), "maxCapacityUpgraded2");
    EXPECT_NE(missing.file().string().find("GameParameters.json"), std::string::npos);

    // Each defect is mended before the next one is planted. Without this the loader could stop at
    // the old field and the check of the new one would prove nothing.
    json["maxCapacityUpgraded2"] = 30;
    json["colorShopUnselectedTab"] = "teal-ish";
    engine::Resources::SetAssetRoot({});
    EXPECT_EQ(LoadError<GameParameters>("GameParameters", json.dump()).field(), "colorShopUnselectedTab");
    json["colorShopUnselectedTab"] = "#FFFFFF";
    json["lightResourceMaterial"] = nlohmann::ordered_json::object();
    engine::Resources::SetAssetRoot({});
    // The error path goes down to the nested key: an empty object is reported for its missing
    // name, not just as a bad material.
    EXPECT_EQ(LoadError<GameParameters>("GameParameters", json.dump()).field(), "lightResourceMaterial.name");
    json["lightResourceMaterial"] = original["lightResourceMaterial"];

    // Values the joystick can't work with stop the load, not a frame later.
    struct Bad {
        // The field serves twice, as the key that is overwritten and as the name the error must
        // carry. The reason is a fragment that the error's text must contain.
        const char* field;
        nlohmann::ordered_json value;
        const char* reason;
    };
    // The deadzone range is half open, so 1.0 itself is refused along with 1.5. The capacity 3e9
    // has no fraction, but it lies above 2147483647, the largest 32-bit int, and gets the same
    // reason as 1e100.
    const Bad cases[] = {
        {"controlType", 2, "not a control type"},
        {"controlType", -1, "not a control type"},
        {"deadzone", 1.0, "outside [0, 1)"},
        {"deadzone", 1.5, "outside [0, 1)"},
        {"deadzone", -0.1, "outside [0, 1)"},
        // Numbers beyond their field's range: read unchecked they would be undefined.
        {"chefEatTime", 1e100, "is not a whole number"},
        {"maxCapacity", 3e9, "is not a whole number"},
        {"timeScale", 1e300, "beyond the range"},
    };
    for (const Bad& c : cases) {
        // A fresh copy for each row keeps the defects apart: the deadzone rows still have a valid
        // controlType.
        nlohmann::ordered_json broken = json;
        broken[c.field] = c.value;
        engine::Resources::SetAssetRoot({});
        const auto error = LoadError<GameParameters>("GameParameters", broken.dump());
        EXPECT_EQ(error.field(), c.field) << broken[c.field];
        EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.reason();
    }
}

// The tuning and the coin catalogue are read from their declarations: a key
// of the shipped file that is left out of one would load silently as zero.
// Each key, missing or of the wrong kind, stops the load naming it.
TEST_F(Tuning, EveryShippedKeyIsRequiredAndChecked) {
    // Joins an asset's name to a loader whose type is already fixed, since a template argument
    // cannot be chosen from a table at run time. For Currencies, a key k is altered at
    // /currencyObjects/0/k, while the error's field has to begin with currencyObjects.k.
    struct Asset {
        const char* name;
        std::function<engine::AssetError(const std::string&)> load;
        const char* entryPath;  // where the checked keys sit in the file
        const char* fieldPrefix;
    };
    const Asset kAssets[] = {
        {"GameParameters", [this](const std::string& t) { return LoadError<GameParameters>("GameParameters", t); }, "", ""},
        {"Currencies", [this](const std::string& t) { return LoadError<Currencies>("Currencies", t); },
         "/currencyObjects/0", "currencyObjects."},
    };
    for (const Asset& asset : kAssets) {
        // The previous asset's last load left the root at dir. It must point at the shipped files
        // again before the path of the next one is asked for.
        engine::Resources::SetAssetRoot({});
        std::ifstream shipped(engine::Resources::AssetFile(asset.name));
        const nlohmann::ordered_json original = nlohmann::ordered_json::parse(shipped);
        // Selects the object whose keys are tried. For the currencies that is the first array
        // entry, so the other entries stay intact.
        const nlohmann::ordered_json::json_pointer at(asset.entryPath);
        // The keys come from the file itself, so a key added to it later is covered without a
        // change here. The loop walks the original while the edits go to a copy, which keeps the
        // iteration valid during an erase.
        for (const auto& item : original.at(at).items()) {
            const std::string field = asset.fieldPrefix + item.key();
            // Two rounds per key: the first removes it, the second replaces its value with an
            // array holding a null, which is the wrong kind for each of these fields.
            for (const bool erase : {true, false}) {
                nlohmann::ordered_json broken = original;
                if (erase)
                    broken.at(at).erase(item.key());
                else
                    broken.at(at)[item.key()] = nlohmann::ordered_json::array({nullptr});
                engine::Resources::SetAssetRoot({});
                const engine::AssetError error = asset.load(broken.dump());
                // A prefix is enough because the loader may name something nested. A missing
                // lightResourceMaterial may be reported with .name behind it.
                EXPECT_TRUE(error.field().starts_with(field)) << asset.name << ": " << error.field() << " for " << field;
            }
        }
    }
}

TEST_F(Tuning, RandomNamesDoNotRepeatWithinAPass) {
    GameParameters& parameters = GameInfoManager::Parameters();
    std::set<std::string> pass;
    // Draws exactly as many names as the list holds. The set drops repeats, so the sizes agree
    // only if each name came up once, which also requires the listed names to be distinct.
    for (size_t i = 0; i < parameters.iaNames.size(); ++i) pass.insert(parameters.GetRandomName());
    EXPECT_EQ(pass.size(), parameters.iaNames.size());
    // The numbers start at 0 and are padded to three digits. Larger ones simply grow longer: 1235
    // entries end with 1234.
    EXPECT_EQ(GameParameters::GenerateRandomCharacters(3), (std::vector<std::string>{"000", "001", "002"}));
    EXPECT_EQ(GameParameters::GenerateRandomCharacters(1235).back(), "1234");
    // Templates are registered for the whole process: whichever exist, the pick is one of them.
    const std::vector<std::string> characters = engine::Resources::TemplatePaths("Characters");
    const std::string picked = parameters.LoadRandomCharacter();
    if (characters.empty())
        EXPECT_EQ(picked, "");
    else
        EXPECT_NE(std::find(characters.begin(), characters.end(), picked), characters.end()) << picked;
    // The extra parentheses are needed because the preprocessor would otherwise take the comma
    // inside the braces as a separator between macro arguments.
    EXPECT_FLOAT_EQ((InvestmentChance{0.25f, 0.5f}.WinPlusLose()), 0.75f);
}

TEST_F(Tuning, TheShippedCatalogueLinksItsChainsByGuid) {
    auto list = UpgradeList::Instance();
    ASSERT_FALSE(list->upgrades.empty());
    // One counter per coin, indexed by the coin's numeric value, which relies on the three coins
    // being numbered 0 to 2.
    int inventory[3] = {0, 0, 0};
    bool assistantTab = false;
    for (const auto& upgrade : list->upgrades) {
        EXPECT_TRUE(IsGuid(upgrade->id)) << upgrade->id;
        EXPECT_EQ(list->GetUpgradeWithId(upgrade->id), upgrade.get());
        // Links run both ways. The successor must point back at this very object, so the addresses
        // are compared and not the ids.
        if (upgrade->nextUpgrade) {
            EXPECT_EQ(upgrade->nextUpgrade->previousUpgrade, upgrade.get());
        }
        EXPECT_FALSE(upgrade->purchaseCost.IsEmpty());
        // The cast gives null for other kinds of upgrade, so only inventory upgrades are counted.
        if (auto* capacity = dynamic_cast<InventoryUpgrade*>(upgrade.get()))
            ++inventory[static_cast<int>(capacity->coinAffected)];
        assistantTab |= upgrade->shopTab == Structs::ShopTab::Assistant;
    }
    // Three per coin matches the three upgraded capacities in the tuning. The loader refuses a
    // fourth, as the next test shows.
    for (int count : inventory) EXPECT_EQ(count, 3);
    EXPECT_TRUE(assistantTab);
    EXPECT_EQ(list->GetUpgradeWithId("nope"), nullptr);
}

TEST_F(Tuning, CatalogueErrorsNameTheEntryAndTheFile) {
    // Writes one catalogue entry as JSON text. The defaults describe an inventory upgrade without
    // links, so a row below spells out only what it breaks.
    auto entry = [](const std::string& id, int coin, const std::string& type = "InventoryUpgrade",
                    const std::string& next = "") {
        return R"({"type": ")" + type + R"(", "id": ")" + id + R"(", "available": true, "shopTab": 0,
                   "shopName": "n", "previousUpgrade": "", "nextUpgrade": ")" + next + R"(",
                   "purchaseCost": {"active": false, "coinAmounts": [{"coinType": 1, "amount": 5}]},
                   "coinAffected": )" + std::to_string(coin) + "}";
    };
    struct Bad {
        std::string entries;
        const char* field;
        const char* reason;
    };
    // In the first row the coins are 1, 1, 0, 1, 1. Entry c belongs to another coin and does not
    // count, so e at index 4 is the fourth for coin 1 and gets the blame. For the repeated id, the
    // second user at index 1 is named, not the first.
    const Bad cases[] = {
        {entry("a", 1) + "," + entry("b", 1) + "," + entry("c", 0) + "," + entry("d", 1) + "," + entry("e", 1),
         "upgrades[4].coinAffected", "fourth inventory upgrade"},
        {entry("a", 1) + "," + entry("a", 2), "upgrades[1].id", "used twice"},
        {entry("a", 1, "InventoryUpgrade", "zzz"), "upgrades[0].nextUpgrade", "zzz"},
        {entry("a", 1, "Mystery"), "upgrades[0].type", "Mystery"},
        {entry("a", 9), "upgrades[0].coinAffected", "not a coin"},
    };
    for (const auto& c : cases) {
        engine::Resources::SetAssetRoot({});
        const auto error = LoadError<UpgradeList>("UpgradeList", R"({"upgrades": [)" + c.entries + "]}");
        EXPECT_EQ(error.field(), c.field);
        EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.reason();
        EXPECT_NE(error.file().string().find("UpgradeList.json"), std::string::npos);
    }
}

TEST_F(Tuning, CapacityFollowsOnlyTheCountOfBoughtInventoryUpgradesOfThatCoin) {
    GameParameters& parameters = GameInfoManager::Parameters();
    // Distinct round values make each result show how many upgrades were counted: 10 for none, 20
    // for one, 30 for two and 40 for three.
    parameters.maxCapacity = 10;
    parameters.maxCapacityUpgraded1 = 20;
    parameters.maxCapacityUpgraded2 = 30;
    parameters.maxCapacityUpgraded3 = 40;
    EXPECT_EQ(parameters.GetMaxCapacity(CoinType::Money), 10);  // no save yet: nothing bought

    auto& director = Director();
    Frame();
    std::vector<std::string> money;
    for (const auto& upgrade : UpgradeList::Instance()->upgrades)
        if (auto* capacity = dynamic_cast<InventoryUpgrade*>(upgrade.get()); capacity && capacity->coinAffected == CoinType::Money)
            money.push_back(capacity->id);
    // The purchases below use indexes 0 to 2, so the test must stop here if the catalogue holds
    // fewer.
    ASSERT_EQ(money.size(), 3u);
    director.shopUpgradesData.PurchaseUpgrade(money[2]);  // the last of the chain first
    // One purchase gives the first step, 20, although it was the last link of the chain. Its place
    // in the chain does not matter, and the other two coins stay at 10.
    EXPECT_EQ(parameters.GetMaxCapacity(CoinType::Money), 20);
    EXPECT_EQ(parameters.GetMaxCapacity(CoinType::IceCream), 10);
    EXPECT_EQ(parameters.GetMaxCapacity(CoinType::Gems), 10);
    director.shopUpgradesData.PurchaseUpgrade(money[0]);
    director.shopUpgradesData.PurchaseUpgrade(money[1]);
    EXPECT_EQ(UpgradeList::Instance()->GetUpgradeLevelFor(CoinType::Money), 3);
    EXPECT_EQ(parameters.GetMaxCapacity(CoinType::Money), 40);
}

// The shop takes only what the player carries, so every price must fit in
// the hands: buying whatever can be paid, over and over, buys the whole
// catalogue (a capacity upgrade raises what the next prices may ask).
TEST_F(Tuning, EveryShippedUpgradeCanBePaidWithWhatThePlayerCanCarry) {
    const GameParameters& parameters = GameInfoManager::Parameters();
    auto& director = Director();
    Frame();
    // The limit is asked for anew on each call because earlier purchases may have raised it. A
    // price equal to the limit can still be paid.
    auto payable = [&](const ShopUpgrade& upgrade) {
        ResourcePack price = upgrade.purchaseCost;
        for (CoinType coin : {CoinType::IceCream, CoinType::Money, CoinType::Gems})
            if (price.Amount(coin) > parameters.CarryingLimit(coin)) return false;
        return true;
    };
    std::set<std::string> bought;
    // Passes repeat until one buys nothing, because a purchase can open up an entry that stood
    // earlier in the list. The loop ends since bought only grows and the catalogue is finite.
    for (bool more = true; more;) {
        more = false;
        for (const auto& upgrade : UpgradeList::Instance()->upgrades) {
            // An entry without a predecessor is on sale from the start; others wait until theirs
            // is bought. An available upgrade chained behind an unavailable one would therefore
            // never be bought and would fail the check below.
            const bool onSale = upgrade->available && !bought.contains(upgrade->id) &&
                                (!upgrade->previousUpgrade || bought.contains(upgrade->previousUpgrade->id));
            if (!onSale || !payable(*upgrade)) continue;
            // The director's record feeds the capacity count, while bought answers this test's own
            // questions. Both must be updated together or the limits would not match the chain's
            // progress.
            director.shopUpgradesData.PurchaseUpgrade(upgrade->id);
            bought.insert(upgrade->id);
            more = true;
        }
    }
    for (const auto& upgrade : UpgradeList::Instance()->upgrades) {
        if (upgrade->available) {
            EXPECT_TRUE(bought.contains(upgrade->id)) << upgrade->shopName << " can never be paid";
        }
    }
}

TEST_F(Tuning, BuyingAPlayerUpgradeRecordsItAndFocusesThePlayer) {
    auto& director = Director();
    auto& game = engine::GameObject::Create("Game").AddComponent<GameDirector>();
    auto& player = engine::GameObject::Create("Player").AddComponent<PlayerManager>();
    game.players.emplace_back(&player);
    Frame();
    std::vector<engine::Transform*> focused;
    // The lambda holds a reference to a local vector, so the event must not be raised after this
    // test body has ended.
    EventsManager::OnFocus += engine::Delegate<void(engine::Transform&)>::FromLambda(
        &game, [&focused](engine::Transform& target) { focused.push_back(&target); });

    ShopUpgrade* upgrade = UpgradeList::Instance()->upgrades.front().get();
    // The test relies on the catalogue's first entry being on the player tab. If the order changes
    // it stops here and not at a puzzling focus mismatch.
    ASSERT_EQ(upgrade->shopTab, Structs::ShopTab::Player);
    upgrade->OnPurchase();
    EXPECT_TRUE(director.shopUpgradesData.HasPurchased(upgrade->id));
    EXPECT_EQ(director.immediateSaves, 1);
    // Comparing the whole list checks the target by address and also that the focus was requested
    // exactly once.
    EXPECT_EQ(focused, std::vector<engine::Transform*>{&player.transform()});
}

TEST_F(Tuning, AnAssistantUpgradeWithoutItsAssistantOnlyRecordsThePurchase) {
    auto& director = Director();
    Frame();
    // Notes each id it is asked to set up and always reports that no assistant exists, which is
    // the case under test.
    struct HiringDouble : IAssistantHiring {
        void SetupAssistant(const std::string& id) override { broughtIn.push_back(id); }
        engine::Transform* GetAssistant(const std::string&) override { return nullptr; }
        std::vector<std::string> broughtIn;
    };
    auto hiring = std::make_shared<HiringDouble>();
    // The binding has to be in place before OnPurchase, because the setup request is made during
    // the purchase.
    engine::di::ProjectContext::Get().Bind<IAssistantHiring>().FromInstance(hiring);
    const std::vector<std::string>& broughtIn = hiring->broughtIn;
    int focusCount = 0;
    EventsManager::OnFocus += engine::Delegate<void(engine::Transform&)>::FromLambda(
        &director, [&focusCount](engine::Transform&) { ++focusCount; });
    ShopUpgrade* hire = nullptr;
    // There is no break, so the last assistant upgrade is used. The checks hold for whichever one
    // it is.
    for (const auto& upgrade : UpgradeList::Instance()->upgrades)
        if (upgrade->shopTab == Structs::ShopTab::Assistant) hire = upgrade.get();
    ASSERT_NE(hire, nullptr);
    hire->OnPurchase();
    EXPECT_TRUE(director.shopUpgradesData.HasPurchased(hire->id));
    EXPECT_EQ(broughtIn, std::vector<std::string>{hire->id});
    EXPECT_EQ(focusCount, 0);
}

TEST_F(Tuning, GenerateIdsRenewsOnlyRepeatedAndEmptyIds) {
    // A local list keeps the renewed ids out of the shared catalogue that Instance() returns.
    UpgradeList list;
    for (const char* id : {"x", "dup", "dup", ""}) {
        list.upgrades.push_back(std::make_unique<ShopUpgrade>());
        list.upgrades.back()->id = id;
    }
    list.GenerateIds();
    EXPECT_EQ(list.upgrades[0]->id, "x");
    // The first holder of a repeated id keeps it; only the later one, at index 2, gets a new GUID.
    EXPECT_EQ(list.upgrades[1]->id, "dup");
    EXPECT_TRUE(IsGuid(list.upgrades[2]->id));
    EXPECT_TRUE(IsGuid(list.upgrades[3]->id));
    EXPECT_NE(list.upgrades[2]->id, list.upgrades[3]->id);
    const std::string kept = list.upgrades[0]->id;
    // Unlike GenerateIds, this call also replaces an id that was already unique.
    list.GenerateNewIds();
    EXPECT_NE(list.upgrades[0]->id, kept);
}

}  // namespace
// The fixture can still be named here, because names from an unnamed namespace are visible in the
// namespace around it within the same source file.
TEST_F(Tuning, EmojiBagsGiveEverySpriteOncePerRound) {
    engine::Random::InitState(7);
    auto emojis = game::Emojis::Instance();
    ASSERT_TRUE(emojis);
    std::set<std::string> seen;
    // One draw per positive sprite makes exactly one round. Sprites are told apart by name, so two
    // that shared a name would also fail the size check.
    for (size_t i = 0; i < emojis->positive.size(); ++i) seen.insert(emojis->GetRandomPositive()->GetName());
    EXPECT_EQ(seen.size(), emojis->positive.size()) << "no repeats within one round";
    EXPECT_TRUE(emojis->GetRandomNegative());
}

}  // namespace game
