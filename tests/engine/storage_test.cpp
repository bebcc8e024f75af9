/*
 * Checks the key-value stores, the process-wide PlayerPrefs in front of them, and the choice of
 * the directory that holds the data. Behaviour the stores share runs as one parameterised suite
 * against MemoryStore and SqliteStore. What only a file can show, such as values outliving their
 * writer or a bad path being refused, is tested on SqliteStore alone, mostly by writing through
 * one store and reading through another. Tests that touch process-wide state, the current
 * PlayerPrefs store or environment variables, put it back when they end.
 */
#include <gtest/gtest.h>

#include "support/temp_directory.h"
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/data_directory.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/sqlite_store.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

struct TempDirectory : testing_support::TempDirectory {
    TempDirectory() : testing_support::TempDirectory("storage") {}
};

// Compares representations, because == says NaN differs from itself and -0.0 equals 0.0, and would
// so fail a correct store or pass one that loses the sign.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

// Both stores must behave the same; each case runs against each.
struct StoreKind {
    const char* name;
    std::function<std::shared_ptr<KeyValueStore>(const fs::path& dir)> make;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoreKind. Failures then print the store's name instead of its raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

class KeyValueStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    TempDirectory dir;
    // Must be declared after dir: the initializer reads dir.path, and members are destroyed in
    // reverse, so the fixture lets go of the store before the directory object goes.
    std::shared_ptr<KeyValueStore> store = GetParam().make(dir.path);
};

TEST_P(KeyValueStoreTest, ReadsBackEachKindOfValue) {
    store->SetInt("TutorialArrow", -7);
    store->SetFloat("SOUND_ACTIVE", 0.1f);
    store->SetString("PLAYERDATA_JSON", R"({"nickname":"You"})");
    EXPECT_EQ(store->GetInt("TutorialArrow"), -7);
    EXPECT_EQ(store->GetFloat("SOUND_ACTIVE"), 0.1f);
    EXPECT_EQ(store->GetString("PLAYERDATA_JSON"), R"({"nickname":"You"})");
    // Keys come back sorted, not in the order they were set; SOUND_ACTIVE was written before
    // PLAYERDATA_JSON.
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"PLAYERDATA_JSON", "SOUND_ACTIVE", "TutorialArrow"}));
}

TEST_P(KeyValueStoreTest, AbsentKeysAndOtherKindsReadAsTheDefault) {
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetFloat("missing", 1.0f), 1.0f);
    EXPECT_EQ(store->GetString("missing", "x"), "x");
    EXPECT_FALSE(store->HasKey("missing"));

    store->SetInt("key", 5);
    // The stored 5 is not converted to "5". A value of another kind counts as absent for the
    // getter, though HasKey would still find the key.
    EXPECT_EQ(store->GetString("key", "default"), "default");
    EXPECT_EQ(store->GetFloat("key", 2.5f), 2.5f);
    store->SetString("key", "five");  // another kind replaces the value
    EXPECT_EQ(store->GetInt("key", -1), -1);
    EXPECT_EQ(store->GetString("key"), "five");
    // The string took the place of the int under the same key; kinds do not have separate key
    // spaces.
    EXPECT_EQ(store->Keys().size(), 1u);
}

