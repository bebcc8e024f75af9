/*
 * Turns ad reports into one-line JSON and back, and checks ad settings before a network uses them.
 * FormatAdEvent writes a report and ParseAdEvent reads it, both through the same name table, so a
 * report survives the trip as text. ListenForAdEvents puts the parser in front of a game handler.
 * Bad settings and bad payloads both surface as std::invalid_argument, which only the listener
 * catches, so a malformed message costs one log line and no handler call.
 */
#include "engine/sdk/ads.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/color.h"
#include "engine/core/log.h"
#include "engine/sdk/message_receiver.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Indexed by the integer value of AdEventType, so the order must match the enum: value 3 is Opened
// and reads "Opened". ParseAdEvent uses the same index in reverse; an entry out of place would
// make both directions disagree with the enum.
constexpr std::array<const char*, 7> kEventNames = {"Initialized", "Loaded", "LoadFailed", "Opened",
                                                    "OpenFailed", "Closed", "Earned"};

bool IsFailure(AdEventType type) { return type == AdEventType::LoadFailed || type == AdEventType::OpenFailed; }
bool IsAboutShow(AdEventType type) {
    return type == AdEventType::Opened || type == AdEventType::OpenFailed || type == AdEventType::Closed ||
           type == AdEventType::Earned;
}

// Marked noreturn so that Field can end in a call to it without a return value. The payload is
// quoted whole, since the log line is all a reader has to find the sender by.
[[noreturn]] void BadPayload(std::string_view payload, const std::string& why) {
    throw std::invalid_argument("Not an ad report (" + why + "): " + std::string(payload));
}

// Reads a field that must be there. The library's own type error is turned into
// std::invalid_argument, the one exception type ListenForAdEvents catches.
template <class T>
T Field(const Json& json, const char* key, std::string_view payload) {
    auto it = json.find(key);
    if (it == json.end()) BadPayload(payload, std::string("no \"") + key + "\"");
    try {
        return it->get<T>();
    } catch (const nlohmann::json::exception&) {
        BadPayload(payload, std::string("\"") + key + "\" has the wrong type");
    }
}

// Only absence gives the fallback: a field that is present with the wrong type still fails the
// whole payload through Field.
template <class T>
T OptionalField(const Json& json, const char* key, T fallback, std::string_view payload) {
    return json.contains(key) ? Field<T>(json, key, payload) : fallback;
}

}  // namespace

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Rewarded: return "Rewarded";
        case AdKind::Interstitial: return "Interstitial";
        case AdKind::AppOpen: return "AppOpen";
    }
    // Reached only by a value cast from outside the enum; the switch has no default, so a compiler
    // can warn when a new kind is not handled.
    return "Unknown";
}

const char* AdEventTypeName(AdEventType type) {
    const auto index = static_cast<size_t>(type);
    return index < kEventNames.size() ? kEventNames[index] : "Unknown";
}

const std::string& AdSettings::AdUnitId(AdKind kind) const {
    switch (kind) {
        case AdKind::Rewarded: return rewardedAdUnitId;
        case AdKind::Interstitial: return interstitialAdUnitId;
        case AdKind::AppOpen: return appOpenAdUnitId;
    }
    return rewardedAdUnitId;
}

// Stops at the first failure, so a caller sees one problem at a time, in the order of the checks
// below.
void ValidateAdSettings(const AdSettings& settings) {
    if (settings.appKey.empty())
        throw std::invalid_argument("Ad settings: appKey is empty; the ad network cannot initialise without it.");
    if (settings.receiverObjectName.empty())
        throw std::invalid_argument("Ad settings: receiverObjectName is empty; nobody would hear the ad reports.");
    for (AdKind kind : {AdKind::Rewarded, AdKind::Interstitial, AdKind::AppOpen})
        if (settings.AdUnitId(kind).empty())
            throw std::invalid_argument(std::string("Ad settings: the ") + AdKindName(kind) + " ad unit id is empty.");
    // The links matter only when the dialog will be shown; with it off, empty ones pass.
    if (settings.showPrivacyDialog) {
        if (settings.privacyPolicyUrl.empty())
            throw std::invalid_argument("Ad settings: the privacy dialog is on but privacyPolicyUrl is empty.");
        if (settings.termsOfServiceUrl.empty())
            throw std::invalid_argument("Ad settings: the privacy dialog is on but termsOfServiceUrl is empty.");
    }
    // The colours are checked even when the dialog is off. The table points into the settings
    // rather than copying them, and its names go into the error text.
    const AdPrivacyDialogColors& c = settings.privacyDialogColors;
    const std::pair<const char*, const std::string*> colors[] = {
        {"titleBackground", &c.titleBackground},     {"titleText", &c.titleText},
        {"contentBackground", &c.contentBackground}, {"contentText", &c.contentText},
        {"buttonBackground", &c.buttonBackground},   {"buttonText", &c.buttonText},
    };
    for (const auto& [name, text] : colors) {
        // The parsed colour is thrown away; only whether the text parses counts here.
        Color parsed;
        if (!ParseHtmlString(*text, parsed))
            throw std::invalid_argument(std::string("Ad settings: privacyDialogColors.") + name + " '" + *text +
                                        "' is not a colour.");
    }
}

