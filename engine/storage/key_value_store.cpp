/*
 * Builds the typed reads on top of the virtual Find, and implements the in-memory store over a
 * sorted map. Because the getters are not virtual, each store shares one rule for missing keys and
 * mismatched kinds.
 */
#include "engine/storage/key_value_store.h"

namespace engine {

namespace {
template <class T>
const T* As(const std::optional<StoredValue>& value) {
    // The pointer leads into the caller's optional, so the getters keep that optional in a local
    // while they use it.
    return value ? std::get_if<T>(&*value) : nullptr;
}
}  // namespace

int32_t KeyValueStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const auto value = Find(key);
    const int32_t* stored = As<int32_t>(value);
    return stored ? *stored : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto value = Find(key);
    // A key holding the integer 1 gives null here, so GetFloat(key, 0.5f) returns 0.5 and not 1.0.
    const float* stored = As<float>(value);
    return stored ? *stored : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto value = Find(key);
    // The local is not const, unlike in the numeric getters, so its text can be moved out.
    if (auto* stored = value ? std::get_if<std::string>(&*value) : nullptr)
        return std::move(*stored);
    return std::string(defaultValue);
}

std::optional<StoredValue> MemoryStore::Find(std::string_view key) const {
    const auto it = values.find(key);
    if (it == values.end())
        return std::nullopt;
    return it->second;
}

void MemoryStore::Put(std::string_view key, StoredValue value) {
    const auto it = values.find(key);
    if (it == values.end())
        values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

bool MemoryStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void MemoryStore::DeleteKey(std::string_view key) {
    const auto it = values.find(key);
    if (it != values.end())
        values.erase(it);
}

void MemoryStore::DeleteAll() { values.clear(); }

std::vector<std::string> MemoryStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    // The map iterates in key order, which gives the byte order that Keys promises.
    for (const auto& [key, value] : values)
        keys.push_back(key);
    return keys;
}

}  // namespace engine
