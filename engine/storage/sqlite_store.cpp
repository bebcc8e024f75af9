#include "engine/storage/sqlite_store.h"

#include <sqlite3.h>

#include <bit>
#include <string>
#include <utility>

namespace engine {

namespace {

// The value column's type tag; stored in the file, so never renumber.
enum class ValueKind : int { Int = 1, Float = 2, String = 3 };

// Resets a prepared statement and drops its bindings when the call that used
// it ends, whether it returned or threw, so the next call starts clean and no
// binding points at a caller's buffer.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement;
};

// An empty view may have no data pointer, and SQLite binds a null pointer as
// NULL rather than as the empty text.
const char* TextData(std::string_view text) { return text.data() ? text.data() : ""; }

}  // namespace

void SqliteStore::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

sqlite3* SqliteStore::Open(int flags) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &connection, flags, nullptr);
    if (opened != SQLITE_OK) {
        const std::string reason = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(opened);
        sqlite3_close(connection);
        throw StoreError("store '" + path.string() + "': cannot open: " + reason);
    }
    sqlite3_busy_timeout(connection, 2000);
    return connection;
}

SqliteStore::SqliteStore(std::filesystem::path filePath) : path(std::move(filePath)) {
    db = Open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    try {
        // SQLite opens any file lazily; these are the first reads of the
        // header, so a file that is not a database is refused here and not
        // at the first save.
        Execute(db, "PRAGMA journal_mode=WAL");
        Execute(db, "PRAGMA synchronous=FULL");
        Execute(db,
                "CREATE TABLE IF NOT EXISTS prefs ("
                "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
        selectValue = Prepare(db, "SELECT type, value FROM prefs WHERE key = ?1");
        selectKeys = Prepare(db, "SELECT key FROM prefs ORDER BY key");
    } catch (...) {
        Close();
        throw;
    }
}

// At the first write, not at the opening: a run that writes nothing (a
// short headless one) pays for no second connection and no thread.
void SqliteStore::StartWriter() {
    if (writer.joinable()) return;
    sqlite3* connection = Open(SQLITE_OPEN_READWRITE);
    try {
        // With WAL a commit is durable once the journal is synced; FULL keeps
        // that sync on every commit (it is the writer's wait, not the game's).
        Execute(connection, "PRAGMA synchronous=FULL");
        upsertValue = Prepare(connection,
                              "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                              "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
        deleteValue = Prepare(connection, "DELETE FROM prefs WHERE key = ?1");
        deleteAll = Prepare(connection, "DELETE FROM prefs");
    } catch (...) {
        upsertValue.reset();
        deleteValue.reset();
        deleteAll.reset();
        sqlite3_close(connection);
        throw;
    }
    writerDb = connection;
    writer = std::thread([this] { WriterLoop(); });
}

SqliteStore::~SqliteStore() {
    if (writer.joinable()) {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        writer.join();
    }
    Close();
}

void SqliteStore::Close() {
    // Statements first: a database with live statements doesn't close.
    selectValue.reset();
    selectKeys.reset();
    upsertValue.reset();
    deleteValue.reset();
    deleteAll.reset();
    sqlite3_close(writerDb);
    writerDb = nullptr;
    sqlite3_close(db);
    db = nullptr;
}

void SqliteStore::Fail(sqlite3* connection, std::string_view what) const {
    throw StoreError("store '" + path.string() + "': " + std::string(what) + ": " + sqlite3_errmsg(connection));
}

SqliteStore::Statement SqliteStore::Prepare(sqlite3* connection, const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        Fail(connection, "cannot open");
    return Statement(statement);
}

void SqliteStore::Execute(sqlite3* connection, const char* sql) const {
    Statement statement = Prepare(connection, sql);
    int step;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
    }
    if (step != SQLITE_DONE)
        Fail(connection, "cannot open");
}

uint64_t SqliteStore::Enqueue(Write write) {
    StartWriter();
    uint64_t sequence;
    {
        std::lock_guard lock(mutex);
        sequence = write.sequence = nextSequence++;
        if (write.kind != WriteKind::DeleteAll) held[write.key] = Held{sequence, write.value};
        queue.push_back(std::move(write));
    }
    wake.notify_one();
    return sequence;
}

void SqliteStore::WaitFor(uint64_t sequence) const {
    std::unique_lock lock(mutex);
    committed.wait(lock, [&] { return committedSequence >= sequence; });
    auto failed = failures.find(sequence);
    if (failed == failures.end()) return;
    std::string message = std::move(failed->second);
    failures.erase(failed);
    throw StoreError(message);
}

void SqliteStore::Flush() const {
    std::unique_lock lock(mutex);
    const uint64_t last = nextSequence - 1;
    committed.wait(lock, [&] { return committedSequence >= last; });
}

void SqliteStore::WriterLoop() {
    for (;;) {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return stopping || !queue.empty(); });
        if (queue.empty()) return;  // stopping, and every write is committed
        Write write = std::move(queue.front());
        queue.pop_front();
        // A background write that a later write of the same key replaces
        // is not worth a sync of its own.
        auto holding = held.find(write.key);
        const bool superseded = write.background && holding != held.end() && holding->second.sequence != write.sequence;
        lock.unlock();

        std::string failure;
        if (!superseded) {
            try {
                Commit(write);
            } catch (const StoreError& e) {
                failure = e.what();
            }
        }

        lock.lock();
        if (write.kind == WriteKind::DeleteAll) {
            std::erase_if(held, [&](const auto& entry) { return entry.second.sequence < write.sequence; });
        } else if (auto it = held.find(write.key); it != held.end() && it->second.sequence == write.sequence) {
            held.erase(it);
        }
        if (!failure.empty()) (write.background ? backgroundFailure : failures[write.sequence]) = std::move(failure);
        committedSequence = write.sequence;
        lock.unlock();
        committed.notify_all();
    }
}

