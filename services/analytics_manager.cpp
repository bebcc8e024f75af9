/*
 * Collects an event's own values from the store, puts the level's defaults in front and hands the
 * result to the analytics SDK. Events made only of stored texts run through SendStrings and then
 * Send, AdView joins at Send, and the tutorial landmarks go directly to RecordEvent. Failures
 * travel as exceptions: Store, Name, Send and RecordEvent let them pass, while SendStrings, AdView
 * and FtueStepEvent catch std::exception, so game code calling an event method needs no handler of
 * its own.
 */
#include "services/analytics_manager.h"

#include <exception>
#include <utility>

#include "core/bound.h"
#include "engine/i18n/text_case.h"
#include "engine/math.h"
#include "services/analytics_level.h"
#include "services/game_settings.h"

namespace game {

namespace {

// Throws std::out_of_range when there is no store: the caller drops the event.
const PersistentDataObject& Store() {
    auto store = PersistentDataObject::instance;
    if (!store) throw std::out_of_range("No analytics parameter store.");
    return *store;
}

// No default case: a value outside the listed ones reaches the throw at the end, and SendStrings
// then drops the event instead of sending a nameless parameter.
const char* Name(STRING_PARAMS key) {
    switch (key) {
        case STRING_PARAMS::station_max: return "station_max";
        case STRING_PARAMS::ad_type: return "ad_type";
        case STRING_PARAMS::ad_name: return "ad_name";
        case STRING_PARAMS::ad_state: return "ad_state";
        case STRING_PARAMS::shop_item_type: return "shop_item_type";
        case STRING_PARAMS::shop_item_name: return "shop_item_name";
        case STRING_PARAMS::station_name: return "station_name";
        case STRING_PARAMS::ui_element: return "ui_element";
        case STRING_PARAMS::like_game: return "like_game";
        case STRING_PARAMS::rate_state: return "rate_state";
        case STRING_PARAMS::feedback_text: return "feedback_text";
    }
    throw std::out_of_range("Unknown analytics text parameter.");
}

}  // namespace

void AnalyticsManager::Awake() {
    // The first reporter to wake takes the slot; a later one leaves it as it is.
    if (!instance) instance = engine::Ref<AnalyticsManager>(this);
}

// The getters catch nothing, so without a store std::out_of_range reaches whoever calls them
// directly.
bool AnalyticsManager::GetBool(BOOL_PARAMS key) const { return Store().GetBool(key); }
int32_t AnalyticsManager::GetInt(INT_PARAMS key) const { return Store().GetInt(key); }
const std::string& AnalyticsManager::GetString(STRING_PARAMS key) const { return Store().GetString(key); }
float AnalyticsManager::GetFloat(FLOAT_PARAMS key) const { return Store().GetFloat(key); }

void AnalyticsManager::FirstOpen() { SendStrings("first_open", {}); }
void AnalyticsManager::TutorialBegin() { SendStrings("tutorial_begin", {}); }

void AnalyticsManager::FtueStepEvent() {
    try {
        const int32_t target = Store().GetInt(INT_PARAMS::step_number);
        IReportedFtueStep* reported = FindBound<IReportedFtueStep>();
        // An owner that is bound but not present is treated like no owner at all.
        if (reported && !reported->present()) reported = nullptr;
        // Without the settings owner nothing remembers what was reported, so
        // only the landmark itself goes out.
        const int32_t last = reported ? reported->ReportedFtueStep() : target - 1;
        // With 3 reported and a target of 5 this sends 4 and then 5; with 5 already reported it
        // sends nothing. Without an owner last is 4, so only 5 goes out.
        for (int32_t s = last + 1; s <= target; ++s) {
            RecordEvent("ftue_landmark", [&] {
                auto parameters = DefaultParameters();
                parameters.emplace_back("step_number", std::to_string(s));
                return parameters;
            }());
            // Stored after each send, not once after the loop: if sending 5 throws, 4 is already
            // remembered and the next call resumes at 5.
            if (reported) reported->StoreReportedFtueStep(s);
        }
    } catch (const std::exception&) {
    }
}

void AnalyticsManager::TutorialComplete() { SendStrings("tutorial_complete", {}); }
void AnalyticsManager::AdOption() { SendStrings("ad_option", {STRING_PARAMS::ad_name}); }
void AnalyticsManager::AdRequest() { SendStrings("ad_request", {STRING_PARAMS::ad_name}); }

void AnalyticsManager::AdView(int32_t state) {
    try {
        // The state comes from the caller and is sent as text, 2 as "2"; only the name and type
        // are read from the store.
        Send("ad_view", {{"ad_name", GetString(STRING_PARAMS::ad_name)},
                         {"ad_type", GetString(STRING_PARAMS::ad_type)},
                         {"ad_state", std::to_string(state)}});
    } catch (const std::exception&) {
    }
}

void AnalyticsManager::BuyShop() {
    SendStrings("buy_shop", {STRING_PARAMS::shop_item_type, STRING_PARAMS::shop_item_name});
}
void AnalyticsManager::UnlockStation() { SendStrings("unlock_station", {STRING_PARAMS::station_name}); }
void AnalyticsManager::UIInteract() { SendStrings("ui_interact", {STRING_PARAMS::ui_element}); }
void AnalyticsManager::RateUs() { SendStrings("rate_us", {STRING_PARAMS::rate_state}); }
void AnalyticsManager::Feedback() { SendStrings("feedback", {STRING_PARAMS::feedback_text}); }

void AnalyticsManager::RecordEvent(const std::string& name, engine::AnalyticsParameters paramsList) {
    engine::Analytics::Get().LogEvent(name, std::move(paramsList));
}

engine::AnalyticsParameters AnalyticsManager::DefaultParameters() {
    // Looked up for each event, so the values follow the level being played at that moment.
    const IAnalyticsLevel* level = FindBound<IAnalyticsLevel>();
    if (!level || !level->HasLevel())
        return {{"station_max", std::string("NONE")}, {"percentage_unlocked", int64_t{0}}};
    return {{"station_max", engine::ApplyCase(Structs::AreaName(level->MaxArea()), engine::CaseModifier::Upper)},
            {"percentage_unlocked", engine::RoundToEven(level->LevelProgression())}};
}

void AnalyticsManager::SendStrings(const std::string& name, std::initializer_list<STRING_PARAMS> keys) {
    try {
        engine::AnalyticsParameters own;
        // All texts are read before anything is sent, so one failing key means no event rather
        // than a partly filled one.
        for (STRING_PARAMS key : keys) own.emplace_back(Name(key), GetString(key));
        Send(name, std::move(own));
    } catch (const std::exception&) {
    }
}

void AnalyticsManager::Send(const std::string& name, engine::AnalyticsParameters own) {
    // Each event needs the store, even one without parameters of its own.
    (void)Store();
    engine::AnalyticsParameters parameters = DefaultParameters();
    // The order is fixed: buy_shop carries station_max, percentage_unlocked, shop_item_type and
    // shop_item_name.
    for (auto& p : own) parameters.push_back(std::move(p));
    RecordEvent(name, std::move(parameters));
}

}  // namespace game
