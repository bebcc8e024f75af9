/*
 * A zero id lets the waking copy claim the slot; any later copy is destroyed.
 */
#include "core/it_can_only_be_one.h"

#include "engine/core/game_object.h"

namespace game {

void ItCanOnlyBeOne::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    if (id != 0) {
        engine::Destroy(gameObject());
        return;
    }
    id = gameObject().GetInstanceID();
}

}  // namespace game
