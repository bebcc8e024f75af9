#pragma once
// The ad framework's SDK-neutral half: the initialised flag and its events,
// the per-kind event sets, the displayers with their show-and-wait protocol
// and the interstitial pacing, and the ad manager that counts shown ads and
// asks for a new one after one was used. The mediation classes derive from
// these and only talk to the network. Every class is a component on an ad
// object made when the project-wide container is built; its services are
// injected before it wakes.
//
// The waits are real time. A rewarded show is one at a time: a request
// while one is pending completes false at once. A rewarded wait ends when
// both the close and the reward have arrived, 1 s of real time after the
// close without a reward, at an open failure, or after showTimeLimit
// seconds without an outcome; an app-open wait ends at its close, at an
// open failure or after the same limit.

#include <cstdint>
#include <string>

#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/di/injectable.h"
#include "engine/event/ui_event.h"
#include "services/ads_interfaces.h"

namespace engine::di {
class Container;
}

namespace game {

// A service of another ad object: its interface while its component lives
// (a service that is no component, such as a test's double, lives as long
// as the container that holds it).
template <class I>
class AdService {
public:
    AdService() = default;
    explicit AdService(I* service)
        : service(service), component(dynamic_cast<engine::Component*>(service) != nullptr),
          life(dynamic_cast<engine::Component*>(service)) {}
    I* get() const { return !component || life ? service : nullptr; }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    I* service = nullptr;
    bool component = false;
    engine::Ref<engine::Component> life;
};

// The container's instance of I, or empty.
template <class I>
AdService<I> ResolveAdService(engine::di::Container& container);

// The real time of the engine, in seconds since it started.
double AdsRealNow();

class AdsCallbacksBase : public engine::Behaviour, public virtual IAdsCallbacks, public engine::di::Injectable {
public:
    AdService<IAdsInitializer> adsInitializer;

    void Inject(engine::di::Container& container) override;
    // Subscribes InitializeCallbacks to the initializer's success.
    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void InjectServices(engine::di::Container&) {}

private:
    engine::UIEvent<>::ListenerId successListener = 0;
};

class AdsAOACallbacksBase : public AdsCallbacksBase, public IAdsAOACallbacks {};
class AdsIVCallbacksBase : public AdsCallbacksBase, public IAdsIVCallbacks {};
class AdsRVCallbacksBase : public AdsCallbacksBase, public IAdsRVCallbacks {};

class AdsDisplayerBase : public engine::Behaviour, public virtual IAdsDisplayer, public engine::di::Injectable {
public:
    // Real seconds after which a show that never reported ends false.
    float showTimeLimit = 120.0f;

    const std::string& LastDisplayedPlacement() const override { return lastDisplayedPlacement; }
    engine::UIEvent<const std::string&>& OnDisplayAdEvent() override { return onDisplayAd; }
    engine::UIEvent<const std::string&, const std::string&>& OnDisplayAdAttemptEvent() override {
        return onDisplayAdAttempt;
    }
    // Stores the placement and raises OnDisplayAdEvent, on which the manager counts.
    void BeforeDisplayAd(const std::string& _placementName) final;

    void Inject(engine::di::Container& container) override;

protected:
    // Asks the network to show this displayer's kind of ad.
    virtual void DisplayAdSDKCall(const std::string& _placementName) = 0;
    virtual void InjectServices(engine::di::Container&) {}
    // Logs the refusal and raises OnDisplayAdAttemptEvent.
    void DisplayAdAttempt(const std::string& _attemptedPlacement, const std::string& _reason);

    AdService<IAdsManager> adsManager;
    std::string lastDisplayedPlacement;

private:
    engine::UIEvent<const std::string&> onDisplayAd;
    engine::UIEvent<const std::string&, const std::string&> onDisplayAdAttempt;
};

class AdsAOADisplayer : public AdsDisplayerBase, public IAdsAOADisplayer {
public:
    AdService<IAdsAOACallbacks> aoaCallbacks;

