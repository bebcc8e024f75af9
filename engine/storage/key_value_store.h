#pragma once
// The persistent key-value store behind PlayerPrefs: each key holds one
// integer, float or text value. The app keeps it in SQLite; tests use the
// in-memory store.

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A store that cannot be opened, read or written. The message names the file.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The three kinds of value a key can hold; the variant's index is the kind.
using StoredValue = std::variant<int32_t, float, std::string>;

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // A key stored with another kind of value reads as the default, the way
    // the game expects: the settings are floats, and an integer under the
    // same name must not be taken for one.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Setting a key replaces whatever it held, whatever its kind.
    void SetInt(std::string_view key, int32_t value) { Put(key, StoredValue{value}); }
    void SetFloat(std::string_view key, float value) { Put(key, StoredValue{value}); }
    void SetString(std::string_view key, std::string_view value) { Put(key, StoredValue{std::string(value)}); }

    virtual std::optional<StoredValue> Find(std::string_view key) const = 0;
    virtual void Put(std::string_view key, StoredValue value) = 0;
    // A write the caller need not wait for: reads see the value at once, and
    // the store commits it in the order of all writes, soon after. A store
    // without a writer of its own commits it now. A background write that
    // failed is reported by the next TakeWriteFailure().
    virtual void PutInBackground(std::string_view key, StoredValue value) { Put(key, std::move(value)); }
    // The reason the last failed background write failed since the previous
    // call, or empty when none did.
    virtual std::string TakeWriteFailure() { return {}; }
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every write is already committed; Save only lets the store tidy up
    // (the SQLite store folds its journal into the main file).
    virtual void Save() = 0;
    // All keys in byte order.
    virtual std::vector<std::string> Keys() const = 0;
};

class MemoryStore final : public KeyValueStore {
public:
    std::optional<StoredValue> Find(std::string_view key) const override;
    void Put(std::string_view key, StoredValue value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override {}
    std::vector<std::string> Keys() const override;

private:
    std::map<std::string, StoredValue, std::less<>> values;
};

}  // namespace engine
