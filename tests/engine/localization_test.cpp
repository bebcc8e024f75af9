/*
 * Tests term lookup against language files written to a temporary directory, then the letter-case
 * mapping that Translate can apply to its result. The fixture points Resources at that directory
 * before each localization test and resets it afterwards. The TextCase tests need no files and run
 * tables through ApplyCase and UpperFirstCharacter, which differ in what they take as the first
 * letter.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/resources.h"
#include "engine/i18n/localization.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;
namespace fs = std::filesystem;

namespace {

class LocalizationTest : public EngineTest {
protected:
    fs::path root;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests that run side by side out of each other's
        // directories.
        root = fs::temp_directory_path() /
               ("frostworks-i18n-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        // Clears what an earlier run may have left under the same name, so that no stale language
        // file is picked up.
        fs::remove_all(root);
        fs::create_directories(root / "i18n");
        Write("en-US", R"({"Loading": "Loading", "ShopTab": "shop", "LabelMaxResourcesFloor": "max {1}"})");
        // ShopTab is left out on purpose: the language switch test relies on it being absent here
        // and present in en-US.
        Write("fr-FR", R"({"Loading": "Chargement"})");
        Resources::SetAssetRoot(root);
    }
    void TearDown() override {
        // The root is reset before the directory is deleted, so Resources is not left pointing at
        // a removed path.
        Resources::SetAssetRoot({});
        fs::remove_all(root);
    }

    fs::path Write(const std::string& language, const std::string& text) {
        fs::path file = root / "i18n" / (language + ".json");
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the path is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
};

TEST_F(LocalizationTest, TranslatesTermsAndAMissingTermReadsAsItself) {
    EXPECT_EQ(Localization::CurrentLanguage(), "en-US");
    EXPECT_EQ(Localization::Translate("Loading"), "Loading");
    EXPECT_EQ(Localization::Translate("LabelMaxResourcesFloor"), "max {1}");
    EXPECT_EQ(Localization::Translate("NoSuchTerm"), "NoSuchTerm");
    EXPECT_FALSE(Localization::HasTerm("NoSuchTerm"));
    // The modifier acts on the translated text: the file says "shop" and the result is "SHOP".
    EXPECT_EQ(Localization::Translate("ShopTab", CaseModifier::Upper), "SHOP");
}

TEST_F(LocalizationTest, SwitchingLanguageReadsItsFileAndAMissingFileIsAWarning) {
    Localization::SetLanguage("fr-FR");
    EXPECT_EQ(Localization::Translate("Loading"), "Chargement");
    EXPECT_EQ(Localization::Translate("ShopTab"), "ShopTab") << "no fallback to another language";

    Localization::SetLanguage("de-DE");
    EXPECT_EQ(Localization::Translate("Loading"), "Loading");
    // The translation alone would prove little, since "Loading" is both the term and its English
    // text. The warning naming the file shows that de-DE was looked for.
    EXPECT_TRUE(log.Contains((root / "i18n" / "de-DE.json").string(), LogLevel::Warning));
    // The language name becomes part of a file name, so one that contains a path is refused with
    // an exception instead of a warning.
    EXPECT_THROW(Localization::SetLanguage("../secrets"), std::invalid_argument);
}

TEST_F(LocalizationTest, ABrokenLanguageFileStopsWithTheFileAndTheTerm) {
    struct Case {
        const char* text;
        const char* field;
    };
    // The field is empty when the document as a whole is at fault, cut short or not an object. It
    // names the term when one value is not text. "Count" spoils the file even though only
    // "Loading", which is valid, is asked for.
    const Case cases[] = {{R"({"Loading": )", ""}, {R"({"Loading": "ok", "Count": 3})", "Count"}, {R"(["Loading"])", ""}};
    for (const auto& c : cases) {
        const fs::path file = Write("xx-XX", c.text);
        // All cases reuse the name xx-XX, so going through another language makes each switch back
        // a real change that picks up the rewritten file.
        Localization::SetLanguage("en-US");
        Localization::SetLanguage("xx-XX");
        try {
            // The error is expected here and not from SetLanguage, which stands outside the try
            // block and must accept the broken file.
            Localization::Translate("Loading");
            ADD_FAILURE() << c.text;
        } catch (const AssetError& error) {
            EXPECT_EQ(error.file(), file);
            EXPECT_EQ(error.field(), c.field) << c.text;
        }
    }
}

TEST_F(LocalizationTest, TheShippedEnglishTermsAreAllText) {
    // Drops the fixture's directory, so the lookup goes to the default asset root instead of the
    // files written in SetUp.
    Resources::SetAssetRoot({});
    EXPECT_EQ(Localization::Translate("Loading"), "Loading");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

struct CaseRow {
    const char* text;
    CaseModifier modifier;
    const char* expected;
};

// Title lowers the rest of each word, while UpperFirst raises the first letter it finds, past "¡",
// and leaves the others alone. An apostrophe or a leading digit starts no new word, but a hyphen
// does. Letters without a single-character capital, such as ß, stay as they are. The literal
// "a\xFF" "b" is split because b would otherwise be read as another hex digit.
constexpr CaseRow kCaseRows[] = {
    {"MiXeD cAsE", CaseModifier::None, "MiXeD cAsE"},
    {"hello world", CaseModifier::Upper, "HELLO WORLD"},
    {"hELLO wORLD", CaseModifier::Title, "Hello World"},
    {"hello world", CaseModifier::UpperFirst, "Hello world"},
    {"hELLO", CaseModifier::UpperFirst, "HELLO"},
    {"¡hola", CaseModifier::UpperFirst, "¡Hola"},
    // Latin-1
    {"élan vital", CaseModifier::Title, "Élan Vital"},
    {"straße", CaseModifier::UpperFirst, "Straße"},
    {"straße", CaseModifier::Upper, "STRAßE"},
    {"STRAßE", CaseModifier::Lower, "straße"},
    {"ÀÉÎÕÜÇÑØÞ", CaseModifier::Lower, "àéîõüçñøþ"},
    {"àéîõüçñøþ", CaseModifier::Upper, "ÀÉÎÕÜÇÑØÞ"},
    {"× ÷", CaseModifier::Upper, "× ÷"},
    {"× ÷", CaseModifier::Lower, "× ÷"},
    {"Ÿ", CaseModifier::Lower, "ÿ"},
    {"ÿ", CaseModifier::Upper, "Ÿ"},
    // Latin Extended-A, with its irregular stretches
    {"ĳ", CaseModifier::Upper, "Ĳ"},
    {"Ĳ", CaseModifier::Lower, "ĳ"},
    {"āčęğį", CaseModifier::Upper, "ĀČĘĞĮ"},
    {"ĹĽŁŃŇ", CaseModifier::Lower, "ĺľłńň"},
    {"ĺľłńň", CaseModifier::Upper, "ĹĽŁŃŇ"},
    {"ŊŐŒŘŠŤŮŶ", CaseModifier::Lower, "ŋőœřšťůŷ"},
    {"źżž", CaseModifier::Upper, "ŹŻŽ"},
    {"ŹŻŽ", CaseModifier::Lower, "źżž"},
    {"ĸŉ", CaseModifier::Upper, "ĸŉ"},
    {"İı", CaseModifier::Lower, "iı"},
    {"ıſ", CaseModifier::Upper, "IS"},
    {"łódź", CaseModifier::Title, "Łódź"},
    // Greek and Cyrillic
    {"άλφα ωμέγας", CaseModifier::Upper, "ΆΛΦΑ ΩΜΈΓΑΣ"},
    {"ΆΛΦΑ", CaseModifier::Lower, "άλφα"},
    {"привет мир", CaseModifier::Title, "Привет Мир"},
    {"ёжик", CaseModifier::Upper, "ЁЖИК"},
    {"ЁЖИК", CaseModifier::Lower, "ёжик"},
    // Words
    {"l'été dernier", CaseModifier::Title, "L'été Dernier"},
    {"rock-and-roll 3rd", CaseModifier::Title, "Rock-And-Roll 3rd"},
    // Invalid UTF-8 stays byte for byte
    {"a\xFF" "b", CaseModifier::Upper, "A\xFF" "B"},
    {"caf\xC3", CaseModifier::Upper, "CAF\xC3"},
    {"\xC0\xAFz", CaseModifier::Upper, "\xC0\xAFZ"},
    {"\xED\xA0\x80x", CaseModifier::Upper, "\xED\xA0\x80X"},
    {"\xE0\x80\xBFé", CaseModifier::Title, "\xE0\x80\xBFÉ"},
};

TEST(TextCase, MapsLettersBeyondAscii) {
    for (const auto& row : kCaseRows)
        EXPECT_EQ(ApplyCase(row.text, row.modifier), row.expected)
            << row.text << " with modifier " << static_cast<int>(row.modifier);
}

struct FirstCharacterRow {
    const char* text;
    const char* expected;
};
// Here the very first character counts even if it is no letter: "¡hola!" stays unchanged, where
// UpperFirst turns "¡hola" into "¡Hola".
constexpr FirstCharacterRow kFirstCharacterRows[] = {
    {"hello", "Hello"}, {" hello", " hello"}, {"3 little pigs", "3 little pigs"}, {"¡hola!", "¡hola!"},
    {"élan", "Élan"},   {"ёжик", "Ёжик"},    {"ßtraße", "ßtraße"},              {"hELLO", "HELLO"},
    {"", ""},           {"\xFF" "zq", "\xFF" "zq"}, {"a", "A"},
};

TEST(TextCase, UpperFirstCharacterRaisesOnlyTheVeryFirstCharacter) {
    for (const auto& row : kFirstCharacterRows) EXPECT_EQ(UpperFirstCharacter(row.text), row.expected) << row.text;
}

TEST(TextCase, UpperAndLowerAreInversesOverTheCasedLatinLetters) {
    // Every capital of Latin-1 and Latin Extended-A lowers to a letter that
    // raises back to it (the few without a simple pair excepted).
    for (char32_t c = 0xC0; c <= 0x17F; ++c) {
        if (c == 0xD7 || c == 0x130 || c == 0x131 || c == 0x17F) continue;
        char32_t lower = ToLower(c);
        // A character that does not change has no counterpart to test, so each direction is
        // checked only where the mapping does something.
        if (lower != c) {
            EXPECT_EQ(ToUpper(lower), c) << std::hex << static_cast<uint32_t>(c);
        }
        char32_t upper = ToUpper(c);
        if (upper != c) {
            EXPECT_EQ(ToLower(upper), c) << std::hex << static_cast<uint32_t>(c);
        }
    }
}

}  // namespace
