/*
 * Pins the integers behind saved enumerations, then loads configuration assets and checks what is
 * computed from them. ConfigAssetTest gives a case its own asset folder: Write puts JSON there and
 * Resources::Load turns it into a typed asset. Chat lines combine a term, a random variant and the
 * language file. Prize amounts take another route, through the IPrizeEarnings bound in the project
 * context, here a double over a Director component. The last case reads the shipped assets instead
 * and checks them against the indices that the panels use.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "core/character_chat_info.h"
#include "core/game_info_data.h"
#include "core/roulette_prizes_info.h"
#include "core/sound_bank.h"
#include "core/structs.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/di/project_context.h"
#include "engine/json/json.h"
#include "engine/random.h"
#include "support/engine_fixture.h"

using namespace game;
using testing_support::EngineTest;
namespace fs = std::filesystem;

namespace {

// The save document and the key-value store hold these integers; a
// renumbering would read every old save wrongly.
TEST(Structs, EnumerationsAreWrittenAsTheirSavedIntegers) {
    // The defaults are enumerators with values above zero, so where values are implicit, an
    // enumerator inserted ahead of one of them shifts its integer and fails the case.
    struct Probe {
        Structs::GameState state = Structs::GameState::EndMultiplier;
        Structs::RateUsStates rateUs = Structs::RateUsStates::RateUsCompleted;
        Structs::Areas area = Structs::Areas::Gallery;
        Structs::BuffType buff = Structs::BuffType::Tovibonus;
        Structs::TutorialSteps step = Structs::TutorialSteps::Step9;
        RoulettePrizesInfo::PrizeTypes prize = RoulettePrizesInfo::PrizeTypes::None;
    };
    const Probe probe;
    EXPECT_EQ(engine::json::ToJsonValue(probe.state), 4);
    EXPECT_EQ(engine::json::ToJsonValue(probe.rateUs), 4);
    EXPECT_EQ(engine::json::ToJsonValue(probe.area), 7);
    EXPECT_EQ(engine::json::ToJsonValue(probe.buff), 2);
    // The step names count from one and the integers from zero, so Step9 is saved as 8.
    EXPECT_EQ(engine::json::ToJsonValue(probe.step), 8);
    EXPECT_EQ(engine::json::ToJsonValue(probe.prize), 4);
    EXPECT_EQ(Structs::trysWS, 5);
}

// A folder of assets of its own per test, with a language file.
class ConfigAssetTest : public EngineTest {
protected:
    fs::path root;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and the process id together keep cases apart, even when several copies of
        // the test program run at once.
        root = fs::temp_directory_path() /
               ("frostworks-core-assets-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        // Clears what an interrupted run with the same process id may have left behind. A folder
        // that does not exist is not an error here.
        fs::remove_all(root);
        fs::create_directories(root / "i18n");
        engine::Resources::SetAssetRoot(root);
        // A fixed seed makes the variant draws repeat from run to run, so the bounds on their
        // counts below cannot fail now and then by chance.
        engine::Random::InitState(7);
    }
    void TearDown() override {
        // The root is given up before its folder is deleted; otherwise later loads could still
        // look in a folder that is gone.
        engine::Resources::SetAssetRoot({});
        fs::remove_all(root);
    }

    void Write(const std::string& relative, const std::string& text) {
        // Creates missing folders first, since opening a stream does not do so.
        fs::create_directories((root / relative).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before a load follows. Binary mode keeps the bytes as given.
        std::ofstream(root / relative, std::ios::binary) << text;
    }
};

TEST_F(ConfigAssetTest, AChatLineIsTranslatedUnderItsTerm) {
    Write("i18n/en-US.json", R"({"Hello": "Hi there", "YouWin": "You win!", "Tip_XX": "untouched"})");
    CharacterChatInfo::CharacterChat plain{"Hello", "Zef", 0, false};
    // With the last flag set, "You" goes in front of the id: "Win" is looked up as "YouWin", which
    // the file translates to "You win!".
    CharacterChatInfo::CharacterChat withYou{"Win", "Zef", 0, true};
    CharacterChatInfo::CharacterChat noVariants{"Tip_XX", "Zef", -1, false};
    EXPECT_EQ(plain.chat(), "Hi there");
    EXPECT_EQ(withYou.chat(), "You win!");
    // Without variants "XX" stays in the term.
    EXPECT_EQ(noVariants.chat(), "untouched");
}

TEST_F(ConfigAssetTest, AChatLineWithVariantsDrawsEachEquallyOften) {
    // No language file is written in this case, so chat() returns the term itself and the draws
    // can be counted by term.
    CharacterChatInfo::CharacterChat line{"Greet_XX", "Zef", 3, false};
    std::map<std::string, int> seen;
    // With 3000 draws over three variants about 1000 fall on each. The standard deviation is about
    // 26, so the band of 150 either way is wide for an even draw yet narrow enough to expose a
    // skewed one.
    for (int i = 0; i < 3000; ++i) ++seen[line.chat()];
    ASSERT_EQ(seen.size(), 3u);
    for (const char* term : {"Greet_01", "Greet_02", "Greet_03"}) {
        EXPECT_GT(seen[term], 850) << term;
        EXPECT_LT(seen[term], 1150) << term;
    }
}

TEST_F(ConfigAssetTest, VariantNumbersHaveAtLeastTwoDigitsAndReplaceEveryMarker) {
    struct Case {
        int32_t variants;
        bool you;
        const char* term;
        const char* read;
    };
    // With one variant the draw is always 1; with 12 it may be 12, so the
    // cases that need a wider number fix the generator and look for it.
    const Case cases[] = {
        {1, false, "A_XX", "A_01"},
        {1, true, "B_XX", "YouB_01"},
        {1, false, "XX_XX", "01_01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ((CharacterChatInfo::CharacterChat{c.term, "", c.variants, c.you}.chat()), c.read) << c.term;

    // Numbers from 100 to 123 need a third digit, which is 24 of the 123 variants. "C_07" has four
    // characters and "C_107" has five, so the length alone tells them apart, and 400 draws leave
    // practically no chance of missing a wide one.
    CharacterChatInfo::CharacterChat wide{"C_XX", "", 123, false};
    bool sawThreeDigits = false;
    for (int i = 0; i < 400 && !sawThreeDigits; ++i) {
        const std::string text = wide.chat();
        ASSERT_GE(text.size(), 4u);
        sawThreeDigits = text.size() == 5;
    }
    EXPECT_TRUE(sawThreeDigits);
}

TEST_F(ConfigAssetTest, TheFourAssetsLoadFromTheirFiles) {
    // The JSON keys must match the field names exactly, including the spelling of randomLenght.
    Write("Chats.json", R"({"chats": [{"chatId": "Hi", "character": "Zef", "randomLenght": 2, "you": true}]})");
    Write("Levels.json", R"({"levels": ["Levels/Level1", "Levels/Level2"]})");
    Write("Wheel.json", R"({"prizes": [{"prizeType": 1, "coinType": 0, "amount": 120, "chatId": 3}],
                             "resourcePrizes": [{"prizeType": 0, "coinType": 2, "amount": 30, "chatId": 2}]})");
    Write("Sounds.json", R"({"tapButton": "sine 880 0.05", "unlockSound": "square 1047 0.25"})");

    // Assets are asked for by name without the extension: "Chats" finds Chats.json.
    auto chats = engine::Resources::Load<CharacterChatInfo>("Chats");
    auto levels = engine::Resources::Load<GameInfoData>("Levels");
    auto wheel = engine::Resources::Load<RoulettePrizesInfo>("Wheel");
    auto sounds = engine::Resources::Load<SoundBank>("Sounds");
    // A fatal check, because the lines below dereference all four.
    ASSERT_TRUE(chats && levels && wheel && sounds);
    ASSERT_EQ(chats->chats.size(), 1u);
    EXPECT_EQ(chats->chats[0].randomLenght, 2);
    EXPECT_TRUE(chats->chats[0].you);
    EXPECT_EQ(levels->levels, (std::vector<std::string>{"Levels/Level1", "Levels/Level2"}));
    ASSERT_EQ(wheel->prizes.size(), 1u);
    // Enumerations are read from their integers: prizeType 1 is SpeedBurst, and coinType 2 below
    // is Gems.
    EXPECT_EQ(wheel->prizes[0].prizeType, RoulettePrizesInfo::PrizeTypes::SpeedBurst);
    EXPECT_EQ(wheel->resourcePrizes[0].coinType, CoinType::Gems);
    EXPECT_EQ(sounds->tapButton, "sine 880 0.05");
    EXPECT_EQ(sounds->gameMusic, "");  // an absent slot stays empty
}

TEST_F(ConfigAssetTest, AWrongValueNamesItsField) {
    Write("Chats.json", R"({"chats": [{"chatId": "Hi", "randomLenght": "three"}]})");
    // Caught by hand because the field path carried by the error matters too, not just its type.
    try {
        engine::Resources::Load<CharacterChatInfo>("Chats");
        FAIL() << "a text where a number belongs must stop the load";
    } catch (const engine::AssetError& error) {
        // The path counts list entries from zero, so the first chat is chats[0].
        EXPECT_EQ(error.field(), "chats[0].randomLenght");
    }
}

TEST_F(ConfigAssetTest, ALevelOutsideTheListIsAnError) {
    Write("Levels.json", R"({"levels": ["Levels/Level1"]})");
    auto levels = engine::Resources::Load<GameInfoData>("Levels");
    ASSERT_TRUE(levels);
    // With one entry in the list, index 1 is the first one past the end.
    EXPECT_THROW(levels->LoadLevel<GameInfoData>(1), std::out_of_range);
}

// Answers like a director whose stations make 5 ice creams, 2 money and no
// gems per minute.
struct Director : engine::Behaviour {
    // Whole-number division drops started units: 60 seconds give 60 / 12 = 5 ice creams and 60 /
    // 30 = 2 money, while 11 seconds give neither.
    RoulettePrizesInfo::Earnings GetEarnings(int32_t seconds) { return {seconds / 12, seconds / 30, 0}; }
};

// The director's answer to the prizes, while the director lives.
struct EarningsDouble : IPrizeEarnings {
    explicit EarningsDouble(Director& d) : director(&d) {}
    bool present() const override { return static_cast<bool>(director); }
    // Dereferences the director, so present() has to be true before this is called.
    RoulettePrizesInfo::Earnings EarningsIn(int32_t seconds) const override { return director->GetEarnings(seconds); }
    // Turns false when the director is destroyed, which is how present() can change while the
    // double itself stays bound.
    engine::Ref<Director> director;
};

// The container shares ownership of the double, so the binding outlasts this function and also the
// director behind it.
void BindEarningsOf(Director& director) {
    engine::di::ProjectContext::Get().Bind<IPrizeEarnings>().FromInstance(std::make_shared<EarningsDouble>(director));
}

TEST_F(ConfigAssetTest, APrizeIsWorthWhatTheLevelMakesOfItsCoinInItsTime) {
    Director& director = engine::GameObject::Create("GameDirector").AddComponent<Director>();
    BindEarningsOf(director);
    using Prize = RoulettePrizesInfo::RoulettePrize;
    using Type = RoulettePrizesInfo::PrizeTypes;
    // The seconds go into the prize's amount field: for the three known coins that amount is a
    // time, and its worth is what the level earns in it.
    struct Case {
        CoinType coin;
        int32_t seconds;
        int32_t coins;
    };
    const Case cases[] = {
        {CoinType::IceCream, 60, 5},
        {CoinType::Money, 60, 2},
        {CoinType::Gems, 60, 0},  // no gem station produces yet
        {static_cast<CoinType>(9), 60, 60},  // outside the three: the amount itself
    };
    for (const Case& c : cases)
        EXPECT_EQ((Prize{Type::Resource, c.coin, c.seconds, 0}.realAmount()), c.coins) << static_cast<int>(c.coin);
}

TEST_F(ConfigAssetTest, APrizeWithoutADirectorIsAnError) {
    const RoulettePrizesInfo::RoulettePrize prize{RoulettePrizesInfo::PrizeTypes::Resource, CoinType::IceCream, 60, 0};
    // This case has bound no earnings yet, and a prize must report that instead of being worth
    // zero.
    EXPECT_THROW(prize.realAmount(), std::logic_error);

    Director& director = engine::GameObject::Create("GameDirector").AddComponent<Director>();
    BindEarningsOf(director);
    EXPECT_EQ(prize.realAmount(), 5);
    // The binding stays while its director goes, so present() now answers false and the amount is
    // refused again.
    engine::DestroyImmediate(director.gameObject());
    EXPECT_THROW(prize.realAmount(), std::logic_error);
}

// The authored assets must hold every index the visitor and tutorial panels
// read: chats 0, 1, 6 and 7 and each prize's chat line; a first-spin Zef or
// Fail segment is paid by the entry three places further, which must exist.
class AuthoredAssetTest : public EngineTest {};

TEST_F(AuthoredAssetTest, TheShippedAssetsHoldWhatThePanelsRead) {
    auto visitorChats = engine::Resources::Load<CharacterChatInfo>("CharacterChatInfo");
    auto tutorialChats = engine::Resources::Load<CharacterChatInfo>("TutorialChatInfo");
    auto wheel = engine::Resources::Load<RoulettePrizesInfo>("RoulettePrizesInfo");
    auto levels = engine::Resources::Load<GameInfoData>("GameInfoData");
    auto sounds = engine::Resources::Load<SoundBank>("SoundBank");
    ASSERT_TRUE(visitorChats && tutorialChats && wheel && levels && sounds);

    // The highest chat index read by the panels is 7, so eight lines are the least that will do.
    EXPECT_GE(visitorChats->chats.size(), 8u);
    EXPECT_EQ(tutorialChats->chats.size(), 9u);  // one line per tutorial step
    EXPECT_FALSE(levels->levels.empty());
    ASSERT_FALSE(wheel->prizes.empty());
    ASSERT_FALSE(wheel->resourcePrizes.empty());
    for (size_t i = 0; i < wheel->prizes.size(); ++i) {
        const auto& prize = wheel->prizes[i];
        // The cast turns a negative chatId into a huge number, so this one comparison rejects
        // indices below zero as well as those past the end.
        EXPECT_LT(static_cast<size_t>(prize.chatId), visitorChats->chats.size()) << "prize " << i;
        if (prize.prizeType == RoulettePrizesInfo::PrizeTypes::Zef ||
            prize.prizeType == RoulettePrizesInfo::PrizeTypes::Fail) {
            // In a list of ten prizes such a segment may stand at index 6, which is paid by entry
            // 9, but not at index 7.
            EXPECT_LT(i + 3, wheel->prizes.size()) << "prize " << i;
        }
    }
    for (const auto& prize : wheel->resourcePrizes) {
        EXPECT_EQ(prize.prizeType, RoulettePrizesInfo::PrizeTypes::Resource);
        EXPECT_LT(static_cast<size_t>(prize.chatId), visitorChats->chats.size());
    }
    // The slots are listed by hand, so a slot added to SoundBank is not covered until it is added
    // here.
    for (const std::string* slot : {&sounds->gameMusic, &sounds->tapButton, &sounds->cancelButton,
                                    &sounds->showMessage, &sounds->openElevator, &sounds->buyShop,
                                    &sounds->takeResource, &sounds->releaseResource, &sounds->zefAppear,
                                    &sounds->zefRoulette, &sounds->goodZef, &sounds->badZef,
                                    &sounds->upgradeStation, &sounds->chefBuff, &sounds->changeTabShop,
                                    &sounds->unlockSound}) {
        // Every clip is synthesised from its description; a bad one throws.
        EXPECT_NO_THROW(engine::AudioClip::Synthesize("clip", *slot)) << *slot;
    }
}

}  // namespace