    bool CanDisplayAd(const std::string& _placementName) override;
    // Counts the display, then shows and waits; the caller checks IsAOALoaded first.
    engine::Task<bool> DisplayAd(std::string _placementName) override;
    // True at the ad's close, false when it fails to open or never reports.
    engine::Task<bool> DisplayAndWait(std::string _placementName);

protected:
    void InjectServices(engine::di::Container& container) override;
};

class AdsIVDisplayer : public AdsDisplayerBase, public IAdsIVDisplayer {
public:
    // Seconds without an ad before an interstitial may show again.
    int32_t relaxTime = 30;

    bool CanDisplayAd(const std::string& _placementName) override;
    // Without an interstitial loaded: false, and no display counted.
    // Otherwise counts it, asks for it and completes true at once.
    engine::Task<bool> DisplayAd(std::string _placementName) override;
};

class AdsRVDisplayer : public AdsDisplayerBase, public IAdsRVDisplayer {
public:
    // Real seconds after the close within which a late reward still counts.
    float rewardAfterCloseSeconds = 1.0f;
    AdService<IAdsRVCallbacks> rvCallbacks;

    bool CanDisplayAd(const std::string& _placementName) override;
    engine::Task<bool> DisplayAd(std::string _placementName) override;
    engine::Task<bool> DisplayAndWait(std::string _placementName) final;
    bool showPending() const { return pending; }

protected:
    void InjectServices(engine::di::Container& container) override;

private:
    bool pending = false;
};

class AdsInitializerBase : public engine::Behaviour, public virtual IAdsInitializer, public engine::di::Injectable {
public:
    bool Initialized() const final { return isInitialized(); }
    engine::UIEvent<>& OnInitializeSuccessEvent() override { return onSuccess; }
    engine::UIEvent<>& OnInitializeFailedEvent() override { return onFailed; }
    // Starts initialisation unless it is done.
    void InitializeAds() final;
    void OnInitializeAds(bool success) override;

protected:
    virtual bool isInitialized() const = 0;
    virtual void setInitialized(bool value) = 0;

private:
    engine::UIEvent<> onSuccess;
    engine::UIEvent<> onFailed;
};

class AdsManagerBase : public engine::Behaviour, public virtual IAdsManager, public engine::di::Injectable {
public:
    AdService<IAdsIVCallbacks> interstitialCallbacks;
    AdService<IAdsRVCallbacks> rewardedCallbacks;
    AdService<IAdsAOADisplayer> adsAOADisplayer;
    AdService<IAdsIVDisplayer> adsIVDisplayer;
    AdService<IAdsRVDisplayer> adsRVDisplayer;

    int32_t DisplayedIVAmount() const final { return displayedIVAmount; }
    int32_t DisplayedRVAmount() const final { return displayedRVAmount; }
    int32_t DisplayedAOAAmount() const final { return displayedAOAAmount; }
    int32_t ElapsedTimeWithoutDisplayingAds() const final;

    void Inject(engine::di::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

    // Game time in whole seconds, halves to the even second.
    static int32_t GameSecondsNow();

protected:
    virtual void InjectServices(engine::di::Container&) {}
    virtual void OnLoadIV() = 0;
    virtual void OnLoadRV() = 0;

    int32_t displayedIVAmount = 0;
    int32_t displayedRVAmount = 0;
    int32_t displayedAOAAmount = 0;
    int32_t lastTimeRVDisplayedInSeconds = 0;
    int32_t lastTimeIVDisplayedInSeconds = 0;

private:
    // What Awake added, to take away again.
    struct Listeners {
        engine::UIEvent<>::ListenerId ivClosed = 0, rvClosed = 0, rvOpenFailed = 0;
        engine::UIEvent<int32_t>::ListenerId ivError = 0, rvError = 0;
        engine::UIEvent<const std::string&>::ListenerId aoaShown = 0, ivShown = 0, rvShown = 0;
    } listeners;
};

}  // namespace game
