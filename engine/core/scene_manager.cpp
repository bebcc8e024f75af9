/*
 * Builds scenes through registered functions and owns the loaded ones, with the persistent scene
 * held apart so that unloading never reaches it. LoadScene does all its work inside the call,
 * while the async calls only queue a request. EndOfFrame then advances the oldest load by one step
 * and carries out the queued unloads. In both kinds of load the new scene is built first, then the
 * old ones are unloaded if the mode is Single, and the new one is woken last.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

namespace {
const char* kPersistentName = "DontDestroyOnLoad";
const char* kDefaultName = "Untitled";
}  // namespace

SceneManager::SceneManager() : persistent(std::make_unique<Scene>(kPersistentName, true)) {
    scenes.push_back(std::make_unique<Scene>(kDefaultName, true));
    active = scenes.back().get();
}

SceneManager::~SceneManager() { Shutdown(); }

// Queued operations are dropped without being finished, so their callbacks do not run. Scenes go
// from the newest to the oldest, and each stays in the list while its objects are destroyed. The
// persistent scene loses its objects but remains.
void SceneManager::Shutdown() {
    loads.clear();
    unloads.clear();
    while (!scenes.empty()) {
        scenes.back()->DestroyAll();
        scenes.pop_back();
    }
    active = nullptr;
    if (persistent) persistent->DestroyAll();
}

void SceneManager::Register(const std::string& name, Builder builder) { builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) const { return builders.count(name) > 0; }

std::unique_ptr<Scene> SceneManager::Build(const std::string& name) {
    auto it = builders.find(name);
    if (it == builders.end()) throw std::invalid_argument("Scene '" + name + "' couldn't be loaded: it is not registered.");
    auto scene = std::make_unique<Scene>(name, false);
    // Saving the previous value lets a builder trigger another build. It is restored on a throw as
    // well, or SceneForNewObjects would return a scene that no longer exists.
    Scene* previous = building;
    building = scene.get();
    try {
        it->second(*scene);
    } catch (...) {
        building = previous;
        throw;
    }
    building = previous;
    return scene;
}

Scene& SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    // Building comes before unloading, so an unknown name or a throwing builder leaves the current
    // scenes untouched.
    auto scene = Build(name);
    if (mode == LoadSceneMode::Single) {
        while (!scenes.empty()) UnloadNow(scenes.front()->name());
    }
    Scene& ref = *scene;
    scenes.push_back(std::move(scene));
    // Set before waking, so that in Single mode parentless objects made by waking code land in the
    // new scene.
    if (mode == LoadSceneMode::Single || !active) active = &ref;
    ref.Wake();
    return ref;
}

// The caller gets an operation that is already done and failed, with progress still 0.
std::shared_ptr<AsyncOperation> SceneManager::Refused(std::string message) {
    Log::Error(message);
    auto op = std::make_shared<AsyncOperation>();
    op->error = std::move(message);
    op->done = true;
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) return Refused("Scene '" + name + "' couldn't be loaded: it is not registered.");
    auto op = std::make_shared<AsyncOperation>();
    // At least one frame is spent even when `loadFrames` is 0 or less, so the builder runs in
    // EndOfFrame and not inside this call.
    loads.push_back({name, mode, op, std::max(1, loadFrames), nullptr});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    if (!GetSceneByName(name)) return Refused("Scene '" + name + "' can't be unloaded: it is not loaded.");
    auto op = std::make_shared<AsyncOperation>();
    unloads.push_back({name, op});
    return op;
}

// Creates an empty, awake scene when none is active, for instance after the last one was unloaded.
Scene& SceneManager::GetActiveScene() {
    if (!active) {
        scenes.push_back(std::make_unique<Scene>(kDefaultName, true));
        active = scenes.back().get();
    }
    return *active;
}

Scene& SceneManager::SceneForNewObjects() { return building ? *building : GetActiveScene(); }

// The persistent scene is not in `scenes`, so passing it returns false, as does a scene that has
// not woken yet.
bool SceneManager::SetActiveScene(Scene& scene) {
    for (auto& s : scenes)
        if (s.get() == &scene && scene.isLoaded()) {
            active = &scene;
            return true;
        }
    return false;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : scenes)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene& SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) throw std::out_of_range("Scene index out of range");
    return *scenes[static_cast<size_t>(index)];
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> list;
    for (const auto& s : scenes)
        if (s->isLoaded()) list.push_back(s.get());
    list.push_back(persistent.get());
    return list;
}

void SceneManager::Finish(AsyncOperation& op, float progress) {
    op.progressValue = progress;
    op.done = true;
    // `done` is already set when callbacks run. Moving the list out keeps the loop valid if a
    // callback adds to `completed`; such an addition is not called here.
    auto callbacks = std::move(op.completed);
    op.completed.clear();
    for (auto& cb : callbacks) Engine::Guarded("scene operation completed", cb);
}

void SceneManager::UnloadNow(const std::string& name) {
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s->name() == name; });
    if (it == scenes.end()) return;
    Scene* gone = it->get();
    gone->DestroyAll();
    // Destroying objects can run code that changes `scenes`, so the old iterator is not reused and
    // the scene is found again by its address.
    it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == gone; });
    if (it != scenes.end()) scenes.erase(it);
    if (active == gone) active = scenes.empty() ? nullptr : scenes.front().get();
}

void SceneManager::EndOfFrame() {
    // Loads run one after another: only the oldest advances.
    if (!loads.empty()) {
        PendingLoad& load = loads.front();
        if (load.framesLeft > 0) {
            --load.framesLeft;
            int steps = std::max(1, loadFrames);
            // With `loadFrames` at 3 the successive frames report 0.3, 0.6 and 0.9. Activation
            // comes in a later frame at the earliest.
            load.op->progressValue = 0.9f * static_cast<float>(steps - load.framesLeft) / static_cast<float>(steps);
            if (load.framesLeft == 0) {
                try {
                    load.scene = Build(load.name);
                } catch (const std::exception& e) {
                    Log::Error("Scene '" + load.name + "' failed to load: " + e.what());
                    load.op->error = e.what();
                }
                // Pins the value against float rounding, and covers a failed build too.
                load.op->progressValue = 0.9f;
            }
        } else if (!load.scene) {
            // The operation is copied and the entry erased before callbacks run, because a
            // callback may queue a load and reallocate `loads`, leaving `load` dangling. A failed
            // build ends here, one frame after the error, with progress at 0.9.
            auto op = load.op;
            loads.erase(loads.begin());
            Finish(*op, 0.9f);
        } else if (load.op->allowSceneActivation) {
            auto op = load.op;
            auto scene = std::move(load.scene);
            LoadSceneMode mode = load.mode;
            loads.erase(loads.begin());
            if (mode == LoadSceneMode::Single)
                while (!scenes.empty()) UnloadNow(scenes.front()->name());
            Scene& ref = *scene;
            scenes.push_back(std::move(scene));
            if (mode == LoadSceneMode::Single || !active) active = &ref;
            ref.Wake();
            Finish(*op, 1.0f);
        }
    }
    // Takes the whole batch, so an unload requested by a callback waits for the next frame. If the
    // scene has already gone, UnloadNow does nothing and the operation still finishes at 1.
    auto pending = std::move(unloads);
    unloads.clear();
    for (auto& u : pending) {
        UnloadNow(u.name);
        Finish(*u.op, 1.0f);
    }
}

}  // namespace engine
