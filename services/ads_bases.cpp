/*
 * Connects ad services through events and turns a network's callbacks into awaitable results. A
 * displayer first raises its display event, on which the manager counts, and then makes the SDK
 * call; app-open and rewarded shows go on to wait on a ShowWait record that their listeners fill
 * in. The manager also listens for closes and errors to load the next interstitial or rewarded ad.
 * Services are resolved in Inject, and Awake subscribes to them, so Inject has to run first;
 * OnDestroy undoes what Awake added.
 */
#include "services/ads_bases.h"

#include <algorithm>
#include <memory>

#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/di/container.h"
#include "engine/math.h"

namespace game {

template <class I>
AdService<I> ResolveAdService(engine::di::Container& container) {
    return AdService<I>(container.TryResolve<I>());
}

// The template's body is visible only in this source file, so each interface resolved elsewhere
// needs its instantiation here; without one, the use compiles but does not link.
template AdService<IAdsManager> ResolveAdService(engine::di::Container&);
template AdService<IAdsInitializer> ResolveAdService(engine::di::Container&);
template AdService<IAdsAOACallbacks> ResolveAdService(engine::di::Container&);
template AdService<IAdsIVCallbacks> ResolveAdService(engine::di::Container&);
template AdService<IAdsRVCallbacks> ResolveAdService(engine::di::Container&);
template AdService<IAdsAOADisplayer> ResolveAdService(engine::di::Container&);
template AdService<IAdsIVDisplayer> ResolveAdService(engine::di::Container&);
template AdService<IAdsRVDisplayer> ResolveAdService(engine::di::Container&);

double AdsRealNow() { return engine::Engine::Current().time().realtime; }

namespace {

// What one wait has heard, shared with the handlers it attached.
struct ShowWait {
    // The first outcome wins: once done is set, later calls to Finish change nothing. The fields
    // closed, rewarded and closedAt serve rewarded shows only, and closedAt means something only
    // once closed is true.
    bool done = false;
    bool result = false;
    bool closed = false;
    bool rewarded = false;
    double closedAt = 0.0;

