// The save document is one text of about 20 KB written at most once a
// second; this measures what one such write costs on each store.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/key_value_store.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/sqlite_store.h"

namespace {

std::string SaveDocument() {
    std::string text = R"({"nickname":"You","stations":[)";
    while (text.size() < 20 * 1024)
        text += R"({"level":3,"unlockIndex":1,"storage":{"coin":1,"amount":42}},)";
    text.back() = ']';
    return text + "}";
}

void WriteDocument(benchmark::State& state) {
    std::string document = SaveDocument();
    int64_t round = 0;
    for (auto _ : state) {
        // A different byte each time: SQLite skips rewriting a value that
        // has not changed, and the game never writes the same document twice
        // in a row without a change.
        document[20] = static_cast<char>('a' + round++ % 26);
        engine::PlayerPrefs::SetString("PLAYERDATA_JSON", document);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(document.size()));
}

void BM_PrefsStringWrite20KB_Memory(benchmark::State& state) {
    engine::PlayerPrefs::SetStore(std::make_shared<engine::MemoryStore>());
    WriteDocument(state);
    engine::PlayerPrefs::SetStore(nullptr);
}
BENCHMARK(BM_PrefsStringWrite20KB_Memory);

void BM_PrefsStringWrite20KB_Sqlite(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "frostworks-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot create a temporary directory");
        return;
    }
    const std::filesystem::path dir = pattern;
    engine::PlayerPrefs::SetStore(std::make_shared<engine::SqliteStore>(dir / "prefs.sqlite"));
    WriteDocument(state);
    engine::PlayerPrefs::SetStore(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
// Real time: most of a write is waiting for the disk to confirm it.
BENCHMARK(BM_PrefsStringWrite20KB_Sqlite)->UseRealTime();

}  // namespace
