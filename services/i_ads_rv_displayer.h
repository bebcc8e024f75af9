#pragma once
// The ad displayers as the game sees them: show an ad of one kind for a
// placement and answer, when its outcome is known, with true or false. A
// rewarded caller grants its reward only on true. Resolved from the
// project-wide container (IAdsRVDisplayer at the press of an offer).

#include <string>

#include "engine/async/task.h"
#include "engine/event/ui_event.h"

namespace game {

class IAdsDisplayer {
public:
    virtual ~IAdsDisplayer() = default;
    virtual const std::string& LastDisplayedPlacement() const = 0;
    // Raised with the placement when a display is requested.
    virtual engine::UIEvent<const std::string&>& OnDisplayAdEvent() = 0;
    // Raised with the placement and the reason of a refused display.
    virtual engine::UIEvent<const std::string&, const std::string&>& OnDisplayAdAttemptEvent() = 0;
    virtual engine::Task<bool> DisplayAd(std::string _placementName) = 0;
    virtual void BeforeDisplayAd(const std::string& _placementName) = 0;
    virtual bool CanDisplayAd(const std::string& _placementName) = 0;
};

class IAdsAOADisplayer : public virtual IAdsDisplayer {};
class IAdsIVDisplayer : public virtual IAdsDisplayer {};

class IAdsRVDisplayer : public virtual IAdsDisplayer {
public:
    virtual engine::Task<bool> DisplayAndWait(std::string _placementName) = 0;
};

}  // namespace game
