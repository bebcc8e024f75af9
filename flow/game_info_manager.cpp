/*
 * Registers the first manager to wake under both references; a later duplicate leaves before it
 * can replace either.
 */
#include "flow/game_info_manager.h"

#include "engine/core/game_object.h"

namespace game {

void GameInfoManager::Awake() {
    if (instance && instance.TryGet() != this) {
        engine::Destroy(*this);
        return;
    }
    instance = engine::Ref<GameInfoManager>(this);
    live = engine::Ref<TuningHolder>(this);
}

}  // namespace game