    void Finish(bool value) {
        if (done) return;
        done = true;
        result = value;
    }
};

// Waits until `wait` is done or `limit` real seconds have passed (false).
engine::Task<bool> AwaitShow(std::shared_ptr<ShowWait> wait, float limit, std::function<void(ShowWait&)> poll) {
    const double start = AdsRealNow();
    // The awaited objects here are named rather than temporaries of the
    // co_await: g++ 12 destroys such a temporary twice when it owns memory.
    std::function<bool()> finished = [wait, start, limit, poll] {
        // The poll runs before the limit is tested, so an outcome it settles in this same check is
        // kept rather than replaced by the timeout's false.
        if (poll) poll(*wait);
        if (!wait->done && AdsRealNow() - start >= limit) {
            engine::Log::Warning("[ADS] The ad reported no outcome in time; the wait ends without one.");
            wait->Finish(false);
        }
        return wait->done;
    };
    engine::WaitUntil until(std::move(finished));
    co_await until;
    co_return wait->result;
}

}  // namespace

// --- Callbacks ----------------------------------------------------------------

void AdsCallbacksBase::Inject(engine::di::Container& container) {
    adsInitializer = ResolveAdService<IAdsInitializer>(container);
    InjectServices(container);
}

void AdsCallbacksBase::Awake() {
    if (!adsInitializer) return;
    // The handler holds a checked reference rather than a bare pointer, so a success raised after
    // this component is gone does nothing.
    successListener = adsInitializer->OnInitializeSuccessEvent().AddListener(
        [self = engine::Ref<AdsCallbacksBase>(this)] {
            if (self) self->InitializeCallbacks();
        });
}

void AdsCallbacksBase::OnDestroy() {
    if (adsInitializer) adsInitializer->OnInitializeSuccessEvent().RemoveListener(successListener);
}

// --- Displayers ---------------------------------------------------------------

void AdsDisplayerBase::Inject(engine::di::Container& container) {
    adsManager = ResolveAdService<IAdsManager>(container);
    InjectServices(container);
}

void AdsDisplayerBase::BeforeDisplayAd(const std::string& _placementName) {
    // The placement is stored before the event is raised, so a listener that reads
    // LastDisplayedPlacement already sees the new one.
    lastDisplayedPlacement = _placementName;
    onDisplayAd.Invoke(_placementName);
}

void AdsDisplayerBase::DisplayAdAttempt(const std::string& _attemptedPlacement, const std::string& _reason) {
    engine::Log::Info("DisplayAdAttemp: PlacementName = " + _attemptedPlacement + ", Reason = " + _reason);
    onDisplayAdAttempt.Invoke(_attemptedPlacement, _reason);
}

void AdsAOADisplayer::InjectServices(engine::di::Container& container) {
    aoaCallbacks = ResolveAdService<IAdsAOACallbacks>(container);
}

bool AdsAOADisplayer::CanDisplayAd(const std::string&) {
    return adsManager && adsManager->Initialized() && adsManager->IsAOALoaded();
}

engine::Task<bool> AdsAOADisplayer::DisplayAd(std::string _placementName) {
    // Counting happens before the network is asked, so a show that later fails to open has still
    // been counted.
    BeforeDisplayAd(_placementName);
    engine::Task<bool> show = DisplayAndWait(LastDisplayedPlacement());
    co_return co_await show;
}

engine::Task<bool> AdsAOADisplayer::DisplayAndWait(std::string _placementName) {
    // The record is shared because both the listeners and the wait use it; a handler that still
    // holds it keeps it alive.
    auto wait = std::make_shared<ShowWait>();
    engine::UIEvent<>::ListenerId closed = 0, failed = 0;
    // Listeners go on before the SDK call, so a report raised during that call is not lost: it
    // marks the record done, and the wait finds that at its check. Without callbacks nothing can
    // report, and the show ends false at the time limit.
    if (aoaCallbacks) {
        closed = aoaCallbacks->OnAOAClosedEvent().AddListener([wait] {
            // Finish would ignore a late close anyway; this test also keeps it out of the log.
            if (wait->done) return;
            engine::Log::Info("[ADS] AOA Closed Event received!");
            wait->Finish(true);
        });
        failed = aoaCallbacks->OnAOAOpenFailedEvent().AddListener([wait] { wait->Finish(false); });
    }
    DisplayAdSDKCall(_placementName);
    engine::Task<bool> outcome = AwaitShow(wait, showTimeLimit, {});
    const bool result = co_await outcome;
    // Tested again because the callbacks component may have been destroyed during the wait.
    if (aoaCallbacks) {
        aoaCallbacks->OnAOAClosedEvent().RemoveListener(closed);
        aoaCallbacks->OnAOAOpenFailedEvent().RemoveListener(failed);
    }
    co_return result;
}

bool AdsIVDisplayer::CanDisplayAd(const std::string& _placementName) {
    // A missing or uninitialised manager refuses without a report; only the refusals further down
    // raise the attempt event.
    if (!adsManager || !adsManager->Initialized()) return false;
    if (!adsManager->IsIVLoaded()) {
        DisplayAdAttempt(_placementName, "NotCached");
        return false;
    }
    if (adsManager->ElapsedTimeWithoutDisplayingAds() > relaxTime) return true;
    if (adsManager->DisplayedIVAmount() == 0 && adsManager->DisplayedRVAmount() == 0) return true;
    DisplayAdAttempt(_placementName, "TooSoon");
    return false;
}

engine::Task<bool> AdsIVDisplayer::DisplayAd(std::string _placementName) {
    // Without an ad there is nothing to show, and nothing to count.
    if (!adsManager || !adsManager->IsIVLoaded()) co_return false;
    BeforeDisplayAd(_placementName);
    DisplayAdSDKCall(LastDisplayedPlacement());
    co_return true;
}

void AdsRVDisplayer::InjectServices(engine::di::Container& container) {
    rvCallbacks = ResolveAdService<IAdsRVCallbacks>(container);
}

bool AdsRVDisplayer::CanDisplayAd(const std::string& _placementName) {
    if (!adsManager || !adsManager->Initialized()) return false;
    if (adsManager->IsRVLoaded()) return true;
    DisplayAdAttempt(_placementName, "NotCached");
    return false;
}

engine::Task<bool> AdsRVDisplayer::DisplayAd(std::string _placementName) {
    // One show at a time: a second wait would take the first one's reports.
    if (pending) co_return false;
    if (!CanDisplayAd(_placementName)) co_return false;
    // Set before the display event goes out, so a listener that asks for another rewarded ad from
    // inside it is turned away.
    pending = true;
    BeforeDisplayAd(_placementName);
    bool result = false;
    try {
        engine::Task<bool> show = DisplayAndWait(LastDisplayedPlacement());
        result = co_await show;
    } catch (...) {
        // The flag has to be cleared on a throw as well, or each later request would be refused as
        // if this show were still running.
        pending = false;
        throw;
    }
    pending = false;
    co_return result;
}

engine::Task<bool> AdsRVDisplayer::DisplayAndWait(std::string _placementName) {
    auto wait = std::make_shared<ShowWait>();
    engine::UIEvent<bool>::ListenerId reward = 0;
    engine::UIEvent<>::ListenerId closed = 0, failed = 0;
    if (rvCallbacks) {
        // Reward and close may come in either order. A reward before the close is only noted, and
        // the close then finishes with true; a reward after the close finishes at once. A report
        // of no reward ends the wait with false without waiting for the close.
        reward = rvCallbacks->OnRVRewardReceivedEvent().AddListener([wait](bool earned) {
            if (wait->done) return;
            engine::Log::Info("[ADS] RV Reward Received!");
            wait->rewarded = earned;
            if (wait->closed || !earned) wait->Finish(earned);
        });
        closed = rvCallbacks->OnRVClosedEvent().AddListener([wait] {
            // A repeated close is ignored, so it cannot move closedAt and stretch the grace
            // period.
            if (wait->done || wait->closed) return;
            wait->closed = true;
            wait->closedAt = AdsRealNow();
            if (wait->rewarded) wait->Finish(true);
        });
        failed = rvCallbacks->OnRVOpenFailedEvent().AddListener([wait] { wait->Finish(false); });
    }
    DisplayAdSDKCall(_placementName);
    // A reward the network reports just after the close still counts.
    const float grace = rewardAfterCloseSeconds;
    engine::Task<bool> outcome = AwaitShow(wait, showTimeLimit, [grace](ShowWait& w) {
        // For a close at 10.0 s with a grace of 1 s, a reward at 10.6 s gives true; with none, the
        // first check at or after 11.0 s ends the wait. The result is then false, because a close
        // together with a reward has already finished it.
        if (!w.done && w.closed && AdsRealNow() - w.closedAt >= grace) w.Finish(w.rewarded);
    });
    const bool result = co_await outcome;
    if (rvCallbacks) {
        rvCallbacks->OnRVRewardReceivedEvent().RemoveListener(reward);
        rvCallbacks->OnRVClosedEvent().RemoveListener(closed);
        rvCallbacks->OnRVOpenFailedEvent().RemoveListener(failed);
    }
    co_return result;
}

// --- Initializer ----------------------------------------------------------------

void AdsInitializerBase::InitializeAds() {
    // Asking again after success does nothing, and no event is raised for it.
    if (!isInitialized()) InitializeCustom();
}

void AdsInitializerBase::OnInitializeAds(bool success) {
    // Only raises the matching event; the initialised flag is not touched here and stays with the
    // derived class.
    if (success)
        onSuccess.Invoke();
    else
        onFailed.Invoke();
}

// --- Manager ------------------------------------------------------------------

int32_t AdsManagerBase::GameSecondsNow() {
    // Rounding to even turns 2.5 s into 2 and 3.5 s into 4.
    return static_cast<int32_t>(engine::RoundToEven(engine::Time::timeAsDouble()));
}

int32_t AdsManagerBase::ElapsedTimeWithoutDisplayingAds() const {
    const int32_t now = GameSecondsNow();
    return std::max(now - lastTimeIVDisplayedInSeconds, now - lastTimeRVDisplayedInSeconds);
}

void AdsManagerBase::Inject(engine::di::Container& container) {
    interstitialCallbacks = ResolveAdService<IAdsIVCallbacks>(container);
    rewardedCallbacks = ResolveAdService<IAdsRVCallbacks>(container);
    adsAOADisplayer = ResolveAdService<IAdsAOADisplayer>(container);
    adsIVDisplayer = ResolveAdService<IAdsIVDisplayer>(container);
    adsRVDisplayer = ResolveAdService<IAdsRVDisplayer>(container);
    InjectServices(container);
}

void AdsManagerBase::Awake() {
    const engine::Ref<AdsManagerBase> self(this);
    // These two are shared by several events: a close or an error reloads an interstitial, and a
    // rewarded ad reloads on a failed opening too.
    auto loadIV = [self] {
        if (self) self->OnLoadIV();
    };
    auto loadRV = [self] {
        if (self) self->OnLoadRV();
    };
    if (interstitialCallbacks) {
        listeners.ivClosed = interstitialCallbacks->OnIVClosedEvent().AddListener(loadIV);
        listeners.ivError = interstitialCallbacks->OnIVErrorEvent().AddListener([loadIV](int32_t) { loadIV(); });
    }
    if (rewardedCallbacks) {
        listeners.rvClosed = rewardedCallbacks->OnRVClosedEvent().AddListener(loadRV);
        listeners.rvOpenFailed = rewardedCallbacks->OnRVOpenFailedEvent().AddListener(loadRV);
        listeners.rvError = rewardedCallbacks->OnRVErrorEvent().AddListener([loadRV](int32_t) { loadRV(); });
    }
    if (adsAOADisplayer)
        listeners.aoaShown = adsAOADisplayer->OnDisplayAdEvent().AddListener([self](const std::string&) {
            // Runs when the displayer announces a show, not when the ad is closed. App-open ads
            // are only counted; the other two kinds also stamp the game time.
            if (self) ++self->displayedAOAAmount;
        });
    if (adsIVDisplayer)
        listeners.ivShown = adsIVDisplayer->OnDisplayAdEvent().AddListener([self](const std::string&) {
            if (!self) return;
            ++self->displayedIVAmount;
            self->lastTimeIVDisplayedInSeconds = GameSecondsNow();
        });
    if (adsRVDisplayer)
        listeners.rvShown = adsRVDisplayer->OnDisplayAdEvent().AddListener([self](const std::string&) {
            if (!self) return;
            ++self->displayedRVAmount;
            self->lastTimeRVDisplayedInSeconds = GameSecondsNow();
        });
}

void AdsManagerBase::OnDestroy() {
    // A service that was destroyed earlier tests as empty and is skipped, so the order in which
    // the ad objects go down does not matter. A listener added in Awake needs its removal here.
    if (interstitialCallbacks) {
        interstitialCallbacks->OnIVClosedEvent().RemoveListener(listeners.ivClosed);
        interstitialCallbacks->OnIVErrorEvent().RemoveListener(listeners.ivError);
    }
    if (rewardedCallbacks) {
        rewardedCallbacks->OnRVClosedEvent().RemoveListener(listeners.rvClosed);
        rewardedCallbacks->OnRVOpenFailedEvent().RemoveListener(listeners.rvOpenFailed);
        rewardedCallbacks->OnRVErrorEvent().RemoveListener(listeners.rvError);
    }
    if (adsAOADisplayer) adsAOADisplayer->OnDisplayAdEvent().RemoveListener(listeners.aoaShown);
    if (adsIVDisplayer) adsIVDisplayer->OnDisplayAdEvent().RemoveListener(listeners.ivShown);
    if (adsRVDisplayer) adsRVDisplayer->OnDisplayAdEvent().RemoveListener(listeners.rvShown);
}

}  // namespace game
