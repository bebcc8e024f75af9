#pragma once
// The ad classes over the mediation network (engine::IAdMediation, bound in
// the project-wide container): the object that hears the network's reports,
// the initializer (consent from the ad settings asset or the player's
// privacy answer, start, retries), one event adapter per kind of ad (turns
// the reports into the framework's events, loads the first ad and retries
// failed loads), one displayer per kind and the ad manager.
//
// Failed initialisations and failed loads are retried after a growing real
// time: 2, 4, 8 ... 64 s. Settings that cannot work count as a failed
// initialisation.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/di/container.h"
#include "engine/event/ui_event.h"
#include "engine/sdk/ads.h"
#include "services/ads_bases.h"

namespace game {

// The short tag of the network's log lines.
inline constexpr const char* kMediationName = "Mediation";
inline constexpr const char* kMediationTag = "[Frostworks Mediation]";

// The retry delays of a failed initialisation or load, in real milliseconds.
class RetryDelay {
public:
    static constexpr int32_t kFirstMs = 2000;
    static constexpr int32_t kLastMs = 64000;
    // The delay to wait now; each call doubles the next, up to kLastMs.
    int32_t Next();
    void Reset() { nextMs = kFirstMs; }

private:
    int32_t nextMs = kFirstMs;
};

// The ad settings from "Ads/AdSettings"; the cautious defaults without the asset.
const engine::AdSettings& CurrentAdSettings();

// On the object the network reports to (AdSettings.receiverObjectName), kept
// across scene loads: decodes each report and raises onReport.
class AdsEventReceiver : public engine::Behaviour {
public:
    void Awake() override;

    engine::UIEvent<const engine::AdEvent&> onReport;
};

class MediationInitializer : public AdsInitializerBase {
public:
    void Inject(engine::di::Container& container) override;
    // The first frame waits 1 s of real time, then initialises.
    void Start() override;
    void OnDestroy() override;

    void InitializeCustom() override;
    // The player's answer in the privacy dialog; it replaces the settings'
    // flags from the next initialisation on.
    void SetPrivacyAnswer(bool hasUserConsent, bool isAgeRestrictedUser, bool doNotSell);

protected:
    bool isInitialized() const override { return initialized; }
    void setInitialized(bool value) override { initialized = value; }

private:
    engine::Task<> InitializeAfter(int32_t milliseconds);
    void OnReport(const engine::AdEvent& report);
    void Failed(const std::string& why);

    bool initialized = false;
    bool initializing = false;
    engine::IAdMediation* mediation = nullptr;
    engine::Ref<AdsEventReceiver> receiver;
    engine::UIEvent<const engine::AdEvent&>::ListenerId reportListener = 0;
    bool listening = false;
    std::optional<engine::AdSettings> privacyAnswer;
    RetryDelay retry;
};

// What the three event adapters share: hearing their kind's reports and
// loading, with retries.
class MediationAdapter {
protected:
    void Connect(engine::di::Container& container);
    // Hears the reports of `kind` (once): each is logged, then `raise`
    // raises its event; a failed load is tried again after the next retry
    // delay, which a successful one resets. Then loads an ad.
    void Begin(engine::Behaviour& self, engine::AdKind kind, std::function<void(const engine::AdEvent&)> raise);
    void Disconnect();
    // The report's line after the network's tag ("OnRewardAdLoadedEvent event received").
    static void LogReport(const engine::AdEvent& report);
    void RetryLoad(engine::Behaviour& self);
    void Load();

