/*
 * Runs self-starting ad components as coroutines: each waits in real time, polls its displayer
 * until the placement may show, then requests one ad. Injection must come before Start for the
 * displayer to be found; with none, the polling simply goes on.
 */
#include "services/ad_auto_show.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/math.h"

namespace game {

namespace {

constexpr int32_t kAOACheckMs = 500;

const char* Text(bool value) { return value ? "True" : "False"; }

}  // namespace

void ShowAOAOnAdReady::Inject(engine::di::Container& container) {
    adsAOADisplayer = ResolveAdService<IAdsAOADisplayer>(container);
}

void ShowAOAOnAdReady::Start() { Run(); }

engine::Task<> ShowAOAOnAdReady::Run() {
    // The wait comes first, so even an ad that is ready at start shows no earlier than 500 ms in.
    do {
        co_await engine::DelayRealtime(kAOACheckMs);
    } while (!adsAOADisplayer || !adsAOADisplayer->CanDisplayAd(placementName));
    engine::Task<bool> show = adsAOADisplayer->DisplayAd(placementName);
    const bool result = co_await show;
    engine::Log::Info(std::string("Result of AOA is ") + Text(result));
}

engine::Task<> ShowOnStartDelayed::WaitUntilShowable(std::function<bool()> ready) {
    // With the defaults, 2.0 s becomes 2000 ms and the checks then fall about 3, 5 and 8 s after
    // the start, as delayRate goes 1, 2, 3.
    co_await engine::DelayRealtime(static_cast<int>(engine::RoundToEven(showAdDelay * 1000.0)));
    do {
        co_await engine::DelayRealtime(delayRate * 1000);
        ++delayRate;
    } while (!ready());
}

void ShowIVOnStartDelayed::Inject(engine::di::Container& container) {
    adsIVDisplayer = ResolveAdService<IAdsIVDisplayer>(container);
}

engine::Task<> ShowIVOnStartDelayed::Run() {
    engine::Task<> showable =
        WaitUntilShowable([this] { return adsIVDisplayer && adsIVDisplayer->CanDisplayAd(placementName); });
    co_await showable;
    // The outcome is dropped here, unlike in the rewarded variant, which awaits and logs it.
    adsIVDisplayer->DisplayAd(placementName).Forget();
}

void ShowRVOnStartDelayed::Inject(engine::di::Container& container) {
    adsRVDisplayer = ResolveAdService<IAdsRVDisplayer>(container);
}

engine::Task<> ShowRVOnStartDelayed::Run() {
    engine::Task<> showable =
        WaitUntilShowable([this] { return adsRVDisplayer && adsRVDisplayer->CanDisplayAd(placementName); });
    co_await showable;
    engine::Task<bool> show = adsRVDisplayer->DisplayAd(placementName);
    const bool result = co_await show;
    engine::Log::Info(std::string("Result of RV is ") + Text(result));
}

}  // namespace game
