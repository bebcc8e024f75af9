/*
 * Applies the single-area set-up and load check to a level's whole list, pairing records with
 * configuration rows by position.
 */
#include "flow/records/stations_data.h"

#include <string>

#include "floor/economy/level_config.h"
#include "flow/records/load_check.h"

namespace game {

void StationsData::FirstSetup(const LevelConfig& levelConfig) {
    stations.clear();
    for (const ResourceConfiguration& r : levelConfig.resourceConfigs)
        stations.push_back(level_records::FreshStation(r));
}

void CheckLoaded(StationsData& record, const LevelConfig* levelConfig, LoadCheck& check, std::string_view path) {
    const std::string list = Member(path, "stations");
    if (check.Lost(list)) {
        check.SetUpAsNew(list);
        // Without a configuration the list stays empty.
        record = StationsData();
        if (levelConfig) record.FirstSetup(*levelConfig);
        return;
    }
    for (size_t k = 0; k < record.stations.size(); ++k) {
        // A record past the last configured row is still checked, but without a row: with 3 rows,
        // the record at index 3 gets nullptr.
        const bool configured = levelConfig && k < levelConfig->resourceConfigs.size();
        CheckStation(record.stations[k], configured ? &levelConfig->resourceConfigs[k] : nullptr, check,
                     Indexed(list, k));
    }
}

}  // namespace game
