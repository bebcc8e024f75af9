#pragma once
// The app's ad network: nothing leaves the machine. Initialisation and fills
// take a configurable latency of real time (measured on the engine's real
// time each frame, so a test moves it with frames), a fill succeeds with the
// configured rate (drawn from engine::Random), and a shown ad stays on screen
// for the configured time before it closes, rewarding first when it is a
// rewarded ad. The desktop back end listens to onShowOverlay to draw the
// full-screen "ad" for that long.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/event/ui_event.h"
#include "engine/json/json.h"
#include "engine/sdk/ad_network_base.h"
#include "engine/sdk/service_frame_hook.h"

namespace engine {

struct SimulatedAdOptions {
    int32_t initializeLatencyMs = 500;
    int32_t fillLatencyMs = 1500;
    float fillRate = 1.0f;  // 0..1
    float displaySeconds = 5.0f;
    std::string rewardLabel = "reward";
    int32_t rewardAmount = 1;
};
FROSTWORKS_RECORD(SimulatedAdOptions, initializeLatencyMs, fillLatencyMs, fillRate, displaySeconds, rewardLabel,
                  rewardAmount)

class SimulatedAdNetwork : public AdNetworkBase {
public:
    // Main thread, with the engine running. Throws std::invalid_argument for
    // a negative latency or display time, or a fill rate outside 0..1.
    explicit SimulatedAdNetwork(SimulatedAdOptions options = {});

    void Initialize(const AdSettings& settings) override;
    void Load(AdKind kind, const std::string& adUnitId) override;
    void Show(AdKind kind, const std::string& adUnitId, const std::string& placement) override;

    // Raised when an ad goes on screen, with how long it stays.
    UIEvent<AdKind, float> onShowOverlay;

private:
    struct Pending {
        double due;  // real seconds since start
        std::function<void()> action;
    };
    void After(double seconds, std::function<void()> action);
    void Tick();

    SimulatedAdOptions options;
    bool initializing = false;
    std::set<std::pair<AdKind, std::string>> loading;
    std::vector<Pending> pending;  // in the order they were asked for
    ServiceFrameHook hook;
};

}  // namespace engine
