/*
 * Awake claims one static reference, or destroys its object and returns without touching it.
 */
#include "core/destroy_me_if_exist.h"

#include "engine/core/game_object.h"

namespace game {

void DestroyMeIfExist::Awake() {
    if (instance && instance.TryGet() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

}  // namespace game
