/*
 * Forwards the static calls to one shared store, kept in a function-local static. Access goes
 * through Active, which fills an empty slot with a MemoryStore, so the real store must be set
 * before the first call that should reach it. Values already written to an earlier store are not
 * carried over.
 */
#include "engine/storage/player_prefs.h"

namespace engine {

namespace {
// Returns a reference to the pointer itself, so that Active and SetStore can replace it for later
// calls.
std::shared_ptr<KeyValueStore>& Current() {
    static std::shared_ptr<KeyValueStore> store;
    return store;
}

KeyValueStore& Active() {
    auto& store = Current();
    if (!store)
        store = std::make_shared<MemoryStore>();
    return *store;
}
}  // namespace

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) { return Active().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Active().GetFloat(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Active().GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) { Active().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Active().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Active().SetString(key, value); }
void PlayerPrefs::SetStringInBackground(std::string_view key, std::string value) {
    Active().PutInBackground(key, StoredValue{std::move(value)});
}
std::string PlayerPrefs::TakeWriteFailure() { return Active().TakeWriteFailure(); }

bool PlayerPrefs::HasKey(std::string_view key) { return Active().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Active().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Active().DeleteAll(); }
void PlayerPrefs::Save() { Active().Save(); }

// Drops this class's share of the old store, which is destroyed here if nobody else holds it.
void PlayerPrefs::SetStore(std::shared_ptr<KeyValueStore> store) { Current() = std::move(store); }

std::shared_ptr<KeyValueStore> PlayerPrefs::Store() {
    // Called for its side effect: it fills an empty slot, so the pointer returned next is not
    // null.
    Active();
    return Current();
}

}  // namespace engine
