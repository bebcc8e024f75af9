/*
 * Connects the ad services to the network in both directions. Requests go out through the
 * IAdMediation pointer; answers come back to AdsEventReceiver, whose onReport feeds the
 * initializer and the event adapters. Each listener picks out the reports meant for it, changes
 * its own state and raises the game's events. The initializer and the adapters each keep their own
 * RetryDelay, so a failing kind of ad does not lengthen the waits of the others.
 */
#include "services/mediation_ads.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/async/waits.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/di/container.h"
#include "engine/sdk/message_receiver.h"

namespace game {

namespace {

using engine::AdEventType;
using engine::AdKind;

// May give null when no network is bound, so the pointer is tested before each use.
engine::IAdMediation* ResolveMediation(engine::di::Container& container) {
    return container.TryResolve<engine::IAdMediation>();
}

engine::Ref<AdsEventReceiver> ResolveReceiver(engine::di::Container& container) {
    AdsEventReceiver* receiver = container.TryResolve<AdsEventReceiver>();
    return receiver ? engine::Ref<AdsEventReceiver>(receiver) : engine::Ref<AdsEventReceiver>();
}

// Waits `milliseconds` of real time, then runs `then`; ends with `owner`.
engine::Task<> AfterRealtime(engine::Behaviour& owner, int32_t milliseconds, std::function<void()> then) {
    (void)owner;
    co_await engine::DelayRealtime(milliseconds);
    then();
}

}  // namespace

void ShowOnNetwork(engine::IAdMediation* mediation, AdKind kind, const std::string& placement) {
    if (!mediation) {
        engine::Log::Warning("[ADS] No ad network to show an ad on.");
        return;
    }
    // The ad unit is looked up at the moment of showing, from the settings in force then.
    mediation->Show(kind, CurrentAdSettings().AdUnitId(kind), placement);
}

int32_t RetryDelay::Next() {
    // Returns the current delay and prepares the next: 2000, 4000, 8000, 16000, 32000, 64000, then
    // 64000 again. The cap also keeps the doubling far from overflowing, as the largest product is
    // 128000.
    const int32_t now = nextMs;
    nextMs = std::min(nextMs * 2, kLastMs);
    return now;
}

const engine::AdSettings& CurrentAdSettings() {
    // Static because a reference to it is returned and must outlive the call.
    static const engine::AdSettings defaults;
    engine::Ref<engine::AdSettingsAsset> asset = engine::Resources::Load<engine::AdSettingsAsset>("Ads/AdSettings");
    if (!asset) return defaults;
    return *asset;
}

// --- Receiver -----------------------------------------------------------------

void AdsEventReceiver::Awake() {
    auto* messages = gameObject().GetComponent<engine::MessageReceiver>();
    if (!messages) messages = &gameObject().AddComponent<engine::MessageReceiver>();
    engine::ListenForAdEvents(*messages, *this, [this](const engine::AdEvent& report) { onReport.Invoke(report); });
}

// --- Initializer ----------------------------------------------------------------

void MediationInitializer::Inject(engine::di::Container& container) {
    mediation = ResolveMediation(container);
    receiver = ResolveReceiver(container);
}

void MediationInitializer::Start() {
    // The task is not awaited, so Start returns at once and the wait runs on its own.
    InitializeAfter(1000);
}

// Serves both the first start and the retries. It enters through InitializeAds rather than calling
// InitializeCustom directly.
engine::Task<> MediationInitializer::InitializeAfter(int32_t milliseconds) {
    co_await engine::DelayRealtime(milliseconds);
    InitializeAds();
}

void MediationInitializer::OnDestroy() {
    // Removes the listener only if one was added and the receiver is still there; clearing the
    // flag makes a second call do nothing.
    if (listening && receiver) receiver->onReport.RemoveListener(reportListener);
    listening = false;
}

void MediationInitializer::SetPrivacyAnswer(bool hasUserConsent, bool isAgeRestrictedUser, bool doNotSell) {
    // Only these three flags count. The other fields keep their defaults and are not read when the
    // answer is applied.
    engine::AdSettings answer;
    answer.hasUserConsent = hasUserConsent;
    answer.isAgeRestrictedUser = isAgeRestrictedUser;
    answer.doNotSell = doNotSell;
    privacyAnswer = answer;
}

void MediationInitializer::InitializeCustom() {
    // One attempt at a time: while a report is awaited, further calls return here.
    if (initializing) return;
    if (!mediation) {
        Failed("no ad network");
        return;
    }
    // Retries pass through here again. Without the flag each would add another listener, and one
    // report would be handled several times.
    if (!listening && receiver) {
        reportListener = receiver->onReport.AddListener(
            [self = engine::Ref<MediationInitializer>(this)](const engine::AdEvent& report) {
                if (self) self->OnReport(report);
            });
        listening = true;
    }
    // The consent is what the settings say, or what the player answered;
    // nothing here assumes a consent nobody gave.
    engine::AdSettings settings = CurrentAdSettings();
    // Applied to a local copy, so the loaded settings asset keeps its own flags.
    if (privacyAnswer) {
        settings.hasUserConsent = privacyAnswer->hasUserConsent;
        settings.isAgeRestrictedUser = privacyAnswer->isAgeRestrictedUser;
        settings.doNotSell = privacyAnswer->doNotSell;
    }
    try {
        // Set before the call because the network may report from inside it. Set afterwards, the
        // flag would undo the clearing in OnReport and block later attempts.
        initializing = true;
        mediation->Initialize(settings);
    } catch (const std::exception& error) {
        // Cleared before the retry is planned, or that retry would be turned away at the top of
        // this method.
        initializing = false;
        Failed(error.what());
    }
}

void MediationInitializer::OnReport(const engine::AdEvent& report) {
    // Reports about single ads belong to the adapters, and a repeated report after a success
    // changes nothing.
    if (report.type != AdEventType::Initialized || initialized) return;
    initializing = false;
    if (!report.success) {
        Failed(report.message);
        return;
    }
    // Set before OnInitializeAds, so isInitialized already answers true while that call runs.
    initialized = true;
    retry.Reset();
    engine::Log::Info(std::string("[ADS] ") + kMediationName + " initialized successfully");
    OnInitializeAds(true);
}

void MediationInitializer::Failed(const std::string& why) {
    // Taken once and used for both the log and the wait. The third failure in a row gives 8000,
    // logged as 8 s; the delays are whole seconds, so the division loses nothing.
    const int32_t delay = retry.Next();
    engine::Log::Warning(std::string("[ADS] ") + kMediationName + " initialization failed: " + why +
                         "; trying again in " + std::to_string(delay / 1000) + " s");
    OnInitializeAds(false);
    InitializeAfter(delay);
}

// --- Event adapters -------------------------------------------------------------

void MediationAdapter::Connect(engine::di::Container& container) {
    mediation = ResolveMediation(container);
    receiver = ResolveReceiver(container);
}

void MediationAdapter::Begin(engine::Behaviour& self, AdKind adKind,
                             std::function<void(const engine::AdEvent&)> raise) {
    kind = adKind;
    // The listener is added once; a second Begin only asks for another load.
    if (!listening && receiver) {
        listener = receiver->onReport.AddListener(
            [this, life = engine::Ref<engine::Behaviour>(&self), raise](const engine::AdEvent& report) {
                // Every adapter hears all reports, so each keeps just those of its own kind.
                // Initialized is the initializer's business whatever kind the report carries.
                if (!life || report.type == AdEventType::Initialized || report.kind != kind) return;
                LogReport(report);
                // A load that worked ends the run of failures, so the next failure waits 2 s
                // again.
                if (report.type == AdEventType::Loaded) retry.Reset();
                raise(report);
                // Planned after raise, so the game hears of the failure before a new load is
                // scheduled. A failed opening plans no load here.
                if (report.type == AdEventType::LoadFailed) RetryLoad(*life);
            });
        listening = true;
    }
    // Comes after the listener is in place, so a report raised during the load call is heard too.
    Load();
}

void MediationAdapter::Disconnect() {
    if (listening && receiver) receiver->onReport.RemoveListener(listener);
    listening = false;
}

void MediationAdapter::Load() {
    if (mediation) mediation->Load(kind, CurrentAdSettings().AdUnitId(kind));
}

void MediationAdapter::RetryLoad(engine::Behaviour& self) {
    // Only the wait grows; the request stays the same. Each failed load arrives as a new report
    // and leads back here.
    AfterRealtime(self, retry.Next(), [this] { Load(); });
}

void MediationAdapter::LogReport(const engine::AdEvent& report) {
    const char* ad = report.kind == AdKind::AppOpen        ? "OnAppOpenAd"
                     : report.kind == AdKind::Interstitial ? "OnInterstitialAd"
                                                           : "OnRewardAd";
    const char* what = "";
    switch (report.type) {
        case AdEventType::Loaded: what = "LoadedEvent"; break;
        case AdEventType::LoadFailed: what = "LoadFailedEvent"; break;
        case AdEventType::Opened: what = "OpenedEvent"; break;
        case AdEventType::OpenFailed: what = "OpenFailedEvent"; break;
        case AdEventType::Closed: what = "ClosedEvent"; break;
        case AdEventType::Earned: what = "EarnedEvent"; break;
        // Leaves without a line, since the initializer logs its own outcome.
        case AdEventType::Initialized: return;
    }
    // The parts join without a space: "OnRewardAd" and "LoadedEvent" become
    // "OnRewardAdLoadedEvent".
    const std::string line = std::string(kMediationTag) + " " + ad + what + " event received";
    if (report.type == AdEventType::LoadFailed || report.type == AdEventType::OpenFailed)
        engine::Log::Warning(line + " with error: " + report.message);
    else
        engine::Log::Info(line);
}

void MediationAOACallbacks::Raise(const engine::AdEvent& report) {
    switch (report.type) {
        case AdEventType::Loaded: onLoadSuccess.Invoke(); break;
        case AdEventType::LoadFailed: onLoadFailed.Invoke(); break;
        case AdEventType::Opened: onOpened.Invoke(); break;
        case AdEventType::OpenFailed: onOpenFailed.Invoke(); break;
        case AdEventType::Closed: onClosed.Invoke(); break;
        // Earned ends here, as an app open ad has no event for a reward.
        default: break;
    }
}

void MediationIVCallbacks::Raise(const engine::AdEvent& report) {
    switch (report.type) {
        case AdEventType::Loaded: onLoaded.Invoke(); break;
        // Unlike the app open adapter, this one passes the network's error code on to the
        // listeners.
        case AdEventType::LoadFailed: onLoadFailed.Invoke(report.errorCode); break;
        case AdEventType::Opened: onOpened.Invoke(); break;
        // An interstitial that fails to open reports it as an error.
        case AdEventType::OpenFailed: onError.Invoke(report.errorCode); break;
        case AdEventType::Closed: onClosed.Invoke(); break;
        default: break;
    }
}

void MediationRVCallbacks::Raise(const engine::AdEvent& report) {
    switch (report.type) {
        case AdEventType::Loaded: onLoaded.Invoke(); break;
        case AdEventType::LoadFailed: onLoadFailed.Invoke(report.errorCode); break;
        case AdEventType::Opened: onOpened.Invoke(); break;
        case AdEventType::OpenFailed: onOpenFailed.Invoke(); break;
        case AdEventType::Closed: onClosed.Invoke(); break;
        // Separate from Closed: an ad closed without an Earned report raises only onClosed, so
        // closing alone says nothing about a reward.
        case AdEventType::Earned: onRewardReceived.Invoke(true); break;
        default: break;
    }
}

// --- Manager ----------------------------------------------------------------------

void MediationAdsManager::InjectServices(engine::di::Container& container) {
    adsInitializer = ResolveAdService<IAdsInitializer>(container);
    mediation = ResolveMediation(container);
}

bool MediationAdsManager::Loaded(AdKind kind) const {
    // The checks run left to right, so the network is not asked before initialization has
    // succeeded, and a null network counts as not loaded.
    return Initialized() && mediation && mediation->IsLoaded(kind, CurrentAdSettings().AdUnitId(kind));
}

void MediationAdsManager::LoadKind(AdKind kind) {
    // A request made before initialization is dropped, not kept for later.
    if (mediation && Initialized()) mediation->Load(kind, CurrentAdSettings().AdUnitId(kind));
}

}  // namespace game
