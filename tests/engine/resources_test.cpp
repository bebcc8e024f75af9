/*
 * Checks asset loading and template instantiation against real files in a temporary folder. A test
 * writes JSON or text under that folder, asks Resources for the path without its extension, and
 * checks the returned handle, the thrown AssetError or the captured log. The small asset types at
 * the top stand for three ways to read JSON: the field helpers, the plain library calls and the
 * record macro. The template half registers a builder that creates a small object tree, and its
 * components note their wake-up calls in a shared list that each template test starts by clearing.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/scene.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;
namespace fs = std::filesystem;

namespace {

// A plain value nested in ShopConfig, not an asset itself. The JSON library finds its from_json by
// argument type when it reads the prices list.
struct Price {
    std::string coin;
    int32_t amount = 0;
};
// Both fields are required, so an entry lacking either one stops the load of the whole shop file.
void from_json(const nlohmann::ordered_json& json, Price& price) {
    RequiredField(json, "coin", price.coin);
    RequiredField(json, "amount", price.amount);
}

struct ShopConfig : Asset {
    std::string title;
    std::vector<Price> prices;
    // Stays at 0.25 when the file has no discount key, because its reader treats the key as
    // optional.
    float discount = 0.25f;
};
void from_json(const nlohmann::ordered_json& json, ShopConfig& config) {
    RequiredField(json, "title", config.title);
    RequiredField(json, "prices", config.prices);
    OptionalField(json, "discount", config.discount);
}

// Read the plain library way, as a hand-written reader without the helpers would.
struct CounterConfig : Asset {
    int32_t count = 0;
};
// at() throws the library's own exception when the key is absent, and Resources::Load has to turn
// that into an AssetError. The PlainMissingKey case relies on this reader not using the helpers.
void from_json(const nlohmann::ordered_json& json, CounterConfig& config) { json.at("count").get_to(config.count); }

// A record asset: its one field list drives reading, absent keys keep defaults.
struct Tuning : Asset {
    float speed = 1.5f;
    std::vector<int32_t> steps;
};
FROSTWORKS_RECORD(Tuning, speed, steps)

// A folder of its own per test, as the test cases may run side by side.
class ResourcesTest : public EngineTest {
protected:
    // Asset folder of the running test, created in SetUp and deleted in TearDown. Write places its
    // files below it.
    fs::path root;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() /
               ("frostworks-resources-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        // A run that died before TearDown may have left a folder with the same test name and
        // process id, and its files would be found by this test's loads.
        fs::remove_all(root);
        fs::create_directories(root);
        Resources::SetAssetRoot(root);
    }
    void TearDown() override {
        // Clears the override before the folder goes, so the resource system is not left pointing
        // at a deleted path.
        Resources::SetAssetRoot({});
        fs::remove_all(root);
    }

    // Creates or overwrites a file below the root, making the folders in between, and returns its
    // full path for comparison with AssetError::file().
    fs::path Write(const std::string& relative, const std::string& text) {
        fs::path file = root / relative;
        fs::create_directories(file.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // a load right after sees the full text. Binary mode keeps line ends as written.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
};

TEST_F(ResourcesTest, LoadReadsTheFileOnceAndGivesTheSameAssetEachTime) {
    Write("Shop/Config.json", R"({"title": "Shop", "prices": [{"coin": "Gems", "amount": 5}]})");
    Ref<ShopConfig> first = Resources::Load<ShopConfig>("Shop/Config");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->title, "Shop");
    ASSERT_EQ(first->prices.size(), 1u);
    EXPECT_EQ(first->prices[0].coin, "Gems");
    EXPECT_EQ(first->prices[0].amount, 5);
    EXPECT_FLOAT_EQ(first->discount, 0.25f) << "an optional field that is absent keeps its default";
    // An asset is named after the last part of its path, so "Shop/Config" gives "Config".
    EXPECT_EQ(first->name(), "Config");

    // The file changing underneath does not matter: the cache answers.
    Write("Shop/Config.json", R"({"title": "Changed", "prices": []})");
    Ref<ShopConfig> second = Resources::Load<ShopConfig>("Shop/Config");
    // Comparing the raw pointers shows that both handles refer to one object, not to two equal
    // copies.
    EXPECT_EQ(second.TryGet(), first.TryGet());
    EXPECT_EQ(second->title, "Shop");
}

// A file that is absent gives an empty handle and a warning, whereas a file that exists but cannot
// be read throws.
TEST_F(ResourcesTest, MissingAssetGivesAnEmptyRefAndNamesTheFileLookedFor) {
    Ref<ShopConfig> missing = Resources::Load<ShopConfig>("Levels/Level9");
    EXPECT_FALSE(missing);
    EXPECT_TRUE(log.Contains((root / "Levels/Level9.json").string(), LogLevel::Warning));
}

// One broken file and the error it must give. The load is kept as a callable because the asset
// type is a template argument and differs between rows.
struct BadFileCase {
    const char* name;
    const char* text;
    std::function<void()> load;
    const char* field;   // "" when the failure is about the whole file
    const char* reason;  // part of the reason
};

// Covers broken syntax, an absent key, a wrong type, a wrong type inside a list entry and a wrong
// top-level value. For the nested price the expected field is "prices.amount", without an index.
TEST_F(ResourcesTest, AnUnreadableFileStopsWithTheFileTheFieldAndTheReason) {
    const BadFileCase cases[] = {
        {"NotJson", R"({"title": "Shop", "prices": [)", [] { Resources::Load<ShopConfig>("NotJson"); }, "", "parse error"},
        {"NoTitle", R"({"prices": []})", [] { Resources::Load<ShopConfig>("NoTitle"); }, "title", "missing"},
        {"TitleNumber", R"({"title": 5, "prices": []})", [] { Resources::Load<ShopConfig>("TitleNumber"); }, "title",
         "string"},
        {"NestedType", R"({"title": "S", "prices": [{"coin": "Gems", "amount": "ten"}]})",
         [] { Resources::Load<ShopConfig>("NestedType"); }, "prices.amount", "number"},
        {"NotAnObject", R"([1, 2])", [] { Resources::Load<ShopConfig>("NotAnObject"); }, "", "object"},
        {"PlainMissingKey", R"({"other": 1})", [] { Resources::Load<CounterConfig>("PlainMissingKey"); }, "count",
         "not found"},
    };
    for (const auto& c : cases) {
        // The file is named after the row, so the row's name has to match the path used in its
        // lambda.
        const fs::path file = Write(std::string(c.name) + ".json", c.text);
        try {
            c.load();
            // Records the failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << c.name << " loaded";
        } catch (const AssetError& error) {
            EXPECT_EQ(error.file(), file) << c.name;
            EXPECT_EQ(error.field(), c.field) << c.name;
            EXPECT_NE(error.reason().find(c.reason), std::string::npos) << c.name << ": " << error.reason();
            const std::string message = error.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            // For rows with an empty field this holds for any message, since an empty string is
            // found at position 0.
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

TEST_F(ResourcesTest, RecordAssetsReadInPlaceAndNameAWrongField) {
    Write("Tuning.json", R"({"steps": [1, 2]})");
    Ref<Tuning> tuning = Resources::Load<Tuning>("Tuning");
    ASSERT_TRUE(tuning);
    EXPECT_FLOAT_EQ(tuning->speed, 1.5f);
    EXPECT_EQ(tuning->steps, (std::vector<int32_t>{1, 2}));

    // The whole number 2 is given for the float speed, yet the error has to name the second step,
    // whose index counts from zero.
    Write("BadTuning.json", R"({"speed": 2, "steps": [1, "two"]})");
    try {
        Resources::Load<Tuning>("BadTuning");
        ADD_FAILURE() << "loaded";
    } catch (const AssetError& error) {
        EXPECT_EQ(error.field(), "steps[1]");
    }
}

// Every kind of number a hand-written reader fills, read through the field helpers.
enum class Mode : int8_t { Off = 0, On = 1 };
struct Numbers : Asset {
    int32_t count = 0;
    uint8_t level = 0;
    int64_t ticks = 0;
    float speed = 0.0f;
    double scale = 0.0;
    Mode mode = Mode::Off;
    std::vector<int32_t> steps;
    std::vector<float> range;
};
// Every field is optional so that a row can hold just the key it is about.
void from_json(const nlohmann::ordered_json& json, Numbers& n) {
    OptionalField(json, "count", n.count);
    OptionalField(json, "level", n.level);
    OptionalField(json, "ticks", n.ticks);
    OptionalField(json, "speed", n.speed);
    OptionalField(json, "scale", n.scale);
    OptionalField(json, "mode", n.mode);
    OptionalField(json, "steps", n.steps);
    OptionalField(json, "range", n.range);
}

struct NumberCase {
    const char* text;
    const char* field;  // "" when the file reads
};
// Rows sit on both sides of a limit where they can: 2147483647 fits int32_t and 2147483648 does
// not, 255 fits uint8_t and 256 does not. 300.0 is accepted for an integer because it has no
// fraction, while 1.5 is refused. Mode is stored in an int8_t, so 128 is one too many. 1e39 is
// beyond a float's largest value, about 3.4e38, but 1e300 fits a double.
const NumberCase kNumberCases[] = {
    {R"({"count": 1e100})", "count"},
    {R"({"count": 2147483648})", "count"},
    {R"({"count": -2147483649})", "count"},
    {R"({"count": 1.5})", "count"},
    {R"({"count": "5"})", "count"},
    {R"({"count": null})", "count"},
    {R"({"count": 2147483647, "ticks": -9223372036854775808})", ""},
    {R"({"count": 300.0})", ""},
    {R"({"level": 256})", "level"},
    {R"({"level": -1})", "level"},
    {R"({"level": 255})", ""},
    {R"({"ticks": 9223372036854775808})", "ticks"},
    {R"({"ticks": 9.3e18})", "ticks"},
    {R"({"speed": 1e100})", "speed"},
    {R"({"speed": -1e39})", "speed"},
    {R"({"speed": null})", "speed"},
    {R"({"speed": 3.4028235e38, "scale": 1e300})", ""},
    {R"({"mode": 128})", "mode"},
    {R"({"mode": 1})", ""},
    {R"({"steps": [1, 2, 1e100]})", "steps[2]"},
    {R"({"steps": [1, "2"]})", "steps[1]"},
    {R"({"steps": 3})", "steps"},
    {R"({"range": [0.5, 1e39]})", "range[1]"},
};

TEST_F(ResourcesTest, ANumberThatDoesNotFitItsFieldStopsTheLoadNamingTheField) {
    int n = 0;
    for (const auto& c : kNumberCases) {
        // Each row needs its own path, because a successful load is cached and would answer for
        // the next row.
        const std::string name = "Numbers" + std::to_string(n++);
        const fs::path file = Write(name + ".json", c.text);
        try {
            Ref<Numbers> numbers = Resources::Load<Numbers>(name);
            EXPECT_TRUE(numbers) << c.text;
            // Reached when the load succeeded, which is right just for rows that name no field.
            EXPECT_STREQ(c.field, "") << c.text << " loaded";
        } catch (const AssetError& error) {
            EXPECT_EQ(error.file(), file) << c.text;
            EXPECT_EQ(error.field(), c.field) << c.text << ": " << error.what();
        }
    }
    // Numbers7 is the row with 300.0, counting from zero. A row inserted before it shifts the
    // number used here.
    const Ref<Numbers> read = Resources::Load<Numbers>("Numbers7");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->count, 300);
}

// The counterpart of the caching test: there a rewritten file is ignored because the first load
// succeeded, here it must be read because the first load threw.
TEST_F(ResourcesTest, AFailedLoadIsNotCachedSoAFixedFileLoads) {
    Write("Counter.json", R"({"count": "x"})");
    EXPECT_THROW(Resources::Load<CounterConfig>("Counter"), AssetError);
    Write("Counter.json", R"({"count": 3})");
    Ref<CounterConfig> loaded = Resources::Load<CounterConfig>("Counter");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->count, 3);
}

TEST_F(ResourcesTest, RegisteredAssetsAreFoundByPathAndByTheirOwnTypeOnly) {
    auto made = std::make_unique<CounterConfig>();
    made->count = 7;
    // Register takes over the object and returns a handle to it. No file is written for this path,
    // so the loads below can be answered only from memory.
    Ref<CounterConfig> registered = Resources::Register("Built/Counter", std::move(made));
    EXPECT_EQ(Resources::Load<CounterConfig>("Built/Counter").TryGet(), registered.TryGet());
    EXPECT_EQ(registered->name(), "Counter");

    EXPECT_FALSE(Resources::Load<ShopConfig>("Built/Counter")) << "another type under the same path";
    // The mismatched type accounts for the single error; the matching load before it must log
    // none.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);

    // Registering again replaces the asset; handles to the old one read empty.
    Ref<CounterConfig> replaced = Resources::Register("Built/Counter", std::make_unique<CounterConfig>());
    EXPECT_FALSE(registered);
    EXPECT_EQ(Resources::Load<CounterConfig>("Built/Counter").TryGet(), replaced.TryGet());
}

TEST_F(ResourcesTest, EachEngineReadsItsOwnAssets) {
    Write("Counter.json", R"({"count": 1})");
    // Declared outside the block so that it outlives the second engine and can be checked after
    // the asset is gone.
    Ref<CounterConfig> fromOther;
    {
        // While it exists, this engine is the one Resources loads into. It still finds the file
        // under the root chosen in SetUp.
        Engine other;
        fromOther = Resources::Load<CounterConfig>("Counter");
        ASSERT_TRUE(fromOther);
    }
    EXPECT_FALSE(fromOther) << "the asset went with its engine";
    Ref<CounterConfig> mine = Resources::Load<CounterConfig>("Counter");
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->count, 1);
}

// A name without an extension is looked up as .txt, and a name that has one is used as it stands.
// The warning for the absent text therefore names None.txt.
TEST_F(ResourcesTest, TextAssetsAreReadWithOrWithoutTheirExtension) {
    Write("Texts/Credits.txt", "Made with care\n");
    Write("Texts/Raw.csv", "a,b\n");
    EXPECT_EQ(Resources::LoadText("Texts/Credits"), "Made with care\n");
    EXPECT_EQ(Resources::LoadText("Texts/Raw.csv"), "a,b\n");
    EXPECT_EQ(Resources::LoadText("Texts/None"), std::nullopt);
    EXPECT_TRUE(log.Contains((root / "Texts/None.txt").string(), LogLevel::Warning));
}

// "Levels/../../x" starts inside the folder but resolves to "../x", so checking just the first
// part of a path would not catch it. Such paths throw instead of giving an empty handle.
TEST_F(ResourcesTest, PathsMustStayInsideTheAssetFolder) {
    for (const char* path : {"", "../Secrets", "Levels/../../x", "/etc/passwd"})
        EXPECT_THROW(Resources::Load<CounterConfig>(path), std::invalid_argument) << path;
}

TEST_F(ResourcesTest, TheAssetRootFallsBackToTheEnvironment) {
    // Removes the root set by SetUp, since an explicit root wins over the environment, as the last
    // check shows.
    Resources::SetAssetRoot({});
    const char* fromEnvironment = std::getenv("FROSTWORKS_ASSET_DIR");
    // A variable that is set but empty counts as not set.
    if (fromEnvironment && *fromEnvironment) {
        EXPECT_EQ(Resources::AssetRoot(), fs::path(fromEnvironment));
    }
    EXPECT_FALSE(Resources::AssetRoot().empty());
    Resources::SetAssetRoot(root);
    EXPECT_EQ(Resources::AssetRoot(), root);
}

// ---- templates ----

std::vector<std::string> calls;
// Set at the end of the template's builder: true if no Recorder had woken by then.
bool builtWithoutWaking = false;

struct Recorder : Behaviour {
    explicit Recorder(std::string id) : id(std::move(id)) {}
    std::string id;
    // World position seen on waking, which tells whether a pose was applied before or after Awake.
    Vector3 positionAtAwake{0.0f};
    void Awake() override {
        positionAtAwake = transform().position();
        calls.push_back(id + ".Awake");
    }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
};

// Wakes before its sibling is added by the builder, unless the tree wakes as a whole.
struct SiblingReader : Behaviour {
    bool sawSibling = false;
    void Awake() override { sawSibling = GetComponent<Recorder>() != nullptr; }
};

class TemplateTest : public ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        // The list and the flag are globals shared by the tests of one process, so entries of an
        // earlier test have to go.
        calls.clear();
        builtWithoutWaking = false;
        // The leaf's Recorder is added before the root's, so a parent-first wake order cannot come
        // from the order of adding. The lambda captures nothing; its root is the tree's top
        // object, not the fixture's folder.
        Resources::RegisterTemplate("Tests/Templates/Tree", [](Transform* parent) -> GameObject& {
            GameObject& root = GameObject::Create("Tree", parent);
            root.AddComponent<SiblingReader>();
            GameObject& child = GameObject::Create("Leaf", &root.transform());
            child.AddComponent<Recorder>("leaf");
            root.AddComponent<Recorder>("root");
            builtWithoutWaking = calls.empty();
            return root;
        });
    }
};

TEST_F(TemplateTest, InstantiateWakesTheTreeOnlyOnceItIsCompleteParentFirst) {
    GameObject* tree = Instantiate("Tests/Templates/Tree");
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(builtWithoutWaking);
    EXPECT_TRUE(tree->GetComponent<SiblingReader>()->sawSibling);
    // Each object gets Awake and then OnEnable before its child is woken.
    const std::vector<std::string> expected{"root.Awake", "root.OnEnable", "leaf.Awake", "leaf.OnEnable"};
    EXPECT_EQ(calls, expected);
}

TEST_F(TemplateTest, InstantiateUnderAParentAndAtAPose) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.transform().SetPosition(Vector3(1, 0, 0));
    GameObject* tree = Instantiate("Tests/Templates/Tree", &canvas.transform(), Vector3(5, 6, 7), Quaternion(1, 0, 0, 0));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->transform().parent(), &canvas.transform());
    // The pose is given in world space: the canvas stands at x = 1, so world x = 5 becomes local x
    // = 5 - 1 = 4.
    EXPECT_EQ(tree->transform().localPosition(), Vector3(4, 6, 7));
    auto* root = tree->GetComponents<Recorder>().front();
    EXPECT_EQ(root->positionAtAwake, Vector3(5, 6, 7)) << "placed before it woke";
}

// An unknown template is logged as an error, where an absent asset file is just a warning.
TEST_F(TemplateTest, AnUnknownTemplateGivesNullAndAnError) {
    EXPECT_FALSE(Resources::HasTemplate("Tests/Templates/Nothing"));
    EXPECT_EQ(Instantiate("Tests/Templates/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("Tests/Templates/Nothing", LogLevel::Error));
}

TEST_F(TemplateTest, TemplatesAreListedByFolderAndReplacedByPath) {
    auto named = [](std::string name) {
        // The name is captured by value because the builder is stored and runs after named has
        // returned.
        return [name](Transform* parent) -> GameObject& { return GameObject::Create(name, parent); };
    };
    Resources::RegisterTemplate("Tests/Characters/Bea", named("Bea"));
    Resources::RegisterTemplate("Tests/Characters/Al", named("Al"));
    // Shares the text "Tests/Characters" with the folder asked for but lies in another folder, so
    // a plain prefix match would wrongly list it.
    Resources::RegisterTemplate("Tests/CharactersOld/Cy", named("Cy"));
    // Bea is registered first but Al is expected first: the list is sorted by path.
    const std::vector<std::string> expected{"Tests/Characters/Al", "Tests/Characters/Bea"};
    EXPECT_EQ(Resources::TemplatePaths("Tests/Characters"), expected);

    Resources::RegisterTemplate("Tests/Characters/Al", named("Al2"));
    EXPECT_EQ(Instantiate("Tests/Characters/Al")->name(), "Al2");
}

}  // namespace
