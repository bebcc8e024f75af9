#pragma once
// The small keyed values one scene object keeps under its own key of the
// store: booleans, texts, integers, floats, resource packs and text lists,
// each kind in its own list. Keys are compared exactly; a list may hold
// several elements with one key, and only the first counts.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.h"
#include "floor/economy/resource_pack.h"

namespace game {

// One named value of a kind.
template <class T>
struct SavedElement {
    std::string key;
    T value{};

    SavedElement() = default;
    explicit SavedElement(std::string key) : key(std::move(key)) {}
    SavedElement(std::string key, T value) : key(std::move(key)), value(std::move(value)) {}
};

using SavedString = SavedElement<std::string>;
using SavedBool = SavedElement<bool>;
using SavedInt = SavedElement<int32_t>;
using SavedFloat = SavedElement<float>;
using SavedResourcePack = SavedElement<ResourcePack>;
using SavedListString = SavedElement<std::vector<std::string>>;

FROSTWORKS_RECORD(SavedString, key, value)
FROSTWORKS_RECORD(SavedBool, key, value)
FROSTWORKS_RECORD(SavedInt, key, value)
FROSTWORKS_RECORD(SavedFloat, key, value)
FROSTWORKS_RECORD(SavedResourcePack, key, value)
FROSTWORKS_RECORD(SavedListString, key, value)

// For each kind: Add appends (even when the key is there), Get reads the
// first element with the key, Set changes the first one or adds one. A key
// that is not there reads as the kind's empty value (false, "", 0, 0.0, a
// pack without entries, an empty list), so an object saved before it gained
// a value starts that value from nothing. Packs and lists are kept as
// copies: a caller that changes one afterwards sets it again.
struct ElementStorage {
    std::vector<SavedString> savedStrings;
    std::vector<SavedBool> savedBools;
    std::vector<SavedInt> savedInts;
    std::vector<SavedFloat> savedFloats;
    std::vector<SavedResourcePack> savedResourcePacks;
    std::vector<SavedListString> savedListStrings;

    std::vector<SavedString>& SavedStrings() { return savedStrings; }
    std::vector<SavedBool>& SavedBools() { return savedBools; }
    std::vector<SavedInt>& SavedInts() { return savedInts; }
    std::vector<SavedFloat>& SavedFloats() { return savedFloats; }
    std::vector<SavedResourcePack>& SavedResourcePacks() { return savedResourcePacks; }
    std::vector<SavedListString>& SavedListStrings() { return savedListStrings; }

    void AddBool(std::string key, bool value) { Add(savedBools, std::move(key), value); }
    bool GetBool(std::string_view key) const { return Get(savedBools, key); }
    void SetBool(std::string key, bool value) { Set(savedBools, std::move(key), value); }

    void AddString(std::string key, std::string value) { Add(savedStrings, std::move(key), std::move(value)); }
    std::string GetString(std::string_view key) const { return Get(savedStrings, key); }
    void SetString(std::string key, std::string value) { Set(savedStrings, std::move(key), std::move(value)); }

    void AddInt(std::string key, int32_t value) { Add(savedInts, std::move(key), value); }
    int32_t GetInt(std::string_view key) const { return Get(savedInts, key); }
    void SetInt(std::string key, int32_t value) { Set(savedInts, std::move(key), value); }

    void AddFloat(std::string key, float value) { Add(savedFloats, std::move(key), value); }
    float GetFloat(std::string_view key) const { return Get(savedFloats, key); }
    void SetFloat(std::string key, float value) { Set(savedFloats, std::move(key), value); }

    void AddResourcePack(std::string key, ResourcePack value) {
        Add(savedResourcePacks, std::move(key), std::move(value));
    }
    ResourcePack GetResourcePack(std::string_view key) const { return Get(savedResourcePacks, key); }
    void SetResourcePack(std::string key, ResourcePack value) {
        Set(savedResourcePacks, std::move(key), std::move(value));
    }

    void AddListString(std::string key, std::vector<std::string> value) {
        Add(savedListStrings, std::move(key), std::move(value));
    }
    std::vector<std::string> GetListString(std::string_view key) const { return Get(savedListStrings, key); }
    void SetListString(std::string key, std::vector<std::string> value) {
        Set(savedListStrings, std::move(key), std::move(value));
    }

private:
    template <class T>
    static void Add(std::vector<SavedElement<T>>& list, std::string key, T value) {
        list.emplace_back(std::move(key), std::move(value));
    }
    template <class T>
    static T Get(const std::vector<SavedElement<T>>& list, std::string_view key) {
        for (const auto& element : list)
            if (element.key == key) return element.value;
        return T{};
    }
    template <class T>
    static void Set(std::vector<SavedElement<T>>& list, std::string key, T value) {
        for (auto& element : list)
            if (element.key == key) {
                element.value = std::move(value);
                return;
            }
        Add(list, std::move(key), std::move(value));
    }
};

FROSTWORKS_RECORD(ElementStorage, savedStrings, savedBools, savedInts, savedFloats, savedResourcePacks,
                  savedListStrings)

}  // namespace game
