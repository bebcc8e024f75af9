#pragma once
// Destroy helpers that answer none, for a caller that clears its reference
// in the same line: `effect = Utils::SafeDestroy(effect);`. There is no
// editor in this build, so destruction always waits for the end of the frame.

#include <type_traits>

#include "engine/core/game_object.h"

namespace game {

class Utils {
public:
    Utils() = delete;

    // `obj` is a scene object or a component; nothing happens for nullptr.
    template <class T>
    static T* SafeDestroy(T* obj) {
        static_assert(std::is_base_of_v<engine::GameObject, T> || std::is_base_of_v<engine::Component, T>,
                      "only scene objects and components are destroyed");
        if (obj) engine::Destroy(*obj);
        return nullptr;
    }

    // Destroys the scene object that carries `component`.
    template <class T>
    static T* SafeDestroySceneObject(T* component) {
        static_assert(std::is_base_of_v<engine::Component, T>, "SafeDestroySceneObject takes a component");
        if (component) engine::Destroy(component->gameObject());
        return nullptr;
    }
};

}  // namespace game
