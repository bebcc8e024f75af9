#include "floor/economy/tuning_holder.h"

#include "engine/assets/resources.h"

namespace game {

GameParameters& TuningHolder::Parameters() {
    if (live && live->gameParameters) return *live->gameParameters;
    auto shipped = engine::Resources::Load<GameParameters>("GameParameters");
    if (!shipped)
        throw engine::AssetError(engine::Resources::AssetFile("GameParameters"), {}, "the tuning asset is missing");
    return *shipped;
}

}  // namespace game