    engine::IAdMediation* mediation = nullptr;
    engine::AdKind kind = engine::AdKind::Rewarded;

private:
    engine::Ref<AdsEventReceiver> receiver;
    engine::UIEvent<const engine::AdEvent&>::ListenerId listener = 0;
    bool listening = false;
    RetryDelay retry;
};

// An event adapter of one kind of ad: hears its reports once the initializer
// succeeded, loads, and raises its events through Raise.
template <class Base, engine::AdKind Kind>
class MediationCallbacks : public Base, private MediationAdapter {
public:
    void InitializeCallbacks() override {
        Begin(*this, Kind, [this](const engine::AdEvent& report) { Raise(report); });
    }
    void OnDestroy() override {
        Disconnect();
        Base::OnDestroy();
    }

protected:
    void InjectServices(engine::di::Container& container) override { Connect(container); }
    virtual void Raise(const engine::AdEvent& report) = 0;
};

class MediationAOACallbacks : public MediationCallbacks<AdsAOACallbacksBase, engine::AdKind::AppOpen> {
public:
    engine::UIEvent<>& OnAOALoadSuccessEvent() override { return onLoadSuccess; }
    engine::UIEvent<>& OnAOALoadFailedEvent() override { return onLoadFailed; }
    engine::UIEvent<>& OnAOAOpenedEvent() override { return onOpened; }
    engine::UIEvent<>& OnAOAOpenFailedEvent() override { return onOpenFailed; }
    engine::UIEvent<>& OnAOAClosedEvent() override { return onClosed; }

private:
    void Raise(const engine::AdEvent& report) override;
    engine::UIEvent<> onLoadSuccess, onLoadFailed, onOpened, onOpenFailed, onClosed;
};

class MediationIVCallbacks : public MediationCallbacks<AdsIVCallbacksBase, engine::AdKind::Interstitial> {
public:
    engine::UIEvent<>& OnIVLoadedEvent() override { return onLoaded; }
    engine::UIEvent<int32_t>& OnIVLoadFailedEvent() override { return onLoadFailed; }
    engine::UIEvent<>& OnIVOpenedEvent() override { return onOpened; }
    engine::UIEvent<>& OnIVStartedEvent() override { return onStarted; }
    engine::UIEvent<>& OnIVClosedEvent() override { return onClosed; }
    engine::UIEvent<int32_t>& OnIVErrorEvent() override { return onError; }
    engine::UIEvent<const std::string&, const std::string&>& OnIVShowAttemptEvent() override { return onShowAttempt; }

private:
    void Raise(const engine::AdEvent& report) override;
    engine::UIEvent<> onLoaded, onOpened, onStarted, onClosed;
    engine::UIEvent<int32_t> onLoadFailed, onError;
    engine::UIEvent<const std::string&, const std::string&> onShowAttempt;
};

class MediationRVCallbacks : public MediationCallbacks<AdsRVCallbacksBase, engine::AdKind::Rewarded> {
public:
    engine::UIEvent<>& OnRVLoadedEvent() override { return onLoaded; }
    engine::UIEvent<int32_t>& OnRVLoadFailedEvent() override { return onLoadFailed; }
    engine::UIEvent<>& OnRVOpenedEvent() override { return onOpened; }
    engine::UIEvent<>& OnRVOpenFailedEvent() override { return onOpenFailed; }
    engine::UIEvent<>& OnRVClosedEvent() override { return onClosed; }
    engine::UIEvent<int32_t>& OnRVErrorEvent() override { return onError; }
    engine::UIEvent<bool>& OnRVRewardReceivedEvent() override { return onRewardReceived; }
    engine::UIEvent<const std::string&>& OnRVShowAttemptEvent() override { return onShowAttempt; }
    engine::UIEvent<bool>& OnRVAvailableEvent() override { return onAvailable; }

private:
    void Raise(const engine::AdEvent& report) override;
    engine::UIEvent<> onLoaded, onOpened, onOpenFailed, onClosed;
    engine::UIEvent<int32_t> onLoadFailed, onError;
    engine::UIEvent<bool> onRewardReceived, onAvailable;
    engine::UIEvent<const std::string&> onShowAttempt;
};

// Asks the network to show `kind` for `placement` on the settings' ad unit.
void ShowOnNetwork(engine::IAdMediation* mediation, engine::AdKind kind, const std::string& placement);

// A displayer that shows through the network; the kind's ad unit comes from the settings.
template <class Base, engine::AdKind Kind>
class MediationDisplayer : public Base {
protected:
    void InjectServices(engine::di::Container& container) override {
        Base::InjectServices(container);
        mediation = container.TryResolve<engine::IAdMediation>();
    }
    void DisplayAdSDKCall(const std::string& _placementName) override {
        ShowOnNetwork(mediation, Kind, _placementName);
    }

private:
    engine::IAdMediation* mediation = nullptr;
};

class MediationAOADisplayer : public MediationDisplayer<AdsAOADisplayer, engine::AdKind::AppOpen> {};
class MediationIVDisplayer : public MediationDisplayer<AdsIVDisplayer, engine::AdKind::Interstitial> {};
class MediationRVDisplayer : public MediationDisplayer<AdsRVDisplayer, engine::AdKind::Rewarded> {};

class MediationAdsManager : public AdsManagerBase {
public:
    AdService<IAdsInitializer> adsInitializer;

    bool IsAOALoaded() const override { return Loaded(engine::AdKind::AppOpen); }
    bool IsIVLoaded() const override { return Loaded(engine::AdKind::Interstitial); }
    bool IsRVLoaded() const override { return Loaded(engine::AdKind::Rewarded); }
    bool Initialized() const override { return adsInitializer && adsInitializer->Initialized(); }

protected:
    void InjectServices(engine::di::Container& container) override;
    void OnLoadIV() override { LoadKind(engine::AdKind::Interstitial); }
    void OnLoadRV() override { LoadKind(engine::AdKind::Rewarded); }

private:
    bool Loaded(engine::AdKind kind) const;
    void LoadKind(engine::AdKind kind);

    engine::IAdMediation* mediation = nullptr;
};

}  // namespace game
