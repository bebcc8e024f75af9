#pragma once
// The office figures of the crowd mode, in the order they were spawned; the
// camera frames them when that mode ends, and each level start removes them.
// Nothing in play spawns any yet.

#include <vector>

#include "core/singleton.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace game {

class SpawnedCharacters : public Singleton<SpawnedCharacters> {
public:
    std::vector<engine::Ref<engine::Transform>> spawnedCharacters;

    // Destroys every figure still there and empties the list.
    void DeleteAllCharacters() {
        for (const auto& figure : spawnedCharacters)
            if (figure) engine::Destroy(figure->gameObject());
        spawnedCharacters.clear();
    }
};

}  // namespace game
