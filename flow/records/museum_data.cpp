/*
 * Builds a level's price tags from its gallery purchases and, on load, rebuilds that untouched
 * list for the saved tags to be compared with.
 */
#include "flow/records/museum_data.h"

#include <string>

#include "floor/economy/level_config.h"
#include "flow/records/load_check.h"

namespace game {

void MuseumData::FirstSetup(const LevelConfig& levelConfig) {
    decorations.clear();
    for (const GalleryData& purchase : levelConfig.galleryPurchases)
        decorations.push_back(level_records::Fresh(purchase.firstUnlockCost));
}

void CheckLoaded(MuseumData& record, const LevelConfig* levelConfig, LoadCheck& check, std::string_view path) {
    MuseumData fresh;
    // Without a configuration the comparison list stays empty.
    if (levelConfig) fresh.FirstSetup(*levelConfig);
    CheckTags(record.decorations, fresh.decorations, check, Member(path, "decorations"));
}

}  // namespace game
