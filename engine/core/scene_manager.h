#pragma once
// Loads and unloads scenes by name. Scenes are made by builder functions that
// are registered once; loading runs over a few frames, and an additive load
// with activation held back stops at progress 0.9 until it is released.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// The handle of a load or unload in progress.
class AsyncOperation {
public:
    float progress() const { return progressValue; }
    bool isDone() const { return done; }
    // A load whose builder threw ends done and failed, with the reason.
    bool failed() const { return !error.empty(); }
    const std::string& errorMessage() const { return error; }
    bool allowSceneActivation = true;
    // Called once when the operation is done.
    std::vector<std::function<void()>> completed;

private:
    friend class SceneManager;
    float progressValue = 0.0f;
    bool done = false;
    std::string error;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const;

    // Builds and wakes a scene at once; Single unloads the other scenes first.
    Scene& LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    Scene& GetActiveScene();
    // Where GameObject::Create puts a parentless object: the scene a builder
    // is building, else the active scene.
    Scene& SceneForNewObjects();
    bool SetActiveScene(Scene& scene);
    Scene* GetSceneByName(const std::string& name);
    int sceneCount() const { return static_cast<int>(scenes.size()); }
    Scene& GetSceneAt(int index) const;
    // The scene of the objects kept across loads; always loaded.
    Scene& persistentScene() { return *persistent; }

    // Every scene whose objects are live: the loaded ones in load order, then the persistent one.
    std::vector<Scene*> LoadedScenes() const;

    // Frames that a load spends before it reaches 0.9 (the builder runs on the last).
    int loadFrames = 3;

    // Called by the engine at the end of each frame.
    void EndOfFrame();
    // Destroys every scene's objects; the engine calls it as it ends.
    void Shutdown();

private:
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        int framesLeft;
        std::unique_ptr<Scene> scene;
    };
    struct PendingUnload {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
    };

    std::unique_ptr<Scene> Build(const std::string& name);
    // An operation that is over before it began, failed with `message` (also logged).
    static std::shared_ptr<AsyncOperation> Refused(std::string message);
    void Finish(AsyncOperation& op, float progress);
    void UnloadNow(const std::string& name);

    std::map<std::string, Builder> builders;
    std::vector<std::unique_ptr<Scene>> scenes;  // loaded, in load order
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    Scene* building = nullptr;
    std::vector<PendingLoad> loads;
    std::vector<PendingUnload> unloads;
};

}  // namespace engine