void SqliteStore::Commit(const Write& write) {
    const std::string_view key = write.key;
    switch (write.kind) {
    case WriteKind::Put: {
        sqlite3_stmt* statement = upsertValue.get();
        StatementUse use(statement);
        sqlite3_bind_text(statement, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
        const StoredValue& value = *write.value;
        if (const auto* number = std::get_if<int32_t>(&value)) {
            sqlite3_bind_int(statement, 2, static_cast<int>(ValueKind::Int));
            sqlite3_bind_int64(statement, 3, *number);
        } else if (const auto* real = std::get_if<float>(&value)) {
            // Kept as the float's bits: SQLite turns a NaN into NULL and a
            // REAL column may fold -0 into 0, and a float must read back as it
            // was written.
            sqlite3_bind_int(statement, 2, static_cast<int>(ValueKind::Float));
            sqlite3_bind_int64(statement, 3, std::bit_cast<uint32_t>(*real));
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_int(statement, 2, static_cast<int>(ValueKind::String));
            sqlite3_bind_text64(statement, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        if (sqlite3_step(statement) != SQLITE_DONE)
            Fail(writerDb, "cannot write the key '" + std::string(key) + "'");
        return;
    }
    case WriteKind::Delete: {
        sqlite3_stmt* statement = deleteValue.get();
        StatementUse use(statement);
        sqlite3_bind_text(statement, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
        if (sqlite3_step(statement) != SQLITE_DONE)
            Fail(writerDb, "cannot delete the key '" + std::string(key) + "'");
        return;
    }
    case WriteKind::DeleteAll: {
        StatementUse use(deleteAll.get());
        if (sqlite3_step(deleteAll.get()) != SQLITE_DONE)
            Fail(writerDb, "cannot delete all keys");
        return;
    }
    }
}

std::optional<StoredValue> SqliteStore::Find(std::string_view key) const {
    {
        std::lock_guard lock(mutex);
        // A write that is not committed yet is the answer. Once it is, it
        // leaves `held` only after its commit, so the file has it then.
        if (auto it = held.find(key); it != held.end()) {
            if (!it->second.value) return std::nullopt;
            return *it->second.value;
        }
    }
    sqlite3_stmt* statement = selectValue.get();
    StatementUse use(statement);
    sqlite3_bind_text(statement, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
    const int step = sqlite3_step(statement);
    if (step == SQLITE_DONE)
        return std::nullopt;
    if (step != SQLITE_ROW)
        Fail(db, "cannot read a key");
    switch (static_cast<ValueKind>(sqlite3_column_int(statement, 0))) {
    case ValueKind::Int:
        return std::optional<StoredValue>(std::in_place, std::in_place_type<int32_t>,
                                          static_cast<int32_t>(sqlite3_column_int64(statement, 1)));
    case ValueKind::Float:
        return std::optional<StoredValue>(
            std::in_place, std::in_place_type<float>,
            std::bit_cast<float>(static_cast<uint32_t>(sqlite3_column_int64(statement, 1))));
    case ValueKind::String: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        const int size = sqlite3_column_bytes(statement, 1);
        return std::optional<StoredValue>(std::in_place, std::in_place_type<std::string>, text ? text : "",
                                          static_cast<size_t>(size));
    }
    }
    // A row this code did not write (an unknown type tag) reads as absent.
    return std::nullopt;
}

void SqliteStore::Put(std::string_view key, StoredValue value) {
    WaitFor(Enqueue({WriteKind::Put, std::string(key), std::make_shared<const StoredValue>(std::move(value))}));
}

void SqliteStore::PutInBackground(std::string_view key, StoredValue value) {
    Write write{WriteKind::Put, std::string(key), std::make_shared<const StoredValue>(std::move(value))};
    write.background = true;
    Enqueue(std::move(write));
}

std::string SqliteStore::TakeWriteFailure() {
    std::lock_guard lock(mutex);
    return std::exchange(backgroundFailure, std::string());
}

bool SqliteStore::HasKey(std::string_view key) const { return Find(key).has_value(); }

void SqliteStore::DeleteKey(std::string_view key) { WaitFor(Enqueue({WriteKind::Delete, std::string(key), nullptr})); }

void SqliteStore::DeleteAll() { WaitFor(Enqueue({WriteKind::DeleteAll, std::string(), nullptr})); }

void SqliteStore::Save() {
    Flush();
    // Folding the journal into the main file is housekeeping, not durability
    // (every write is committed already), so a busy reader elsewhere is no
    // reason to fail.
    const int result = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (result != SQLITE_OK && result != SQLITE_BUSY)
        Fail(db, "cannot save");
}

std::vector<std::string> SqliteStore::Keys() const {
    Flush();
    sqlite3_stmt* statement = selectKeys.get();
    StatementUse use(statement);
    std::vector<std::string> keys;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        keys.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    }
    if (step != SQLITE_DONE)
        Fail(db, "cannot list the keys");
    return keys;
}

}  // namespace engine
