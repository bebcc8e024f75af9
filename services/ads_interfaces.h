#pragma once
// The ad framework's services besides the displayers: the ad state the game
// reads, the initializer and the per-kind event sets that the mediation
// adapters raise. Game code resolves them from the project-wide container
// and never sees a concrete class.

#include <cstdint>
#include <string>

#include "engine/event/ui_event.h"
#include "services/i_ads_rv_displayer.h"

namespace game {

class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    virtual int32_t DisplayedIVAmount() const = 0;
    virtual int32_t DisplayedRVAmount() const = 0;
    virtual int32_t DisplayedAOAAmount() const = 0;
    // Whole seconds of game time: the larger of the times since the last
    // interstitial and since the last rewarded ad.
    virtual int32_t ElapsedTimeWithoutDisplayingAds() const = 0;
    virtual bool Initialized() const = 0;
    virtual bool IsAOALoaded() const = 0;
    virtual bool IsIVLoaded() const = 0;
    virtual bool IsRVLoaded() const = 0;
};

class IAdsInitializer {
public:
    virtual ~IAdsInitializer() = default;
    virtual bool Initialized() const = 0;
    virtual engine::UIEvent<>& OnInitializeSuccessEvent() = 0;
    virtual engine::UIEvent<>& OnInitializeFailedEvent() = 0;
    virtual void InitializeAds() = 0;
    virtual void InitializeCustom() = 0;
    virtual void OnInitializeAds(bool success) = 0;
};

class IAdsCallbacks {
public:
    virtual ~IAdsCallbacks() = default;
    virtual void InitializeCallbacks() = 0;
};

class IAdsAOACallbacks {
public:
    virtual ~IAdsAOACallbacks() = default;
    virtual engine::UIEvent<>& OnAOALoadSuccessEvent() = 0;
    virtual engine::UIEvent<>& OnAOALoadFailedEvent() = 0;
    virtual engine::UIEvent<>& OnAOAOpenedEvent() = 0;
    virtual engine::UIEvent<>& OnAOAOpenFailedEvent() = 0;
    virtual engine::UIEvent<>& OnAOAClosedEvent() = 0;
};

class IAdsIVCallbacks {
public:
    virtual ~IAdsIVCallbacks() = default;
    virtual engine::UIEvent<>& OnIVLoadedEvent() = 0;
    virtual engine::UIEvent<int32_t>& OnIVLoadFailedEvent() = 0;
    virtual engine::UIEvent<>& OnIVOpenedEvent() = 0;
    virtual engine::UIEvent<>& OnIVStartedEvent() = 0;
    virtual engine::UIEvent<>& OnIVClosedEvent() = 0;
    virtual engine::UIEvent<int32_t>& OnIVErrorEvent() = 0;
    virtual engine::UIEvent<const std::string&, const std::string&>& OnIVShowAttemptEvent() = 0;
};

class IAdsRVCallbacks {
public:
    virtual ~IAdsRVCallbacks() = default;
    virtual engine::UIEvent<>& OnRVLoadedEvent() = 0;
    virtual engine::UIEvent<int32_t>& OnRVLoadFailedEvent() = 0;
    virtual engine::UIEvent<>& OnRVOpenedEvent() = 0;
    virtual engine::UIEvent<>& OnRVOpenFailedEvent() = 0;
    virtual engine::UIEvent<>& OnRVClosedEvent() = 0;
    virtual engine::UIEvent<int32_t>& OnRVErrorEvent() = 0;
    virtual engine::UIEvent<bool>& OnRVRewardReceivedEvent() = 0;
    virtual engine::UIEvent<const std::string&>& OnRVShowAttemptEvent() = 0;
    virtual engine::UIEvent<bool>& OnRVAvailableEvent() = 0;
};

}  // namespace game
