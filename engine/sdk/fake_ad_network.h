#pragma once
// The ad network of tests: every answer is scripted per kind of ad and stays
// until scripted again, every call is recorded, and the reports arrive on the
// next frame through the same channel as the real ones. By default
// initialisation and loads succeed and a shown ad rewards (when rewarded)
// and closes. A show can also close before its reward arrives, or open and
// stay on screen until the test finishes it (FinishShow), or never report.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/ad_network_base.h"

namespace engine {

class FakeAdNetwork : public AdNetworkBase {
public:
    struct LoadResult {
        bool succeed = true;
        int32_t errorCode = 0;
        static LoadResult Succeed() { return {true, 0}; }
        static LoadResult Fail(int32_t code = ad_error::kNoFill) { return {false, code}; }
    };
    struct Outcome {
        enum class Kind { EarnAndClose, CloseWithoutReward, FailToOpen, CloseThenEarn, OpenAndWait };
        Kind kind = Kind::EarnAndClose;
        int32_t errorCode = 0;
        static Outcome EarnAndClose() { return {Kind::EarnAndClose, 0}; }
        static Outcome CloseWithoutReward() { return {Kind::CloseWithoutReward, 0}; }
        static Outcome FailToOpen(int32_t code) { return {Kind::FailToOpen, code}; }
        // The close is reported first and the reward kLateRewardFrames frames later.
        static Outcome CloseThenEarn() { return {Kind::CloseThenEarn, 0}; }
        // Opened, and nothing more until FinishShow (or ever, if never called).
        static Outcome OpenAndWait() { return {Kind::OpenAndWait, 0}; }
    };
    struct LoadCall {
        AdKind kind;
        std::string adUnitId;
    };
    struct ShowCall {
        AdKind kind;
        std::string adUnitId;
        std::string placement;
    };

    static constexpr int kLateRewardFrames = 5;

    // Main thread.
    FakeAdNetwork();

    void ScriptInitialize(bool succeed, int32_t errorCode = ad_error::kInitializeFailed);
    void ScriptLoad(AdKind kind, LoadResult result);
    void ScriptShow(AdKind kind, Outcome outcome);

    void Initialize(const AdSettings& settings) override;
    void Load(AdKind kind, const std::string& adUnitId) override;
    void Show(AdKind kind, const std::string& adUnitId, const std::string& placement) override;

    // Ends the show that waits (OpenAndWait): its reward when `earned` and it
    // is rewarded, then its close. False when no show waits.
    bool FinishShow(bool earned);
    bool showWaiting() const { return waiting.has_value(); }

    // What the game asked for, in order.
    std::vector<AdSettings> initializations;
    std::vector<LoadCall> loads;
    std::vector<ShowCall> shows;

    std::string rewardLabel = "reward";
    int32_t rewardAmount = 1;

private:
    bool initializeSucceeds = true;
    int32_t initializeError = 0;
    std::map<AdKind, LoadResult> loadScripts;
    std::map<AdKind, Outcome> showScripts;
    std::optional<ShowCall> waiting;
};

}  // namespace engine
