#include "flow/game_info_manager.h"

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"

namespace game {

void GameInfoManager::Awake() {
    if (instance && instance.TryGet() != this) {
        engine::Destroy(*this);
        return;
    }
    instance = engine::Ref<GameInfoManager>(this);
}

GameParameters& GameInfoManager::Parameters() {
    if (instance && instance->gameParameters) return *instance->gameParameters;
    auto shipped = engine::Resources::Load<GameParameters>("GameParameters");
    if (!shipped)
        throw engine::AssetError(engine::Resources::AssetFile("GameParameters"), {}, "the tuning asset is missing");
    return *shipped;
}

}  // namespace game