TEST_P(KeyValueStoreTest, KeepsExactFloatBitsAndIntegerEdges) {
    // Values that a trip through decimal text or a plain comparison would spoil: the sign of zero,
    // the smallest denormal, infinity and NaN.
    const float floats[] = {0.1f, -0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    for (float value : floats) {
        store->SetFloat("f", value);
        EXPECT_TRUE(SameBits(store->GetFloat("f"), value)) << value;
    }
    for (int32_t value : {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        store->SetInt("i", value);
        EXPECT_EQ(store->GetInt("i"), value);
    }
}

TEST_P(KeyValueStoreTest, KeepsEmptyTextAndBytesThatAreNotPlainText) {
    // The length is given because the constructor that takes only a pointer would stop at the zero
    // byte and keep just "a". The 0xff byte is never valid in UTF-8.
    const std::string bytes("a\0b\xff", 4);
    // The empty string is a key like any other, and its empty value is told apart from an absent
    // one: the read below returns "" and not the default.
    store->SetString("", "");
    store->SetString("bytes", bytes);
    EXPECT_TRUE(store->HasKey(""));
    EXPECT_EQ(store->GetString("", "default"), "");
    EXPECT_EQ(store->GetString("bytes"), bytes);
}

TEST_P(KeyValueStoreTest, DeletesOneKeyOrAll) {
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->DeleteKey("a");
    // Deleting a key that is not there does nothing and does not throw.
    store->DeleteKey("never there");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    store->DeleteAll();
    EXPECT_TRUE(store->Keys().empty());
    store->SetInt("a", 3);  // usable again afterwards
    store->Save();
    EXPECT_EQ(store->GetInt("a"), 3);
}

// Writes the caller does not wait for, mixed with ones it does: a read right
// after sees the last write made, and so does a read once all are committed.
TEST_P(KeyValueStoreTest, ABackgroundWriteReadsBackAtOnceAndInOrderWithOtherWrites) {
    enum class Step { Background, Wait, Delete };
    struct Case {
        const char* name;
        std::vector<std::pair<Step, const char*>> steps;
        // The value expected at the end, or nullopt when the key must be absent.
        std::optional<std::string> last;
    };
    const Case kCases[] = {
        {"one", {{Step::Background, "a"}}, "a"},
        {"the later of two", {{Step::Background, "a"}, {Step::Background, "b"}}, "b"},
        {"a waited write after", {{Step::Background, "a"}, {Step::Wait, "b"}}, "b"},
        {"a background write after", {{Step::Wait, "a"}, {Step::Background, "b"}}, "b"},
        {"deleted after", {{Step::Background, "a"}, {Step::Delete, ""}}, std::nullopt},
        {"written again after a delete", {{Step::Background, "a"}, {Step::Delete, ""}, {Step::Background, "c"}}, "c"},
    };
    for (const Case& c : kCases) {
        // The store is shared by all cases of the loop, so each one starts from empty.
        store->DeleteAll();
        for (const auto& [step, value] : c.steps) {
            switch (step) {
            // Returns without waiting for the commit, so the read after this step may come while
            // the write is still pending.
            case Step::Background: store->PutInBackground("PLAYERDATA_JSON", StoredValue{std::string(value)}); break;
            case Step::Wait: store->SetString("PLAYERDATA_JSON", value); break;
            case Step::Delete: store->DeleteKey("PLAYERDATA_JSON"); break;
            }
            // Checked after each step and not just at the end: a pending write must already be
            // visible, and a delete must hide a write still on its way.
            EXPECT_EQ(store->HasKey("PLAYERDATA_JSON"), step != Step::Delete) << c.name;
        }
        // The first pass reads before Save and the second after it, so an older pending write that
        // lands late and overwrites a newer one is caught.
        for (const char* when : {"at once", "once committed"}) {
            EXPECT_EQ(store->HasKey("PLAYERDATA_JSON"), c.last.has_value()) << c.name << ", " << when;
            if (c.last) {
                EXPECT_EQ(store->GetString("PLAYERDATA_JSON"), *c.last) << c.name << ", " << when;
            }
            store->Save();
        }
        // Background writes cannot throw to their caller, so a failure would only show here; an
        // empty string means there was none.
        EXPECT_EQ(store->TakeWriteFailure(), "") << c.name;
    }
}

// The last argument names the instances, as in Stores/KeyValueStoreTest.DeletesOneKeyOrAll/Sqlite.
// GoogleTest allows only letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(
    Stores, KeyValueStoreTest,
    ::testing::Values(StoreKind{"Memory", [](const fs::path&) { return std::make_shared<MemoryStore>(); }},
                      StoreKind{"Sqlite",
                                [](const fs::path& dir) { return std::make_shared<SqliteStore>(dir / "prefs.sqlite"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteStore, ValuesOutliveTheStoreThatWroteThem) {
    TempDirectory dir;
    const fs::path file = dir.path / kPrefsFileName;
    {
        SqliteStore writer(file);
        writer.SetString("PLAYERDATA_JSON", std::string(20000, 'x'));
        writer.SetFloat("speedDrag", 0.3f);
        writer.SetInt("gone", 1);
        // The removal has to reach the file too, or the key would return with the next store.
        writer.DeleteKey("gone");
    }
    SqliteStore reader(file);
    EXPECT_EQ(reader.GetString("PLAYERDATA_JSON"), std::string(20000, 'x'));
    EXPECT_TRUE(SameBits(reader.GetFloat("speedDrag"), 0.3f));
    EXPECT_FALSE(reader.HasKey("gone"));
}

// The store's end waits for the writes still on their way to the file.
TEST(SqliteStore, BackgroundWritesAreCommittedBeforeTheStoreCloses) {
    TempDirectory dir;
    const fs::path file = dir.path / kPrefsFileName;
    {
        SqliteStore writer(file);
        // Twenty large values for one key, filled with 'a' to 't'. The reader must find the 't'
        // one, so neither the order nor the last write may be lost when the store closes straight
        // away.
        for (int i = 0; i < 20; ++i) writer.PutInBackground("PLAYERDATA_JSON", StoredValue{std::string(20000, char('a' + i))});
        writer.PutInBackground("later", StoredValue{std::string("kept")});
    }
    SqliteStore reader(file);
    EXPECT_EQ(reader.GetString("PLAYERDATA_JSON"), std::string(20000, char('a' + 19)));
    EXPECT_EQ(reader.GetString("later"), "kept");
}

TEST(SqliteStore, AWriteIsCommittedBeforeTheWriterDies) {
    TempDirectory dir;
    const fs::path file = dir.path / kPrefsFileName;
    // Opened before the fork, so the final read also shows that a store already open sees what
    // another process commits. The child opens its own, since a SQLite connection must not be
    // carried across a fork.
    SqliteStore parent(file);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child never closes its store: it is killed right after the
        // write returns, as a crash would.
        int status = 1;
        try {
            SqliteStore writer(file);
            writer.SetInt("tutorialCompleted", 1);
            status = 0;
        } catch (...) {
        }
        // _exit skips exit handlers and stdio buffers inherited from the parent, and keeps the
        // child from running on into the rest of the tests. The status is 0 only if opening and
        // writing both succeeded.
        _exit(status);
    }
    int status = -1;
    // Waiting first makes sure the child has finished before the parent reads, and leaves no
    // zombie process.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(parent.GetInt("tutorialCompleted"), 1);
}

TEST(SqliteStore, RefusesAFileThatIsNotADatabaseAtOnce) {
    TempDirectory dir;
    const fs::path file = dir.path / "prefs.sqlite";
    {
        std::ofstream out(file, std::ios::binary);
        // 200 lines of 22 bytes make 4400, far more than SQLite's 100-byte header, so the file is
        // refused for its content. An empty file would not do, as SQLite takes that for a new
        // database.
        for (int i = 0; i < 200; ++i)
            out << "hello, not a database\n";
    }
    try {
        // SQLite opens files lazily and would notice the bad content only on first use, so the
        // store's constructor has to touch the file for the error to come here.
        SqliteStore store(file);
        FAIL() << "opened a text file as a store";
    } catch (const StoreError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find("not a database"), std::string::npos) << message;
    }
}

TEST(SqliteStore, RefusesAPathItCannotCreate) {
    TempDirectory dir;
    // SQLite creates a missing file but not a missing folder.
    const fs::path file = dir.path / "no such folder" / "prefs.sqlite";
    try {
        SqliteStore store(file);
        FAIL() << "opened a store in a missing folder";
    } catch (const StoreError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The store is process-wide, so dropping it keeps one test's values out of the next.
    void TearDown() override { PlayerPrefs::SetStore(nullptr); }
};

TEST_F(PlayerPrefsTest, WorksWithoutSetUpOnAMemoryStore) {
    PlayerPrefs::SetStore(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("MUSIC_ACTIVE"));
    EXPECT_EQ(PlayerPrefs::GetFloat("MUSIC_ACTIVE", 1.0f), 1.0f);
    PlayerPrefs::SetFloat("MUSIC_ACTIVE", 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("MUSIC_ACTIVE", 1.0f), 0.0f);
    // With no store set, PlayerPrefs makes a MemoryStore by itself.
    EXPECT_NE(dynamic_cast<MemoryStore*>(PlayerPrefs::Store().get()), nullptr);
    // Both calls must return the same object; a new store on each call would lose the value just
    // written.
    EXPECT_EQ(PlayerPrefs::Store(), PlayerPrefs::Store());
}

TEST_F(PlayerPrefsTest, GoesThroughTheStoreThatWasSet) {
    TempDirectory dir;
    auto store = std::make_shared<SqliteStore>(dir.path / kPrefsFileName);
    PlayerPrefs::SetStore(store);
    PlayerPrefs::SetInt("FTUE_STEP", 4);
    PlayerPrefs::SetString("nickname", "You");
    PlayerPrefs::DeleteKey("nickname");
    PlayerPrefs::Save();
    // Read from the store directly, which proves that PlayerPrefs wrote to it and not to a store
    // of its own.
    EXPECT_EQ(store->GetInt("FTUE_STEP"), 4);
    EXPECT_EQ(PlayerPrefs::GetString("nickname", "none"), "none");
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(store->Keys().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("FTUE_STEP"), 0);
}

// Sets or clears environment variables for one test and puts them back.
class ScopedEnvironment {
public:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied into a string before the variable changes, because the pointer
        // from getenv may not outlive setenv. nullopt records that the variable was not set, which
        // is different from being empty.
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        // Newest first, so a name set twice ends at its first value: going from A to B to C saves
        // A then B, and undoing restores B and then A.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

struct DirectoryCase {
    std::optional<std::string> flag;
    // A null pointer here means the variable is unset, while "" means set but empty.
    const char* xdg;
    const char* home;
    const char* expected;
};
// A flag is used as it stands, without the frostworks folder that the other two sources get. An
// empty or relative XDG_DATA_HOME counts as not set and falls through to HOME.
const DirectoryCase kDirectoryCases[] = {
    {"saves", "/xdg", "/home/p", "saves"},
    {std::nullopt, "/xdg", "/home/p", "/xdg/frostworks"},
    {std::nullopt, "", "/home/p", "/home/p/.local/share/frostworks"},
    {std::nullopt, nullptr, "/home/p", "/home/p/.local/share/frostworks"},
    {std::nullopt, "relative/xdg", "/home/p", "/home/p/.local/share/frostworks"},
};

TEST(DataDirectory, FlagThenXdgDataHomeThenHome) {
    for (const auto& c : kDirectoryCases) {
        // Created inside the loop so that each case restores the variables before the next one
        // saves them.
        ScopedEnvironment env;
        env.Set("XDG_DATA_HOME", c.xdg);
        env.Set("HOME", c.home);
        EXPECT_EQ(ResolveDataDirectory(c.flag), fs::path(c.expected)) << c.expected;
    }
}

TEST(DataDirectory, ReportsWhenThereIsNoPlaceToKeepData) {
    ScopedEnvironment env;
    env.Set("XDG_DATA_HOME", nullptr);
    env.Set("HOME", nullptr);
    EXPECT_THROW(ResolveDataDirectory(std::nullopt), StoreError);
    // A flag that is given but empty is a bad argument, not the same as no flag, so it does not
    // fall through to the environment.
    EXPECT_THROW(ResolveDataDirectory(std::string()), std::invalid_argument);
}

TEST(DataDirectory, EnsureDirectoryCreatesParentsOrSaysWhyNot) {
    TempDirectory dir;
    const fs::path nested = dir.path / "a" / "b";
    EnsureDirectory(nested);
    EnsureDirectory(nested);  // already there is fine
    EXPECT_TRUE(fs::is_directory(nested));

    const fs::path file = dir.path / "file";
    std::ofstream(file) << "x";
    try {
        // A plain file stands where a parent directory is needed, so creation must fail and the
        // message must contain its path.
        EnsureDirectory(file / "sub");
        FAIL() << "created a directory under a file";
    } catch (const StoreError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
    // A path that exists but is a plain file does not count as already there.
    EXPECT_THROW(EnsureDirectory(file), StoreError);
}

}  // namespace
}  // namespace engine
