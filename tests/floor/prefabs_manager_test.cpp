// The template catalogue: what the shipped one makes, and a catalogue that
// is missing or names what nobody registered stopping the load with the
// file and the field named.

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "floor/items/floor_templates.h"
#include "floor/items/physical_currency.h"
#include "floor/items/prefabs_manager.h"
#include "floor/player/character.h"
#include "support/engine_fixture.h"
#include "support/temp_directory.h"

namespace {

using namespace game;

// Registers the floor templates before each test, because loading the catalogue rejects a name
// that no template was registered under. The tests then reach the catalogue through
// PrefabsManager::Instance(), as the game code would.
class Catalogue : public testing_support::EngineTest {
protected:
    void SetUp() override { RegisterFloorTemplates(); }
};

TEST_F(Catalogue, TheShippedCatalogueMakesEachCoinsOwnItemTheAvatarAndTheEffects) {
    auto catalogue = PrefabsManager::Instance();
    ASSERT_TRUE(catalogue);
    const CoinType coins[] = {CoinType::IceCream, CoinType::Money, CoinType::Gems};
    for (CoinType coin : coins) {
        PhysicalCurrency* item = catalogue->GetNewCurrencyInstance(coin);
        ASSERT_NE(item, nullptr) << static_cast<int>(coin);
        EXPECT_EQ(item->coinType, coin);
        EXPECT_EQ(item->transform().parent(), nullptr);
    }
    // 5 is none of the three coins above. An unknown coin must give null, not an exception or some
    // default item.
    EXPECT_EQ(catalogue->GetNewCurrencyInstance(static_cast<CoinType>(5)), nullptr);

    engine::GameObject* avatar = engine::Instantiate(catalogue->mainCharacter);
    ASSERT_NE(avatar, nullptr);
    EXPECT_NE(avatar->GetComponent<Character>(), nullptr);
    EXPECT_NE(engine::Instantiate(catalogue->officeMan), nullptr);
    // The effect fields are strings that name templates, so the loop walks pointers to them and a
    // failure can print the name that was asked for.
    for (const std::string* effect : {&catalogue->VFX_BreakFloor, &catalogue->VFX_FlashAppear,
                                      &catalogue->VFX_Disappear, &catalogue->VFX_Confetti, &catalogue->VFX_GetHit}) {
        engine::GameObject* made = engine::Instantiate(*effect);
        ASSERT_NE(made, nullptr) << *effect;
        EXPECT_NE(made->GetComponent<engine::ParticleSystem>(), nullptr) << *effect;
    }
}

TEST_F(Catalogue, AnItemMadeAtAParentHangsUnderItAtItsPositionAndRotation) {
    auto& parent = engine::GameObject::Create("Hand");
    parent.transform().SetPosition({1.0f, 2.0f, 3.0f});
    parent.transform().SetRotation(engine::Euler(0.0f, 90.0f, 0.0f));
    PhysicalCurrency* item = PrefabsManager::Instance()->GetNewCurrencyInstanceAt(CoinType::Gems, parent.transform());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform().parent(), &parent.transform());
    // An item left at the world origin would be about 3.74 units away (the square root of 1 + 4 +
    // 9), and one left unrotated would be 90 degrees off, so neither can slip through the
    // tolerances.
    EXPECT_LT(engine::Distance(item->transform().position(), {1.0f, 2.0f, 3.0f}), 1e-4f);
    EXPECT_LT(engine::Angle(item->transform().rotation(), parent.transform().rotation()), 0.01f);
    EXPECT_EQ(PrefabsManager::Instance()->GetNewCurrencyInstanceAt(static_cast<CoinType>(-1), parent.transform()),
              nullptr);
}

// The shipped text with one change; "" for no file at all.
struct BrokenCase {
    const char* name;
    const char* from;
    const char* to;
    const char* field;
};
// The edit and the reported field can differ. In the last case physicalDogecoin is changed to
// share Items/Money, yet the error must name physicalBitcoin.
constexpr BrokenCase kBrokenCases[] = {
    {"no file", nullptr, nullptr, ""},
    {"a field missing", "\"officeMan\": \"Crowd/OfficeMan\",", "", "officeMan"},
    {"an unknown template", "Effects/GetHit", "Effects/NoSuchHit", "VFX_GetHit"},
    {"two coins on one item", "\"physicalDogecoin\": \"Items/Gems\"", "\"physicalDogecoin\": \"Items/Money\"",
     "physicalBitcoin"},
};

TEST_F(Catalogue, ABrokenCatalogueStopsTheLoadNamingTheFileAndTheField) {
    std::ifstream in(engine::Resources::AssetFile("PrefabsManager"));
    // The stream iterators keep whitespace, so the search strings are matched against the exact
    // file text. The extra parentheses stop the line from being parsed as a function declaration.
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(shipped.empty());
    for (const BrokenCase& c : kBrokenCases) {
        testing_support::TempDirectory dir("catalogue");
        if (c.from) {
            std::string text = shipped;
            const size_t at = text.find(c.from);
            // If the shipped file is reworded, the test stops here with the name of the case,
            // before replace() is handed npos and while the asset root is still the normal one.
            ASSERT_NE(at, std::string::npos) << c.name;
            text.replace(at, std::string(c.from).size(), c.to);
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the catalogue is read.
            std::ofstream(dir.path / "PrefabsManager.json") << text;
        }
        engine::Resources::SetAssetRoot(dir.path);
        try {
            PrefabsManager::Instance();
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const engine::AssetError& error) {
            EXPECT_EQ(error.file().filename(), "PrefabsManager.json") << c.name;
            EXPECT_EQ(error.field(), c.field) << c.name << ": " << error.what();
        }
        // Runs while the case's directory still exists, so the root is not left pointing at a
        // deleted one.
        engine::Resources::SetAssetRoot({});
    }
    // Loading again after four failed loads shows that a failure is not remembered.
    EXPECT_TRUE(PrefabsManager::Instance());
}

}  // namespace
