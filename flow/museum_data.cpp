/*
 * Fills the museum record with one price-tag entry per gallery purchase, either from the
 * configuration alone or from the level being played.
 */
#include "flow/museum_data.h"

#include <algorithm>

#include "floor/consumer.h"
#include "floor/level_config.h"
#include "floor/level_manager.h"
#include "flow/level_records.h"

namespace game {

void MuseumData::FirstSetup(const LevelConfig& levelConfig) {
    decorations.clear();
    for (const GalleryData& purchase : levelConfig.galleryPurchases)
        decorations.push_back(level_records::Fresh(purchase.firstUnlockCost));
}

void MuseumData::UpdateData() {
    const LevelManager* level = level_records::CurrentLevel();
    // Returning before clear() keeps the saved decorations when no level is running.
    if (!level) return;
    decorations.clear();
    const auto& purchases = level->levelConfig->galleryPurchases;
    // Only purchases that have both a price and a place in the level's list are written.
    const size_t count = std::min(purchases.size(), level->museumPurchases.size());
    for (size_t i = 0; i < count; ++i)
        decorations.push_back(level_records::Read(level->museumPurchases[i].TryGet(), purchases[i].firstUnlockCost));
}

}  // namespace game
