#pragma once
// The splash scene "0-Splash", where the game starts: it makes the objects
// that outlive the scenes, shows the loading bar and runs the splash
// director, which loads the game scene next to it and then unloads itself.

namespace engine {
class SceneManager;
}

namespace game {

inline constexpr const char* kSplashSceneName = "0-Splash";

// Registers the splash scene's builder, and the game scene's when it is not
// registered yet.
void RegisterSplashScene(engine::SceneManager& scenes);

// Loads the splash scene as the only scene; the game scene follows by itself
// over the next seconds.
void LoadSplashScene(engine::SceneManager& scenes);

}  // namespace game
