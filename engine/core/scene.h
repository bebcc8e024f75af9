#pragma once
// Scenes own their objects. A scene is built by a registered builder, wakes
// its objects in hierarchy order (roots in creation order, parents before
// children) when it is activated, and destroys them when it is unloaded. One
// extra scene holds the objects kept across loads.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name, bool awake = false);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return sceneName; }
    bool isLoaded() const { return awake; }

    GameObject& CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
    GameObject& CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);

    std::vector<GameObject*> GetRootGameObjects() const { return roots; }
    // Every live object, in creation order.
    std::vector<GameObject*> AllObjects() const;

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& o : objects) {
            if (o->pendingDestroy || (!includeInactive && !o->activeInHierarchy())) continue;
            for (T* c : o->GetComponents<T>()) found.push_back(c);
        }
        return found;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects) {
            if (o->pendingDestroy || (!includeInactive && !o->activeInHierarchy())) continue;
            if (T* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    GameObject* FindWithTag(std::string_view tag) const;
    // An active object by name, or a path "Root/Child" from a root.
    GameObject* Find(std::string_view nameOrPath) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class Engine;
    friend void DontDestroyOnLoad(GameObject&);
    friend void DestroyNow(GameObject&);

    // Moves an object and its subtree into another scene's ownership; the
    // caller fixes up the roots.
    static void MoveSubtree(GameObject& object, Scene& to);
    void AddRoot(GameObject& object, int index = -1);
    void RemoveRoot(GameObject& object);
    void Wake();
    void DestroyAll();
    void RemoveObjects(const std::vector<GameObject*>& gone);

    std::string sceneName;
    bool awake;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> roots;
};

// While one of these lives, new objects and components do not wake; when the
// last one ends, everything made meanwhile wakes in creation order. Builders
// and templates use it so that Awake sees a fully wired object tree.
class WakeBatch {
public:
    WakeBatch();
    ~WakeBatch();
    WakeBatch(const WakeBatch&) = delete;
    WakeBatch& operator=(const WakeBatch&) = delete;

    static bool Active();
    static void Record(GameObject& object);
};

// Finds live components across every loaded scene, in load order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false);

}  // namespace engine