// Writes just the fields that belong to the type of report, in insertion order because the JSON
// type is the ordered one. An OpenFailed for an interstitial with code 3 gives event, kind 1,
// adUnit, placement, errorCode 3 and message, but no rewardLabel or amount.
std::string FormatAdEvent(const AdEvent& event) {
    Json json;
    json["event"] = AdEventTypeName(event.type);
    if (event.type == AdEventType::Initialized) {
        json["success"] = event.success;
        if (!event.success) {
            json["errorCode"] = event.errorCode;
            json["message"] = event.message;
        }
    } else {
        json["kind"] = static_cast<int>(event.kind);
        json["adUnit"] = event.adUnitId;
        if (IsAboutShow(event.type)) json["placement"] = event.placement;
        if (IsFailure(event.type)) {
            json["errorCode"] = event.errorCode;
            json["message"] = event.message;
        }
        if (event.type == AdEventType::Earned) {
            json["rewardLabel"] = event.rewardLabel;
            json["amount"] = event.amount;
        }
    }
    // An indent of -1 keeps the payload on one line. The replace handler swaps invalid UTF-8, say
    // in an error message, for a replacement character, where the default would throw and lose the
    // report.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

AdEvent ParseAdEvent(std::string_view payload) {
    // Parsing without exceptions yields a discarded value for broken text, so bad syntax and a
    // non-object such as a list take the same way out.
    Json json = Json::parse(payload, nullptr, false);
    if (json.is_discarded() || !json.is_object()) BadPayload(payload, "not a JSON object");
    AdEvent event;
    const auto name = Field<std::string>(json, "event", payload);
    bool known = false;
    for (size_t i = 0; i < kEventNames.size(); ++i)
        if (name == kEventNames[i]) {
            event.type = static_cast<AdEventType>(i);
            known = true;
        }
    if (!known) BadPayload(payload, "unknown event '" + name + "'");
    if (event.type == AdEventType::Initialized) {
        event.success = Field<bool>(json, "success", payload);
    } else {
        const int kind = Field<int>(json, "kind", payload);
        // The range is checked before the cast, so no AdKind outside the enum gets through: 2 is
        // AppOpen, 3 is refused. AppOpen has to stay the last kind for this bound to hold.
        if (kind < 0 || kind > static_cast<int>(AdKind::AppOpen))
            BadPayload(payload, "unknown kind " + std::to_string(kind));
        event.kind = static_cast<AdKind>(kind);
        event.adUnitId = Field<std::string>(json, "adUnit", payload);
        // Optional for every ad report, not tied to the event type: a Loaded report without a
        // placement simply reads back as an empty one.
        event.placement = OptionalField<std::string>(json, "placement", "", payload);
        event.rewardLabel = OptionalField<std::string>(json, "rewardLabel", "", payload);
        event.amount = OptionalField<int32_t>(json, "amount", 0, payload);
    }
    event.errorCode = OptionalField<int32_t>(json, "errorCode", 0, payload);
    event.message = OptionalField<std::string>(json, "message", "", payload);
    return event;
}

// An empty handler is refused here, at registration, rather than failing when the first report
// arrives.
void ListenForAdEvents(MessageReceiver& receiver, const Object& owner, std::function<void(const AdEvent&)> handler) {
    if (!handler) throw std::invalid_argument("ListenForAdEvents needs a handler.");
    receiver.Register(kAdEventMethod, owner, [handler = std::move(handler)](const std::string& payload) {
        AdEvent event;
        try {
            event = ParseAdEvent(payload);
        } catch (const std::invalid_argument& error) {
            Log::Error(error.what());
            return;
        }
        // Called outside the try block, so an invalid_argument thrown by the game's own handler is
        // not logged as a bad payload and swallowed.
        handler(event);
    });
}

}  // namespace engine
