/*
 * Answers initialise, load and show calls from scripts set beforehand, and records the calls. Each
 * call is checked for its arguments, recorded, offered to the base class for the common refusals,
 * and then answered by posting reports. Nothing reaches the game inside the call itself; the order
 * in which reports are posted is the order of the scripted story.
 */
#include "engine/sdk/fake_ad_network.h"

#include <utility>

namespace engine {

FakeAdNetwork::FakeAdNetwork() = default;

void FakeAdNetwork::ScriptInitialize(bool succeed, int32_t errorCode) {
    initializeSucceeds = succeed;
    initializeError = errorCode;
}

void FakeAdNetwork::ScriptLoad(AdKind kind, LoadResult result) { loadScripts[kind] = result; }

void FakeAdNetwork::ScriptShow(AdKind kind, Outcome outcome) { showScripts[kind] = outcome; }

void FakeAdNetwork::Initialize(const AdSettings& settings) {
    AcceptSettings(settings);
    // Recorded after validation, so settings that throw leave no entry.
    initializations.push_back(settings);
    ReportInitialized(initializeSucceeds, initializeError, "Scripted initialisation failure.");
}

void FakeAdNetwork::Load(AdKind kind, const std::string& adUnitId) {
    RequireAdUnit(adUnitId, "Load");
    // Recorded before the refusal check, so a test also sees the loads that were turned down.
    loads.push_back({kind, adUnitId});
    if (RefuseLoad(kind, adUnitId)) return;
    const auto it = loadScripts.find(kind);
    // A kind that was never scripted succeeds. The script is looked up, not removed, so it answers
    // repeated loads too.
    const LoadResult result = it == loadScripts.end() ? LoadResult::Succeed() : it->second;
    if (result.succeed)
        ReportLoaded(kind, adUnitId);
    else
        ReportLoadFailed(kind, adUnitId, result.errorCode, "Scripted load failure.");
}

void FakeAdNetwork::Show(AdKind kind, const std::string& adUnitId, const std::string& placement) {
    RequireAdUnit(adUnitId, "Show");
    shows.push_back({kind, adUnitId, placement});
    if (RefuseShow(kind, adUnitId, placement)) return;
    const auto it = showScripts.find(kind);
    const Outcome outcome = it == showScripts.end() ? Outcome::EarnAndClose() : it->second;
    if (outcome.kind == Outcome::Kind::FailToOpen) {
        // The ad is used up all the same: the game has to load another.
        ConsumeAd(kind, adUnitId);
        ReportOpenFailed(kind, adUnitId, placement, outcome.errorCode, "Scripted open failure.");
        return;
    }
    // The show begins before Opened is posted, so isShowing is already true when the game hears
    // that report.
    BeginShow(kind, adUnitId);
    Report(MakeReport(AdEventType::Opened, kind, adUnitId, placement));
    switch (outcome.kind) {
        case Outcome::Kind::OpenAndWait: waiting = ShowCall{kind, adUnitId, placement}; return;
        case Outcome::Kind::CloseThenEarn:
            ReportClosed(kind, adUnitId, placement);
            // The values are captured by copy because the arguments are gone when this runs.
            // Capturing this is fine since Later skips the action once the network is destroyed.
            // The reward label and amount are read five frames on, not now.
            Later(kLateRewardFrames, [this, kind, adUnitId, placement] {
                ReportEarned(kind, adUnitId, placement, rewardLabel, rewardAmount);
            });
            return;
        default: break;
    }
    // Earned is posted ahead of Closed, so the game learns of the reward while the show is still
    // on.
    if (kind == AdKind::Rewarded && outcome.kind == Outcome::Kind::EarnAndClose)
        ReportEarned(kind, adUnitId, placement, rewardLabel, rewardAmount);
    ReportClosed(kind, adUnitId, placement);
}

bool FakeAdNetwork::FinishShow(bool earned) {
    if (!waiting) return false;
    // Copied before the reset, which destroys the stored call. Clearing it first also makes a
    // second FinishShow return false instead of closing twice.
    const ShowCall show = *waiting;
    waiting.reset();
    if (earned && show.kind == AdKind::Rewarded)
        ReportEarned(show.kind, show.adUnitId, show.placement, rewardLabel, rewardAmount);
    ReportClosed(show.kind, show.adUnitId, show.placement);
    return true;
}

}  // namespace engine
