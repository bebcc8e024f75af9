/*
 * Keeps the state common to ad networks (initialised, loaded ads, one on screen) and turns
 * outcomes into events for the game. Each Report... method builds an event and passes it to
 * Report, which posts it to the main thread queue; there the state changes first and the event is
 * delivered after. `initialized` and `loaded` therefore lag behind the call that reports them.
 * RefuseLoad and RefuseShow guard the start of an operation, and BeginShow marks an accepted show.
 */
#include "engine/sdk/ad_network_base.h"

#include <stdexcept>

#include "engine/async/main_thread_queue.h"
#include "engine/sdk/message_channel.h"

namespace engine {

AdNetworkBase::AdNetworkBase() { MessageChannel::Open(); }

// The key is kind and id together, so one id loaded as one kind does not count for another.
bool AdNetworkBase::IsLoaded(AdKind kind, const std::string& adUnitId) const {
    return loaded.count({kind, adUnitId}) > 0;
}

void AdNetworkBase::AcceptSettings(const AdSettings& settings) {
    // Validation comes first, so settings that make it throw leave the current ones in place.
    ValidateAdSettings(settings);
    currentSettings = settings;
}

void AdNetworkBase::RequireAdUnit(const std::string& adUnitId, const char* operation) {
    if (adUnitId.empty()) throw std::invalid_argument(std::string("Ads: ") + operation + " needs an ad unit id.");
}

void AdNetworkBase::Report(AdEvent event, std::function<void()> apply) {
    // The weak pointer expires with this object, so a callback that runs afterwards returns before
    // it touches `this`.
    std::weak_ptr<bool> alive = life;
    MainThreadQueue::Post([this, alive, event = std::move(event), apply = std::move(apply)] {
        if (alive.expired()) return;
        // State changes before delivery so that a receiver reacting to Loaded already finds
        // IsLoaded() true. The receiver's name is read at delivery, so settings accepted in the
        // meantime apply.
        if (apply) apply();
        MessageChannel::Deliver(currentSettings.receiverObjectName, kAdEventMethod, FormatAdEvent(event));
    });
}

// On success any error code and message passed in are dropped. A failure sets `initialized` to
// false, even after an earlier success.
void AdNetworkBase::ReportInitialized(bool success, int32_t errorCode, std::string message) {
    AdEvent event;
    event.type = AdEventType::Initialized;
    event.success = success;
    event.errorCode = success ? 0 : errorCode;
    event.message = success ? std::string() : std::move(message);
    Report(std::move(event), [this, success] { initialized = success; });
}

AdEvent AdNetworkBase::MakeReport(AdEventType type, AdKind kind, const std::string& adUnitId,
                                  const std::string& placement) {
    AdEvent event;
    event.type = type;
    event.kind = kind;
    event.adUnitId = adUnitId;
    event.placement = placement;
    return event;
}

void AdNetworkBase::ReportLoaded(AdKind kind, const std::string& adUnitId) {
    Report(MakeReport(AdEventType::Loaded, kind, adUnitId),
           [this, kind, adUnitId] { loaded.insert({kind, adUnitId}); });
}

void AdNetworkBase::ReportLoadFailed(AdKind kind, const std::string& adUnitId, int32_t errorCode,
                                     std::string message) {
    AdEvent event = MakeReport(AdEventType::LoadFailed, kind, adUnitId);
    event.errorCode = errorCode;
    event.message = std::move(message);
    Report(std::move(event));
}

// Changes no state: a show refused because another ad is on screen must leave `showing` set for
// that ad.
void AdNetworkBase::ReportOpenFailed(AdKind kind, const std::string& adUnitId, const std::string& placement,
                                     int32_t errorCode, std::string message) {
    AdEvent event = MakeReport(AdEventType::OpenFailed, kind, adUnitId, placement);
    event.errorCode = errorCode;
    event.message = std::move(message);
    Report(std::move(event));
}

// Until the queue runs this, RefuseShow still answers that another ad is showing.
void AdNetworkBase::ReportClosed(AdKind kind, const std::string& adUnitId, const std::string& placement) {
    Report(MakeReport(AdEventType::Closed, kind, adUnitId, placement), [this] { showing = false; });
}

// Counts down by posting itself again: with 3, two turns repost with 2 and then 1, and the third
// runs the action. Zero or less acts like 1, and the action is dropped if this object goes first.
void AdNetworkBase::Later(int frames, std::function<void()> action) {
    std::weak_ptr<bool> alive = life;
    // A callback posted while the queue runs waits for the next frame's turn.
    MainThreadQueue::Post([this, alive, frames, action = std::move(action)]() mutable {
        if (alive.expired()) return;
        if (frames <= 1)
            action();
        else
            Later(frames - 1, std::move(action));
    });
}

// Leaves `showing` alone; only ReportClosed ends the show here.
void AdNetworkBase::ReportEarned(AdKind kind, const std::string& adUnitId, const std::string& placement,
                                 std::string rewardLabel, int32_t amount) {
    AdEvent event = MakeReport(AdEventType::Earned, kind, adUnitId, placement);
    event.rewardLabel = std::move(rewardLabel);
    event.amount = amount;
    Report(std::move(event));
}

// True means the load must not go on and its failure is already on its way as an event; an empty
// id throws instead.
bool AdNetworkBase::RefuseLoad(AdKind kind, const std::string& adUnitId) {
    RequireAdUnit(adUnitId, "Load");
    if (initialized) return false;
    ReportLoadFailed(kind, adUnitId, ad_error::kNotInitialized, "The ad network is not initialised.");
    return true;
}

// The order decides the reported reason: with another ad on screen and this one not loaded, the
// receiver gets kAlreadyShowing.
bool AdNetworkBase::RefuseShow(AdKind kind, const std::string& adUnitId, const std::string& placement) {
    RequireAdUnit(adUnitId, "Show");
    if (!initialized) {
        ReportOpenFailed(kind, adUnitId, placement, ad_error::kNotInitialized, "The ad network is not initialised.");
        return true;
    }
    if (showing) {
        ReportOpenFailed(kind, adUnitId, placement, ad_error::kAlreadyShowing, "Another ad is on screen.");
        return true;
    }
    if (!IsLoaded(kind, adUnitId)) {
        ReportOpenFailed(kind, adUnitId, placement, ad_error::kNotLoaded, "No ad is loaded for this ad unit.");
        return true;
    }
    return false;
}

// Checks nothing itself, so call it after RefuseShow returned false. `showing` is set at once and
// not through the queue, so a second show in the same frame is refused.
void AdNetworkBase::BeginShow(AdKind kind, const std::string& adUnitId) {
    ConsumeAd(kind, adUnitId);
    showing = true;
}

}  // namespace engine
