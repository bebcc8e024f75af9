#include "flow/records/museum_data.h"

#include <algorithm>

#include "floor/economy/level_config.h"

namespace game {

void MuseumData::FirstSetup(const LevelConfig& levelConfig) {
    decorations.clear();
    for (const GalleryData& purchase : levelConfig.galleryPurchases)
        decorations.push_back(level_records::Fresh(purchase.firstUnlockCost));
}

}  // namespace game
