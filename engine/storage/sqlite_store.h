#pragma once
// The app's key-value store: one SQLite file in the data directory, one
// table, every write committed before the call returns so that a crash or a
// killed process never loses a save.

#include <filesystem>
#include <memory>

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

    Statement Prepare(const char* sql) const;
    void Execute(const char* sql) const;
    void Close();
    [[noreturn]] void Fail(std::string_view what) const;

    std::filesystem::path path;
    sqlite3* db = nullptr;
    // Prepared once and reset after each use.
    Statement selectValue;
    Statement upsertValue;
    Statement deleteValue;
    Statement deleteAll;
    Statement selectKeys;
};

}  // namespace engine
