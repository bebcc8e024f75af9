#pragma once
// The game's settings and saves go through these static calls, over the one
// current store: the SQLite store that the app sets at start-up, or a memory
// store made on first use so that headless tests need no set-up.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/key_value_store.h"

namespace engine {

class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // A text write the frame does not wait for (KeyValueStore::PutInBackground).
    static void SetStringInBackground(std::string_view key, std::string value);
    // Why a background write failed since the last call; empty when none did.
    static std::string TakeWriteFailure();

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // Replaces the current store; null drops it, and the next call makes a
    // fresh memory store (how a test starts from an empty store).
    static void SetStore(std::shared_ptr<KeyValueStore> store);
    static std::shared_ptr<KeyValueStore> Store();
};

}  // namespace engine
