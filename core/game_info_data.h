#pragma once
// The level list. The game plays the first level; GameInfoManager holds this
// asset. Each entry names the economy asset of one level by its resource
// path ("Levels/Level1"), which the floor reads as its own level type.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/json/json.h"

namespace game {

class GameInfoData : public engine::Asset {
public:
    // Resource paths of the levels' economy assets, in play order.
    std::vector<std::string> levels;

    // The economy asset of level `index`, loaded as `Level` (the floor's
    // level configuration); an empty Ref when its file is missing.
    template <class Level>
    engine::Ref<Level> LoadLevel(size_t index) const {
        if (index >= levels.size())
            throw std::out_of_range("GameInfoData has " + std::to_string(levels.size()) +
                                    " levels; there is no level " + std::to_string(index) + ".");
        return engine::Resources::Load<Level>(levels[index]);
    }
};

FROSTWORKS_RECORD(GameInfoData, levels)

}  // namespace game
