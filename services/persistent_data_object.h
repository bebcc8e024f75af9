#pragma once
// The in-memory store of analytics parameter values: callers set a key
// first, then call the event method of AnalyticsManager, which reads it.
// Nothing here is saved; every launch starts from the defaults.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/component.h"

namespace game {

// The flag and number tables have no keys of their own yet; no event reads them.
enum class BOOL_PARAMS : int32_t {};
enum class FLOAT_PARAMS : int32_t {};
enum class INT_PARAMS : int32_t { percentage_unlocked = 0, step_number = 1 };
enum class STRING_PARAMS : int32_t {
    station_max = 0,
    ad_type = 1,
    ad_name = 2,
    ad_state = 3,
    shop_item_type = 4,
    shop_item_name = 5,
    station_name = 6,
    ui_element = 7,
    like_game = 8,
    rate_state = 9,
    feedback_text = 10,
};
enum class FTUE_STEP_NAME : int32_t {
    NoName = 0,
    InitialLoad = 1,
    SceneLoaded = 2,
    ShowBanner = 3,
    ExitElevator = 4,
    Zef01 = 5,
    Zef02 = 6,
    FinishName = 7,
    Zef03 = 8,
    Zef04 = 9,
    Zef05 = 10,
    Zef06 = 11,
    Zef07 = 12,
    Zef08 = 13,
    Zef09 = 14,
    PlayerControl = 15,
    InitialIceCream = 16,
    UnlockIceCreamStation = 17,
    TakeIceCreams = 18,
    UnlockIceCreamSlot = 19,
    UnlockMoneyStation = 20,
    UnlockMoneySlot = 21,
    PlaceIceCreamsToMoney = 22,
    UnlockGemStation = 23,
    UnlockGemSlot = 24,
    PlaceMoneyToGems = 25,
};

class PersistentDataObject : public engine::Behaviour {
public:
    // The first store to wake; later ones stay inert.
    static inline engine::Ref<PersistentDataObject> instance;

    std::optional<std::map<BOOL_PARAMS, bool>> boolDictionary;
    std::optional<std::map<FLOAT_PARAMS, float>> floatDictionary;
    std::optional<std::map<INT_PARAMS, int32_t>> intDictionary;
    std::optional<std::map<STRING_PARAMS, std::string>> stringDictionary;
    FTUE_STEP_NAME currentStep = FTUE_STEP_NAME::NoName;

    void Awake() override;
    void InitParameters();

    void SetBool(BOOL_PARAMS key, bool value);
    void SetInt(INT_PARAMS key, int32_t value);
    void SetString(STRING_PARAMS key, const std::string& value);
    void SetFloat(FLOAT_PARAMS key, float value);
    // Throw std::out_of_range for a key never written (or before InitParameters).
    bool GetBool(BOOL_PARAMS key) const;
    int32_t GetInt(INT_PARAMS key) const;
    const std::string& GetString(STRING_PARAMS key) const;
    float GetFloat(FLOAT_PARAMS key) const;

    void SetFtueStep(FTUE_STEP_NAME step);
    FTUE_STEP_NAME GetFtueStep() const { return currentStep; }
};

}  // namespace game
