#pragma once
// The analytics reporter: one method per event, each reading its values
// from PersistentDataObject and sending one named event after the default
// parameters ("station_max", "percentage_unlocked"). A failure (no store, a
// key never set, a refused name) drops that event and nothing else.

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/sdk/analytics.h"
#include "services/persistent_data_object.h"

namespace game {

class AnalyticsManager : public engine::Behaviour {
public:
    static inline engine::Ref<AnalyticsManager> instance;

    void Awake() override;

    bool GetBool(BOOL_PARAMS key) const;
    int32_t GetInt(INT_PARAMS key) const;
    const std::string& GetString(STRING_PARAMS key) const;
    float GetFloat(FLOAT_PARAMS key) const;

    void FirstOpen();
    void TutorialBegin();
    // Reports every landmark after the highest one reported so far, up to the
    // store's step_number, once each and in order.
    void FtueStepEvent();
    void TutorialComplete();
    void AdOption();
    void AdRequest();
    void AdView(int32_t state);
    void BuyShop();
    void UnlockStation();
    void UIInteract();
    void RateUs();
    void Feedback();

    void RecordEvent(const std::string& name, engine::AnalyticsParameters paramsList);

    // The default parameters every event begins with.
    static engine::AnalyticsParameters DefaultParameters();

private:
    // Sends `name` with the default parameters followed by the store's text
    // of each of `keys`, or drops it.
    void SendStrings(const std::string& name, std::initializer_list<STRING_PARAMS> keys);
    void Send(const std::string& name, engine::AnalyticsParameters own);
};

}  // namespace game
