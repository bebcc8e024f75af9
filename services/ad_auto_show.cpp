#include "services/ad_auto_show.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/math.h"

namespace game {

namespace {

constexpr int32_t kAOACheckMs = 500;

const char* Text(bool value) { return value ? "True" : "False"; }

// The start delay, then checks at 1, 2, 3 ... s more until `ready`; counts
// `delayRate` up on the way.
engine::Task<> WaitUntilShowable(engine::Behaviour& owner, float showAdDelay, int32_t& delayRate,
                                 std::function<bool()> ready) {
    (void)owner;
    co_await engine::DelayRealtime(static_cast<int>(engine::RoundToEven(showAdDelay * 1000.0)));
    do {
        co_await engine::DelayRealtime(delayRate * 1000);
        ++delayRate;
    } while (!ready());
}

}  // namespace

void ShowAOAOnAdReady::Inject(engine::di::Container& container) {
    adsAOADisplayer = ResolveAdService<IAdsAOADisplayer>(container);
}

void ShowAOAOnAdReady::Start() { Run(); }

engine::Task<> ShowAOAOnAdReady::Run() {
    do {
        co_await engine::DelayRealtime(kAOACheckMs);
    } while (!adsAOADisplayer || !adsAOADisplayer->CanDisplayAd(placementName));
    const bool result = co_await adsAOADisplayer->DisplayAd(placementName);
    engine::Log::Info(std::string("Result of AOA is ") + Text(result));
}

void ShowIVOnStartDelayed::Inject(engine::di::Container& container) {
    adsIVDisplayer = ResolveAdService<IAdsIVDisplayer>(container);
}

void ShowIVOnStartDelayed::Start() { Run(); }

engine::Task<> ShowIVOnStartDelayed::Run() {
    co_await WaitUntilShowable(*this, showAdDelay, delayRate,
                               [this] { return adsIVDisplayer && adsIVDisplayer->CanDisplayAd(placementName); });
    adsIVDisplayer->DisplayAd(placementName).Forget();
}

void ShowRVOnStartDelayed::Inject(engine::di::Container& container) {
    adsRVDisplayer = ResolveAdService<IAdsRVDisplayer>(container);
}

void ShowRVOnStartDelayed::Start() { Run(); }

engine::Task<> ShowRVOnStartDelayed::Run() {
    co_await WaitUntilShowable(*this, showAdDelay, delayRate,
                               [this] { return adsRVDisplayer && adsRVDisplayer->CanDisplayAd(placementName); });
    const bool result = co_await adsRVDisplayer->DisplayAd(placementName);
    engine::Log::Info(std::string("Result of RV is ") + Text(result));
}

}  // namespace game
