#pragma once
// What the per-level records share: the level they are rebuilt from and
// how a price tag's state is written down.

#include "flow/consumer_data.h"

namespace game {

class Consumer;
class LevelManager;
class ResourcePack;

namespace level_records {

// The level being played, with its configuration; nullptr when there is none.
const LevelManager* CurrentLevel();
// An untouched tag of that price: all still to pay, on sale as authored.
ConsumerData Fresh(const ResourcePack& price);
// The live tag against its configured price, in the price's coin order; an
// empty record for a missing tag.
ConsumerData Read(Consumer* tag, const ResourcePack& price);

}  // namespace level_records
}  // namespace game
