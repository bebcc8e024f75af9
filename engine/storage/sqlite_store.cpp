#include "engine/storage/sqlite_store.h"

#include <sqlite3.h>

#include <bit>
#include <string>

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

SqliteStore::SqliteStore(std::filesystem::path filePath) : path(std::move(filePath)) {
    const int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        const std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(opened);
        sqlite3_close(db);
        db = nullptr;
        throw StoreError("store '" + path.string() + "': cannot open: " + reason);
    }
    try {
        // SQLite opens any file lazily; these are the first reads of the
        // header, so a file that is not a database is refused here and not
        // at the first save.
        sqlite3_busy_timeout(db, 2000);
        Execute("PRAGMA journal_mode=WAL");
        // With WAL a commit is durable once the journal is synced; FULL keeps
        // that sync on every commit, which a save once a second can afford.
        Execute("PRAGMA synchronous=FULL");
        Execute(
            "CREATE TABLE IF NOT EXISTS prefs ("
            "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
        selectValue = Prepare("SELECT type, value FROM prefs WHERE key = ?1");
        upsertValue = Prepare(
            "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
        deleteValue = Prepare("DELETE FROM prefs WHERE key = ?1");
        deleteAll = Prepare("DELETE FROM prefs");
        selectKeys = Prepare("SELECT key FROM prefs ORDER BY key");
    } catch (...) {
        Close();
        throw;
    }
}

SqliteStore::~SqliteStore() { Close(); }

void SqliteStore::Close() {
    // Statements first: a database with live statements doesn't close.
    selectValue.reset();
    upsertValue.reset();
    deleteValue.reset();
    deleteAll.reset();
    selectKeys.reset();
    sqlite3_close(db);
    db = nullptr;
}

void SqliteStore::Fail(std::string_view what) const {
    throw StoreError("store '" + path.string() + "': " + std::string(what) + ": " + sqlite3_errmsg(db));
}

SqliteStore::Statement SqliteStore::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        Fail("cannot open");
    return Statement(statement);
}

void SqliteStore::Execute(const char* sql) const {
    Statement statement = Prepare(sql);
    int step;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
    }
    if (step != SQLITE_DONE)
        Fail("cannot open");
}

std::optional<StoredValue> SqliteStore::Find(std::string_view key) const {
    sqlite3_stmt* statement = selectValue.get();
    StatementUse use(statement);
    sqlite3_bind_text(statement, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
    const int step = sqlite3_step(statement);
    if (step == SQLITE_DONE)
        return std::nullopt;
    if (step != SQLITE_ROW)
        Fail("cannot read a key");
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
    sqlite3_stmt* statement = upsertValue.get();
    StatementUse use(statement);
    sqlite3_bind_text(statement, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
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
        Fail("cannot write the key '" + std::string(key) + "'");
}

bool SqliteStore::HasKey(std::string_view key) const { return Find(key).has_value(); }

void SqliteStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* statement = deleteValue.get();
    StatementUse use(statement);
    sqlite3_bind_text(statement, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite3_step(statement) != SQLITE_DONE)
        Fail("cannot delete the key '" + std::string(key) + "'");
}

void SqliteStore::DeleteAll() {
    StatementUse use(deleteAll.get());
    if (sqlite3_step(deleteAll.get()) != SQLITE_DONE)
        Fail("cannot delete all keys");
}

void SqliteStore::Save() {
    // Folding the journal into the main file is housekeeping, not durability
    // (every write is committed already), so a busy reader elsewhere is no
    // reason to fail.
    const int result = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (result != SQLITE_OK && result != SQLITE_BUSY)
        Fail("cannot save");
}

std::vector<std::string> SqliteStore::Keys() const {
    sqlite3_stmt* statement = selectKeys.get();
    StatementUse use(statement);
    std::vector<std::string> keys;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        keys.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    }
    if (step != SQLITE_DONE)
        Fail("cannot list the keys");
    return keys;
}

}  // namespace engine
