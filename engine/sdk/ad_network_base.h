#pragma once
// What the simulated and the fake ad network share: the settings they were
// initialised with, which ads are loaded, and the way a report travels. A
// report is posted to the main-thread queue and, when it runs, first applies
// its change of state (an ad becomes loaded, the show ends) and then reaches
// the receiver object, so what IsLoaded answers matches the reports the game
// has heard.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/sdk/ads.h"

namespace engine {

class AdNetworkBase : public IAdMediation {
public:
    bool isInitialized() const override { return initialized; }
    bool IsLoaded(AdKind kind, const std::string& adUnitId) const override;
    // True from a Show that opened until its Closed report.
    bool isShowing() const { return showing; }
    const AdSettings& settings() const { return currentSettings; }

protected:
    // Opens the message channel: call on the main thread.
    AdNetworkBase();

    // Validates and keeps the settings; throws as ValidateAdSettings does.
    void AcceptSettings(const AdSettings& settings);
    static void RequireAdUnit(const std::string& adUnitId, const char* operation);

    // A report about an ad unit (and a show of it, with a placement).
    static AdEvent MakeReport(AdEventType type, AdKind kind, const std::string& adUnitId,
                              const std::string& placement = {});
    // Posts `event` to the receiver object; `apply` runs on the main thread
    // just before it is delivered. Nothing is delivered once the network is gone.
    void Report(AdEvent event, std::function<void()> apply = {});
    void ReportInitialized(bool success, int32_t errorCode = 0, std::string message = {});
    void ReportLoaded(AdKind kind, const std::string& adUnitId);
    void ReportLoadFailed(AdKind kind, const std::string& adUnitId, int32_t errorCode, std::string message);
    void ReportOpenFailed(AdKind kind, const std::string& adUnitId, const std::string& placement, int32_t errorCode,
                          std::string message);
    void ReportClosed(AdKind kind, const std::string& adUnitId, const std::string& placement);
    void ReportEarned(AdKind kind, const std::string& adUnitId, const std::string& placement,
                      std::string rewardLabel, int32_t amount);

    // Runs `action` on the main thread `frames` frames from now (at least 1),
    // unless the network is gone by then.
    void Later(int frames, std::function<void()> action);

    // The failures every network answers the same way; true (after the
    // report) when the call is refused.
    bool RefuseLoad(AdKind kind, const std::string& adUnitId);
    bool RefuseShow(AdKind kind, const std::string& adUnitId, const std::string& placement);
    // Marks the ad used up and the show begun.
    void BeginShow(AdKind kind, const std::string& adUnitId);
    // Marks the ad used up (an ad that failed to open is gone too).
    void ConsumeAd(AdKind kind, const std::string& adUnitId) { loaded.erase({kind, adUnitId}); }

private:
    AdSettings currentSettings;
    bool initialized = false;
    bool showing = false;
    std::set<std::pair<AdKind, std::string>> loaded;
    std::shared_ptr<bool> life = std::make_shared<bool>(true);
};

}  // namespace engine
