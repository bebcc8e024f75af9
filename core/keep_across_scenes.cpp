/*
 * Hands its whole object, not just this component, to DontDestroyOnLoad.
 */
#include "core/keep_across_scenes.h"

#include "engine/core/game_object.h"

namespace game {

void KeepAcrossScenes::Awake() { engine::DontDestroyOnLoad(gameObject()); }

}  // namespace game
