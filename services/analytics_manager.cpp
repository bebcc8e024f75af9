#include "services/analytics_manager.h"

#include <exception>
#include <utility>

#include "services/persistent_data_object.h"

namespace game {

namespace {

const PersistentDataObject& Store() { return *PersistentDataObject::instance; }

}  // namespace

void AnalyticsManager::Awake() {
    if (!instance) instance = engine::Ref<AnalyticsManager>(this);
}

void AnalyticsManager::FtueStepEvent() {
    try {
        Send("ftue_landmark", {{"step_number", std::to_string(Store().GetInt(INT_PARAMS::step_number))}});
    } catch (const std::exception&) {
    }
}

void AnalyticsManager::AdOption() {
    try {
        Send("ad_option", {{"ad_name", Store().GetString(STRING_PARAMS::ad_name)}});
    } catch (const std::exception&) {
    }
}

void AnalyticsManager::UnlockStation() {
    try {
        Send("unlock_station", {{"station_name", Store().GetString(STRING_PARAMS::station_name)}});
    } catch (const std::exception&) {
    }
}

void AnalyticsManager::UIInteract() {
    try {
        Send("ui_interact", {{"ui_element", Store().GetString(STRING_PARAMS::ui_element)}});
    } catch (const std::exception&) {
    }
}

void AnalyticsManager::RecordEvent(const std::string& name, engine::AnalyticsParameters paramsList) {
    engine::Analytics::Get().LogEvent(name, std::move(paramsList));
}

void AnalyticsManager::Send(const std::string& name, engine::AnalyticsParameters own) {
    // The values of a game without a level: no highest area, no progress.
    engine::AnalyticsParameters parameters{{"station_max", std::string("NONE")},
                                           {"percentage_unlocked", int64_t{0}}};
    for (auto& p : own) parameters.push_back(std::move(p));
    RecordEvent(name, std::move(parameters));
}

}  // namespace game
