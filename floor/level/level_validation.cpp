/*
 * Compares the lists of a level's scene, configuration and saved records and throws at the first
 * mismatch, so that code running afterwards may index one list by another's position.
 * Configuration rows are checked first, then the scene against the configuration, and last the
 * records against the scene. That order matters inside the check too: each count is compared
 * before a loop uses it as a bound.
 */
#include "floor/level/level_validation.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "floor/economy/level_config.h"
#include "floor/level/level_manager.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/resource_transformer.h"
#include "floor/stations/sink.h"
#include "flow/records/museum_data.h"
#include "flow/records/stations_data.h"
#include "flow/records/unlock_areas_data.h"

namespace game {

namespace {

// Puts every message in one form, for example: level 'A': zones[2]: no zone for this area tag.
// Being noreturn, it lets the callers go on as if the condition they tested were false.
[[noreturn]] void Fail(const std::string& levelName, const std::string& list, size_t index,
                       const std::string& what) {
    throw LevelDataError("level '" + levelName + "': " + list + "[" + std::to_string(index) + "]: " + what);
}

// Surplus records are accepted; only a shortage fails. The index reported is the first scene entry
// left without a record: 3 records for 4 entries name index 3.
void RequireRecords(const std::string& levelName, const std::string& list, size_t records, size_t scene) {
    if (records < scene)
        Fail(levelName, list, records,
             "no saved record for this entry (" + std::to_string(records) + " records, " + std::to_string(scene) +
                 " in the scene)");
}

}  // namespace

void ValidateLevel(const LevelManager& level, const UnlockAreasData& unlockAreas, const StationsData& stations,
                   const MuseumData& museums) {
    const std::string name = level.gameObject().name();
    // Has to come before the reference is bound below, which would otherwise dereference null.
    if (!level.levelConfig) throw LevelDataError("level '" + name + "': no levelConfig");
    const LevelConfig& config = *level.levelConfig;

    for (size_t i = 0; i < config.resourceConfigs.size(); ++i) {
        const ResourceConfiguration& r = config.resourceConfigs[i];
        if (r.upgrades.empty()) Fail(name, "resourceConfigs", i, "no upgrade row");
        if (r.nextStationsCost.empty()) Fail(name, "resourceConfigs", i, "no slot price");
    }

    // Areas use the configuration row of their own index, so the loop below relies on this bound.
    // Spare configuration rows are allowed.
    if (level.resourceAreas.size() > config.resourceConfigs.size())
        Fail(name, "resourceAreas", config.resourceConfigs.size(), "no configuration for this area");
    for (size_t i = 0; i < level.resourceAreas.size(); ++i) {
        const ResourceArea* area = level.resourceAreas[i].TryGet();
        if (!area) continue;
        const ResourceConfiguration& r = config.resourceConfigs[i];
        // Slots may outnumber prices but not the reverse: 2 prices for 3 slots pass, 4 prices for
        // 3 slots fail, as the last price would have no slot.
        if (r.nextStationsCost.size() > area->resourceStations.size())
            Fail(name, "resourceAreas", i,
                 std::to_string(r.nextStationsCost.size()) + " slot prices for " +
                     std::to_string(area->resourceStations.size()) + " slots");
        for (size_t j = 0; j < area->resourceStations.size(); ++j) {
            // The cast gives null for an empty slot and for stations of another kind, so only
            // transformers with an input sink are compared.
            const auto* transformer = dynamic_cast<const ResourceTransformer*>(area->resourceStations[j].TryGet());
            if (transformer && transformer->resourcesInput &&
                transformer->consumedCoinType != transformer->resourcesInput->consumedCoinType)
                Fail(name, "resourceAreas[" + std::to_string(i) + "].resourceStations", j,
                     "the transformer consumes a different coin than its sink");
        }
        // Each sink turns the coin its configuration consumes.
        for (size_t j = 0; j < area->sinks.size(); ++j) {
            const Sink* sink = area->sinks[j].TryGet();
            if (!sink) continue;
            // Guards the index into consumedCoinTypes on the next check; a sink beyond the
            // configured coins is an error of its own.
            if (j >= r.consumedCoinTypes.size())
                Fail(name, "resourceAreas[" + std::to_string(i) + "].sinks", j, "no consumed coin configured");
            if (sink->consumedCoinType != r.consumedCoinTypes[j])
                Fail(name, "resourceAreas[" + std::to_string(i) + "].sinks", j,
                     "consumes a different coin than its configuration");
        }
    }

    // Fewer tags than prices is fine. The index reported is the first tag without a price.
    if (level.unlockAreas.size() > config.unlockAreaCosts.size())
        Fail(name, "unlockAreas", config.unlockAreaCosts.size(),
             "more area tags (" + std::to_string(level.unlockAreas.size()) + ") than configured prices (" +
                 std::to_string(config.unlockAreaCosts.size()) + ")");
    // Zones are looked up by tag index, so there must be at least as many; extra zones pass.
    if (level.zones.size() < level.unlockAreas.size())
        Fail(name, "zones", level.zones.size(), "no zone for this area tag");

    // Here the counts must match exactly. The smaller one is the first index that exists on one
    // side only: 3 tags for 5 purchases report index 3.
    if (level.museumPurchases.size() != config.galleryPurchases.size())
        Fail(name, "museumPurchases", std::min(level.museumPurchases.size(), config.galleryPurchases.size()),
             std::to_string(level.museumPurchases.size()) + " museum tags for " +
                 std::to_string(config.galleryPurchases.size()) + " museum purchases");

    // The outer count is checked first because the loop reads stations[i] for each area; the sink
    // records inside are then checked per area.
    RequireRecords(name, "stations", stations.stations.size(), level.resourceAreas.size());
    for (size_t i = 0; i < level.resourceAreas.size(); ++i)
        if (const ResourceArea* area = level.resourceAreas[i].TryGet())
            RequireRecords(name, "stations[" + std::to_string(i) + "].sinks", stations.stations[i].sinks.size(),
                           area->sinks.size());
    RequireRecords(name, "unlockAreas", unlockAreas.unlockAreas.size(), level.unlockAreas.size());
    // Decorations are held against the museum tags, not the museum pieces, since the tags are what
    // the records are handed to.
    RequireRecords(name, "decorations", museums.decorations.size(), level.museumPurchases.size());
}

}  // namespace game
