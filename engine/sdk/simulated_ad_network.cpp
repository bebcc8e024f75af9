#include "engine/sdk/simulated_ad_network.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/random.h"

namespace engine {

namespace {
double RealNow() { return Engine::Current().time().realtime; }
}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdOptions opts)
    : options(std::move(opts)), hook(FramePhase::AfterUpdate, [this] { Tick(); }) {
    if (options.initializeLatencyMs < 0 || options.fillLatencyMs < 0)
        throw std::invalid_argument("SimulatedAdNetwork: a latency cannot be negative.");
    if (!(options.fillRate >= 0.0f && options.fillRate <= 1.0f))
        throw std::invalid_argument("SimulatedAdNetwork: fillRate " + std::to_string(options.fillRate) +
                                    " is outside 0..1.");
    if (!(options.displaySeconds >= 0.0f) || !std::isfinite(options.displaySeconds))
        throw std::invalid_argument("SimulatedAdNetwork: displaySeconds must be a time of zero or more.");
}

void SimulatedAdNetwork::Initialize(const AdSettings& settings) {
    if (isInitialized() || initializing) {
        Log::Warning("SimulatedAdNetwork: Initialize called again; the first call stands.");
        return;
    }
    AcceptSettings(settings);
    initializing = true;
    After(options.initializeLatencyMs / 1000.0, [this] {
        initializing = false;
        ReportInitialized(true);
    });
}

void SimulatedAdNetwork::Load(AdKind kind, const std::string& adUnitId) {
    if (RefuseLoad(kind, adUnitId)) return;
    // One fill at a time per ad unit, as a real network would: a second Load
    // while the first is on its way is answered by the first.
    if (!loading.insert({kind, adUnitId}).second) return;
    After(options.fillLatencyMs / 1000.0, [this, kind, adUnitId] {
        loading.erase({kind, adUnitId});
        const bool filled = options.fillRate >= 1.0f || Random::value() < options.fillRate;
        if (filled)
            ReportLoaded(kind, adUnitId);
        else
            ReportLoadFailed(kind, adUnitId, ad_error::kNoFill, "No fill.");
    });
}

void SimulatedAdNetwork::Show(AdKind kind, const std::string& adUnitId, const std::string& placement) {
    if (RefuseShow(kind, adUnitId, placement)) return;
    BeginShow(kind, adUnitId);
    Report(MakeReport(AdEventType::Opened, kind, adUnitId, placement));
    onShowOverlay.Invoke(kind, options.displaySeconds);
    After(options.displaySeconds, [this, kind, adUnitId, placement] {
        if (kind == AdKind::Rewarded)
            ReportEarned(kind, adUnitId, placement, options.rewardLabel, options.rewardAmount);
        ReportClosed(kind, adUnitId, placement);
    });
}

void SimulatedAdNetwork::After(double seconds, std::function<void()> action) {
    pending.push_back(Pending{RealNow() + seconds, std::move(action)});
}

void SimulatedAdNetwork::Tick() {
    const double now = RealNow();
    std::vector<std::function<void()>> due;
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->due <= now) {
            due.push_back(std::move(it->action));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    // Actions may ask for more (a close after an open); those wait for a later frame.
    for (auto& action : due) Engine::Guarded("simulated ad network", action);
}

}  // namespace engine
