#pragma once
// A scene object: a name, a tag, a layer, an activation flag, a transform and
// the components it owns. Objects are made through a scene (or the active
// scene) and destroyed through engine::Destroy.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // A new object in the active scene, under `parent` when given.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The same with a transform of a derived kind (the UI's rect transform).
    static GameObject& Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);

    ~GameObject() override;

    const std::string& name() const { return objectName; }
    void SetName(std::string value) { objectName = std::move(value); }
    std::string GetName() const override { return objectName; }
    const std::string& tag() const { return objectTag; }
    void SetTag(std::string value) {
        objectTag = std::move(value);
        StateChanged();
    }
    bool CompareTag(std::string_view value) const { return objectTag == value; }
    int layer() const { return objectLayer; }
    void SetLayer(int value);

    void SetActive(bool value);
    bool activeSelf() const { return active; }
    bool activeInHierarchy() const;
    // Counts how often the object went from active to inactive in the
    // hierarchy; a routine started before a change of this count has ended.
    uint64_t deactivationCount() const { return deactivations; }

    Transform& transform() const { return *ownTransform; }
    Scene& scene() const { return *ownerScene; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy) found.push_back(t);
        return found;
    }
    // Depth first, this object first, children in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : ownTransform->Children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = ownTransform; t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Changes whenever a component is added or destroyed, or an object moves
    // to another parent, anywhere: what a cache of components found on an
    // object and its parents (a collider's body and listeners) is checked
    // against.
    static uint64_t HierarchyVersion() { return hierarchyVersion; }
    // Changes with the hierarchy and also whenever an object is activated or
    // deactivated, a behaviour enabled or disabled, or a tag set: what a
    // cache of a search by activity or tag (the main camera, whether a
    // canvas is a root) is checked against.
    static uint64_t StateVersion() { return stateVersion; }
    // For the engine's lifecycle: something StateVersion covers changed.
    static void StateChanged() { ++stateVersion; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    friend class Engine;
    friend class WakeBatch;
    friend void DestroyNow(GameObject& object);
    friend void DestroyNow(Component& component);

    GameObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy) found.push_back(t);
        for (Transform* child : ownTransform->Children())
            child->gameObject().CollectInChildren(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    // Runs Awake/OnEnable (or OnDisable) down the subtree after a change of activation.
    void OnActivationChanged(bool nowActive);
    void WakeComponents();
    bool SceneIsAwake() const;

    std::string objectName;
    std::string objectTag = "Untagged";
    int objectLayer = 0;
    bool active = true;
    uint64_t deactivations = 0;
    Scene* ownerScene;
    Transform* ownTransform;
    std::vector<std::unique_ptr<Component>> components;
    bool pendingDestroy = false;

    static inline uint64_t hierarchyVersion = 1;
    static inline uint64_t stateVersion = 1;
};

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}

// Destruction is deferred to the end of the frame (or `delay` seconds of game
// time later); handles read empty from then on. Children go with their parent.
void Destroy(GameObject& object, float delay = 0.0f);
void Destroy(Component& component, float delay = 0.0f);
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);
// Moves a root object (and its subtree) into the scene that survives loads.
void DontDestroyOnLoad(GameObject& object);

// Runs the destruction callbacks and frees the object at once (the engine's
// end-of-frame pass and DestroyImmediate).
void DestroyNow(GameObject& object);
void DestroyNow(Component& component);

}  // namespace engine
