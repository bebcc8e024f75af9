#pragma once
// The ad-mediation service the game's ad adapters talk to: initialise with the
// consent and privacy settings from configuration, then per kind of ad and ad
// unit load, ask whether one is loaded and show one for a placement. The
// network answers with reports (loaded, load failed, opened, open failed,
// closed and, for rewarded ads, earned) that arrive on the main thread
// through the message channel, at the object named in the settings, as the
// method kAdEventMethod with a one-line JSON payload:
//
//     {"event":"Loaded","kind":0,"adUnit":"rv-main"}
//     {"event":"LoadFailed","kind":1,"adUnit":"iv-main","errorCode":1,"message":"No fill"}
//     {"event":"Opened","kind":0,"adUnit":"rv-main","placement":"RESOURCES_SHOP"}
//     {"event":"Earned","kind":0,"adUnit":"rv-main","placement":"RESOURCES_SHOP","rewardLabel":"coins","amount":1}
//     {"event":"Initialized","success":true}
//
// "event" is always there; "kind" (AdKind as its integer) and "adUnit" on
// every ad report; "placement" on reports about a show; "errorCode" and
// "message" on failures (and a failed initialisation); "rewardLabel" and
// "amount" on Earned; "success" on Initialized. ParseAdEvent reads it back.
// The app uses SimulatedAdNetwork, tests FakeAdNetwork; neither reaches a network.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/json/json.h"

namespace engine {

class MessageReceiver;

enum class AdKind { Rewarded = 0, Interstitial = 1, AppOpen = 2 };
const char* AdKindName(AdKind kind);

// The method name the ad reports are sent to.
inline constexpr const char* kAdEventMethod = "OnAdEvent";

// Error codes of the failures our networks report themselves.
namespace ad_error {
inline constexpr int32_t kNoFill = 1;
inline constexpr int32_t kNotInitialized = 2;
inline constexpr int32_t kNotLoaded = 3;
inline constexpr int32_t kAlreadyShowing = 4;
inline constexpr int32_t kInitializeFailed = 5;
}  // namespace ad_error

// The privacy dialog's colours as HTML colour text ("#0000FF", "white").
struct AdPrivacyDialogColors {
    std::string titleBackground = "#0000FF";
    std::string titleText = "#FFFFFF";
    std::string contentBackground = "#FFFFFF";
    std::string contentText = "#000000";
    std::string buttonBackground = "#0000FF";
    std::string buttonText = "#FFFFFF";
};
FROSTWORKS_RECORD(AdPrivacyDialogColors, titleBackground, titleText, contentBackground, contentText,
                  buttonBackground, buttonText)

// Everything the mediation is initialised with; it comes from the ad settings
// asset, never from code. The defaults are the cautious ones: no consent, no
// dialog, no key (which refuses to initialise).
struct AdSettings {
    std::string appKey;
    bool hasUserConsent = false;
    bool isAgeRestrictedUser = false;
    bool doNotSell = false;
    bool showPrivacyDialog = false;
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
    AdPrivacyDialogColors privacyDialogColors;
    bool testMode = false;
    // The object whose MessageReceiver takes the reports.
    std::string receiverObjectName = "AdsEventReceiver";
    // The ad unit each kind of ad loads and shows.
    std::string rewardedAdUnitId = "rv-main";
    std::string interstitialAdUnitId = "iv-main";
    std::string appOpenAdUnitId = "aoa-main";

    const std::string& AdUnitId(AdKind kind) const;
};
FROSTWORKS_RECORD(AdSettings, appKey, hasUserConsent, isAgeRestrictedUser, doNotSell, showPrivacyDialog,
                  privacyPolicyUrl, termsOfServiceUrl, privacyDialogColors, testMode, receiverObjectName,
                  rewardedAdUnitId, interstitialAdUnitId, appOpenAdUnitId)

// The same as a configuration asset: Resources::Load<AdSettingsAsset>("Ads/AdSettings")
// reads assets/Ads/AdSettings.json, and the asset slices to AdSettings.
class AdSettingsAsset : public Asset, public AdSettings {};

// Throws std::invalid_argument naming the first setting that cannot work: an
// empty app key, receiver name or ad unit id, a privacy dialog without its two links, a
// dialog colour that is not a colour.
void ValidateAdSettings(const AdSettings& settings);

enum class AdEventType { Initialized, Loaded, LoadFailed, Opened, OpenFailed, Closed, Earned };
const char* AdEventTypeName(AdEventType type);

struct AdEvent {
    AdEventType type = AdEventType::Loaded;
    AdKind kind = AdKind::Rewarded;
    std::string adUnitId;
    std::string placement;
    int32_t errorCode = 0;
    std::string message;
    std::string rewardLabel;
    int32_t amount = 0;
    bool success = false;  // Initialized only
};

std::string FormatAdEvent(const AdEvent& event);
// Throws std::invalid_argument, quoting the payload, when it is not an ad report.
AdEvent ParseAdEvent(std::string_view payload);

// Registers kAdEventMethod on `receiver`, decoding each payload for `handler`;
// a payload that does not decode is logged as an error and dropped.
void ListenForAdEvents(MessageReceiver& receiver, const Object& owner, std::function<void(const AdEvent&)> handler);

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // Validates the settings (ValidateAdSettings; nothing starts when they
    // fail) and starts initialisation, answered by an Initialized report.
    virtual void Initialize(const AdSettings& settings) = 0;
    virtual bool isInitialized() const = 0;

    // An empty ad unit id throws std::invalid_argument.
    virtual void Load(AdKind kind, const std::string& adUnitId) = 0;
    virtual bool IsLoaded(AdKind kind, const std::string& adUnitId) const = 0;
    // Shows the loaded ad (which is then used up) for `placement`; without
    // one, the report is OpenFailed.
    virtual void Show(AdKind kind, const std::string& adUnitId, const std::string& placement) = 0;
};

}  // namespace engine
