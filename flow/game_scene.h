#pragma once
// The game scene "1-Game": the directors, the real camera, the player and
// the first level, built from the level's layout asset. The splash loads it
// next to itself and hands over to its menu director; tests load it alone
// and start the level at once.

namespace engine {
class GameObject;
class SceneManager;
class Transform;
}  // namespace engine

namespace game {

class LevelManager;

// What the game scene asks of the panel layer above it: the menu director
// and the scene-held panels under the screen canvas. The panel layer answers
// (InstallPanels); a scene built without an answer has no panels.
class IScenePanels {
public:
    virtual ~IScenePanels() = default;
    virtual void BuildPanels(engine::Transform& canvas) = 0;
};

inline constexpr const char* kGameSceneName = "1-Game";
// The layout asset of the first level.
inline constexpr const char* kFirstLevelLayout = "Scenes/1-Game";

// The screen canvas "Canvas" of a scene, scaled from the phone's portrait
// 1080 x 1920 layout, halfway between matching its width and its height.
engine::GameObject& CreateScreenCanvas();

// Registers the scene's builder under kGameSceneName.
void RegisterGameScene(engine::SceneManager& scenes);

// Loads the game scene as the only scene (after the survivors, when they are
// not there yet) and runs the level start at once; returns
// the level being played. LevelDataError or engine::AssetError when the
// level's assets disagree or can't be read.
LevelManager& LoadGameScene(engine::SceneManager& scenes);

}  // namespace game
