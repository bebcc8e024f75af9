#pragma once
// How the per-level records are rebuilt from the level being played: the
// level they are read from, how a price tag's state is written down, and
// one rebuild per record. A rebuild leaves its record as it is when no level
// is being played.

#include "flow/records/character_data.h"
#include "flow/records/consumer_data.h"
#include "flow/records/museum_data.h"
#include "flow/records/stations_data.h"
#include "flow/records/unlock_areas_data.h"
#include "flow/records/ware_house_data.h"

namespace game {

class Consumer;
class LevelManager;
class ResourcePack;

namespace level_records {

// The level being played, with its configuration; nullptr when there is none.
const LevelManager* CurrentLevel();
// The live tag against its configured price, in the price's coin order; an
// empty record for a missing tag.
ConsumerData Read(Consumer* tag, const ResourcePack& price);

// What the main player carries now: each produced coin once, in the
// configuration's order, then any other coin on the stack once, so that no
// carried item is lost or counted twice.
void UpdateData(CharacterData& record);
// One entry per storage of the live warehouse: its coin and its count.
void UpdateData(WareHouseData& record);
void UpdateData(UnlockAreasData& record);
void UpdateData(StationsData& record);
void UpdateData(MuseumData& record);

}  // namespace level_records
}  // namespace game
