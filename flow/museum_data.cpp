#include "flow/museum_data.h"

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
    if (!level) return;
    decorations.clear();
    const auto& purchases = level->levelConfig->galleryPurchases;
    for (size_t i = 0; i < purchases.size(); ++i)
        decorations.push_back(level_records::Read(level->museumPurchases.at(i).TryGet(), purchases[i].firstUnlockCost));
}

}  // namespace game
