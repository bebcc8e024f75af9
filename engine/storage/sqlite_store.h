#pragma once
// The app's key-value store: one SQLite file in the data directory, one
// table. A writer thread owns the file's write connection and commits every
// write in the order it was made, each one synced (WAL, synchronous FULL),
// so a commit survives a killed process or a power cut. Put waits for its
// commit; PutInBackground returns at once, and until its commit the store
// answers reads from the value it holds, so a read after a write sees the
// written value either way. Keys, Save and the destructor wait for every
// write made before them.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/storage/key_value_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore final : public KeyValueStore {
public:
    // Opens or creates the file. Throws StoreError, naming the path and
    // SQLite's reason, when it cannot be opened or is not a database.
    explicit SqliteStore(std::filesystem::path path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::optional<StoredValue> Find(std::string_view key) const override;
    void Put(std::string_view key, StoredValue value) override;
    void PutInBackground(std::string_view key, StoredValue value) override;
    std::string TakeWriteFailure() override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;
    std::vector<std::string> Keys() const override;

    const std::filesystem::path& Path() const { return path; }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    enum class WriteKind { Put, Delete, DeleteAll };
    struct Write {
        WriteKind kind;
        std::string key;
        std::shared_ptr<const StoredValue> value;  // for a Put
        uint64_t sequence = 0;
        bool background = false;
    };
    // A write not committed yet: what reads of its key answer (null: deleted).
    struct Held {
        uint64_t sequence;
        std::shared_ptr<const StoredValue> value;
    };

    sqlite3* Open(int flags);
    Statement Prepare(sqlite3* connection, const char* sql) const;
    void Execute(sqlite3* connection, const char* sql) const;
    void Close();
    void StartWriter();
    [[noreturn]] void Fail(sqlite3* connection, std::string_view what) const;

    // Queues a write (holding its value for reads when it has one) and
    // returns its sequence number.
    uint64_t Enqueue(Write write);
    // Waits until the write `sequence` and all before it are committed;
    // throws StoreError when that write failed.
    void WaitFor(uint64_t sequence) const;
    void Flush() const;
    void WriterLoop();
    void Commit(const Write& write);

    std::filesystem::path path;
    sqlite3* db = nullptr;        // reads, on the caller's thread
    sqlite3* writerDb = nullptr;  // writes, on the writer thread (from the first write)
    // Prepared once and reset after each use.
    Statement selectValue;
    Statement selectKeys;
    Statement upsertValue;
    Statement deleteValue;
    Statement deleteAll;

    mutable std::mutex mutex;
    std::condition_variable wake;
    mutable std::condition_variable committed;
    std::deque<Write> queue;
    std::map<std::string, Held, std::less<>> held;
    mutable std::map<uint64_t, std::string> failures;  // of waited writes, by sequence
    std::string backgroundFailure;
    uint64_t nextSequence = 1;
    uint64_t committedSequence = 0;
    bool stopping = false;
    std::thread writer;
};

}  // namespace engine
