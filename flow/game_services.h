#pragma once
// The objects that outlive the scenes: the hub's frame relay, the analytics
// parameter store, the sound manager, the game manager, the analytics
// reporter and the notification manager with its list, on one object kept
// across scene loads, woken in that order (the store and the sound before the
// game manager, which reads the settings and applies them). The splash scene
// makes them first thing; a game scene opened without the splash (tests)
// has its loader make them. The relay lives here rather than in a scene so
// that the hub ticks once a frame while the splash and the game scene are
// both loaded.

namespace engine {
class GameObject;
}

namespace game {

inline constexpr const char* kGameServicesName = "GameServices";

// Makes the object unless a game manager is awake already; returns it, or
// nullptr when it existed.
engine::GameObject* CreateGameServices();

}  // namespace game
