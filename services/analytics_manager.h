#pragma once
// The analytics reporter: one method per event, each reading its values
// from PersistentDataObject and sending one named event. A failure (no
// store, a key never set, a refused name) drops that event and nothing else.

#include <string>

#include "engine/core/component.h"
#include "engine/sdk/analytics.h"

namespace game {

class AnalyticsManager : public engine::Behaviour {
public:
    static inline engine::Ref<AnalyticsManager> instance;

    void Awake() override;

    void FtueStepEvent();
    void AdOption();
    void UnlockStation();
    void UIInteract();

    void RecordEvent(const std::string& name, engine::AnalyticsParameters paramsList);

private:
    // Sends `name` with the default parameters followed by `own`, or drops it.
    void Send(const std::string& name, engine::AnalyticsParameters own);
};

}  // namespace game
