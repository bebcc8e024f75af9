#pragma once
// The objects that outlive the scenes, made before the game scene loads:
// the analytics parameter store, the sound manager, the game manager, the
// analytics reporter and the notification manager with its list, on one
// object kept across scene loads, woken in that order (the store and the
// sound before the game manager, which reads the settings and applies them).
// The splash scene will carry them once it exists; until then the game
// scene's loader makes them.

namespace engine {
class GameObject;
}

namespace game {

inline constexpr const char* kGameServicesName = "GameServices";

// Makes the object unless a game manager is awake already; returns it, or
// nullptr when it existed.
engine::GameObject* CreateGameServices();

}  // namespace game
