/*
 * Exercises the save-file, INI and asset-name helpers against a real folder on disk. The fixture
 * points the application's persistent data path at an empty folder before each test and restores
 * the old path afterwards, so helpers that take a bare name read and write inside it. Tests either
 * write through a helper and read back, or plant raw bytes with WriteRaw to reach the error paths.
 * The two record types share field names but not layout, which lets one be read as the other.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/asset_database_helper.h"
#include "core/binary_serializer.h"
#include "core/ini_parser.h"
#include "core/serialization_manager.h"
#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using game::SerializationError;
using game::SerializationManager;

enum class Kind : int32_t { A = 1, B = 2 };

// Holds one field of each kind the round trip covers: text, 64-bit integer, double, bool, enum and
// list.
struct Saved {
    std::string name;
    int64_t big = 0;
    double ratio = 0;
    bool flag = false;
    Kind kind = Kind::A;
    std::vector<std::string> tags;
};
FROSTWORKS_RECORD(Saved, name, big, ratio, flag, kind, tags)

struct Other {
    std::string name;
    // Has the name of Saved::big but only 32 bits, and the later fields are absent, so a stored
    // Saved must not pass for an Other.
    int32_t big = 0;
};
FROSTWORKS_RECORD(Other, name, big)

// A data folder of its own per test, put back afterwards.
class FileUtilsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        previous = engine::Application::persistentDataPath();
        // The test name and process id keep tests that run at the same time in separate processes
        // out of each other's files.
        folder = fs::temp_directory_path() /
                 ("frostworks-file-utils-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(::getpid()));
        // Process ids get reused, so a run that died before TearDown may have left a folder of
        // this name behind.
        fs::remove_all(folder);
        fs::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
    }
    void TearDown() override {
        // The path is set through a static call and would outlast the fixture, so it goes back
        // before the folder is deleted.
        engine::Application::SetPersistentDataPath(previous);
        engine::Resources::SetAssetRoot("");
        fs::remove_all(folder);
    }
    // Takes the full file name, extension included. Binary mode keeps "\r\n" and other bytes as
    // given, and the temporary stream closes at the end of the statement, so the file is complete
    // before the next line reads it.
    void WriteRaw(const std::string& name, const std::string& text) { std::ofstream(folder / name, std::ios::binary) << text; }

    std::string previous;
    fs::path folder;
};

TEST_F(FileUtilsTest, SavedFilesReadBackEachType) {
    // 1LL << 40 does not fit in 32 bits, so a narrowed integer would show. 0.25 is exact in
    // binary, so it can be compared with plain equality.
    Saved saved{"zef", 1LL << 40, 0.25, true, Kind::B, {"a", "b"}};
    SerializationManager::SaveFile("record", saved);
    SerializationManager::SaveFile("text", "hello");
    SerializationManager::SaveFile("count", int32_t{-7});
    SerializationManager::SaveFile("on", true);
    EXPECT_TRUE(fs::exists(folder / "record.dat"));

    // The fallback differs from the saved record in every field, so getting it back instead of the
    // file's content would fail each check below.
    Saved back = SerializationManager::ReadFileObject("record", Saved{});
    EXPECT_EQ(back.name, "zef");
    EXPECT_EQ(back.big, 1LL << 40);
    EXPECT_EQ(back.ratio, 0.25);
    EXPECT_TRUE(back.flag);
    EXPECT_EQ(back.kind, Kind::B);
    EXPECT_EQ(back.tags, saved.tags);
    EXPECT_EQ(SerializationManager::ReadFileString("text", ""), "hello");
    EXPECT_EQ(SerializationManager::ReadFileInt("count", 0), -7);
    EXPECT_TRUE(SerializationManager::ReadFileBool("on", false));

    SerializationManager::SaveFile("count", int32_t{9});
    EXPECT_EQ(SerializationManager::ReadFileInt("count", 0), 9) << "a save replaces the file";
    // A file that does not exist yields the fallback; only a file that exists but cannot be
    // decoded throws.
    EXPECT_EQ(SerializationManager::ReadFileInt("missing", 42), 42);
    EXPECT_EQ(SerializationManager::ReadFileString("missing", "none"), "none");
}

TEST_F(FileUtilsTest, CorruptFilesGiveTheDefinedError) {
    SerializationManager::SaveFile("count", int32_t{5});
    SerializationManager::SaveFile("record", Saved{"x", 1, 2, false, Kind::A, {}});
    // Kept as a control and decoded at the end of the test.
    std::string good = SerializationManager::SerializeToString(int32_t{5});

    struct Case { const char* what; std::string text; };
    // In "padded" five bytes follow the tag, one more than an int32 needs, so leftover data is an
    // error too. In "huge text count" four 255 bytes make an unsigned count of 4294967295 with no
    // text behind it, so the count has to be checked against the bytes that remain.
    const Case cases[] = {
        {"not base64", "%%%%"},
        {"bad padding", "A=AA"},
        {"not our format", SerializationManager::EncodeBase64(std::vector<uint8_t>{'P', 'K', 3, 4, 1, 2})},
        {"newer version", SerializationManager::EncodeBase64(std::vector<uint8_t>{'F', 'W', 'O', 'B', 9, 2, 0, 0, 0, 0})},
        {"cut short", SerializationManager::EncodeBase64(std::vector<uint8_t>{'F', 'W', 'O', 'B', 1, 2, 5})},
        {"padded", SerializationManager::EncodeBase64(std::vector<uint8_t>{'F', 'W', 'O', 'B', 1, 2, 5, 0, 0, 0, 0})},
        {"huge text count", SerializationManager::EncodeBase64(std::vector<uint8_t>{'F', 'W', 'O', 'B', 1, 6, 255, 255, 255, 255})},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        WriteRaw("broken.dat", c.text);
        // Both readers try every case, so whichever type the bytes claim to hold, the reader for
        // that type meets the damage and not just a type mismatch.
        EXPECT_THROW(SerializationManager::ReadFileInt("broken", 0), SerializationError) << c.what;
        EXPECT_THROW(SerializationManager::ReadFileString("broken", ""), SerializationError) << c.what;
    }
    // A file of another type is refused, not reinterpreted.
    EXPECT_THROW(SerializationManager::ReadFileString("count", ""), SerializationError);
    EXPECT_THROW(SerializationManager::ReadFileObject("record", Other{}), SerializationError);
    EXPECT_THROW(SerializationManager::ReadFileObject("count", Saved{}), SerializationError);
    EXPECT_EQ(SerializationManager::DeserializeFromString<int32_t>(good), 5);
}

TEST_F(FileUtilsTest, StreamsAndStringsRoundTrip) {
    auto stream = SerializationManager::SerializeToStream(std::string("stream"));
    // Leaves the read position at byte 3. The whole value still comes back, so the reader has to
    // rewind by itself.
    stream.seekg(3);
    EXPECT_EQ(SerializationManager::DeserializeFromStream<std::string>(stream), "stream") << "read from its start";
    EXPECT_EQ(SerializationManager::DeserializeFromString<std::vector<int32_t>>(
                  SerializationManager::SerializeToString(std::vector<int32_t>{1, 2, 3})),
              (std::vector<int32_t>{1, 2, 3}));
    // The well-known MD5 digest of "abc", which also pins the output to lowercase hex.
    EXPECT_EQ(SerializationManager::Md5Encrypter("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(FileUtilsTest, FileHelpersRefuseNamesOutsideTheirFolder) {
    // The backslash is refused although it is an ordinary file name character on POSIX systems.
    for (const char* bad : {"../x", "a/b", "a\\b", "..", ""}) {
        EXPECT_THROW(SerializationManager::SaveFile(bad, int32_t{1}), std::invalid_argument) << bad;
        // A bad name throws even when reading; it is not treated as a missing file that would give
        // the fallback.
        EXPECT_THROW(SerializationManager::ReadFileInt(bad, 0), std::invalid_argument) << bad;
        EXPECT_THROW(game::iniParser().save(bad), std::invalid_argument) << bad;
        EXPECT_THROW(game::iniParser().DoesExist(bad), std::invalid_argument) << bad;
        EXPECT_THROW(game::AssetDatabaseHelper::GetUniqueFileName(folder, bad, ".png", true), std::invalid_argument) << bad;
    }
    EXPECT_THROW(game::iniParser().load("../x"), std::invalid_argument);
    // "../x" would have landed here, beside the test folder, so this shows the throw came before
    // anything was written.
    EXPECT_FALSE(fs::exists(folder.parent_path() / "x.dat"));
}

TEST_F(FileUtilsTest, UniqueFileNamesCountUpFromZero) {
    using game::AssetDatabaseHelper;
    EXPECT_EQ(AssetDatabaseHelper::GetUniqueFileName(folder, "shot", ".png", true), "shot000.png");
    // Still number 000: the call above only reported a free name and did not create or reserve it.
    // The last argument decides whether the extension is part of the result.
    EXPECT_EQ(AssetDatabaseHelper::GetUniqueFileName(folder, "shot", ".png", false), "shot000");
    WriteRaw("shot000.png", "");
    WriteRaw("shot001.png", "");
    // 000 and 001 now exist, so the first free number is 002.
    EXPECT_EQ(AssetDatabaseHelper::GetUniqueFileName(folder, "shot", ".png", true), "shot002.png");
    EXPECT_EQ(AssetDatabaseHelper::SaveAsset(engine::Object(), folder, "a", ".asset"), "");
}

TEST_F(FileUtilsTest, IniSaveAndLoadKeepValuesAndComments) {
    game::iniParser ini;
    ini.Set("volume", "0.8", "music volume");
    ini.Set("name", "zef ");
    // The space that belongs to the value must be told apart from whatever separates the value
    // from its comment.
    ini.Set("spaced", "two words ", "ends with a space");
    ini.Set("empty", "");
    // Setting a known key replaces its value and comment in place, so five calls leave four
    // entries.
    ini.Set("volume", "0.5", "changed");
    EXPECT_EQ(ini.Count(), 4u);
    ini.save("settings");
    EXPECT_TRUE(ini.DoesExist("settings"));
    EXPECT_FALSE(ini.DoesExist("other"));

    // The second pass loads what the first one saved again, so a space gained or lost on each save
    // would show up there.
    for (int cycle = 0; cycle < 2; ++cycle) {
        game::iniParser loaded("settings");
        EXPECT_EQ(loaded.Count(), 4u);
        auto line = loaded.GetLine("volume");
        EXPECT_EQ(line[0], "volume");
        EXPECT_EQ(line[1], "0.5");
        EXPECT_EQ(line[2], "changed");
        EXPECT_EQ(loaded.Get("name"), "zef ");
        EXPECT_EQ(loaded.GetLine("name")[2], "");
        EXPECT_EQ(loaded.Get("spaced"), "two words ");
        EXPECT_EQ(loaded.GetLine("spaced")[2], "ends with a space");
        EXPECT_EQ(loaded.Get("empty"), "");
        loaded.save("settings");
    }

    // Each of these would break the line format when read back: "//" starts a comment, "=" ends
    // the key, and a line break starts a new entry.
    EXPECT_THROW(ini.Set("url", "http://x"), std::invalid_argument);
    EXPECT_THROW(ini.Set("a=b", "1"), std::invalid_argument);
    EXPECT_THROW(ini.Set("k", "1", "two\nlines"), std::invalid_argument);
}

TEST_F(FileUtilsTest, IniReadsTheResourceAndReportsUnknownKeys) {
    fs::create_directories(folder / "assets");
    // Four lines give two entries: one line has no key before its "=" and another has no "=" at
    // all. The carriage returns must not end up in the values.
    std::ofstream(folder / "assets" / "defaults.txt", std::ios::binary)
        << "speed=3 //units per second\r\n=ignored\r\nno equals\r\nname=zef\r\n";
    engine::Resources::SetAssetRoot(folder / "assets");
    game::iniParser ini("defaults");
    EXPECT_EQ(ini.Count(), 2u);
    EXPECT_EQ(ini.Get("speed"), "3");
    EXPECT_EQ(ini.GetLine("speed")[2], "units per second");
    EXPECT_EQ(ini.Get("name"), "zef");

    // An unknown key gives three unset slots, whereas a known key without a comment has an empty
    // string in the third.
    auto none = ini.GetLine("missing");
    EXPECT_FALSE(none[0] || none[1] || none[2]);
    ini.Remove("missing");
    EXPECT_TRUE(log.Contains("Key not found", engine::LogLevel::Warning));
    ini.Remove("speed");
    EXPECT_EQ(ini.Count(), 1u);
    // Get gives the same empty text for a removed key and for one stored with an empty value;
    // Count or GetLine can tell them apart.
    EXPECT_EQ(ini.Get("speed"), "");

    // With no file or resource of that name the parser starts empty instead of throwing.
    game::iniParser missing("nowhere");
    EXPECT_EQ(missing.Count(), 0u);
}

}  // namespace
