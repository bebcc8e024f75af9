/*
 * Creates objects, wakes and disables their components as activation changes, and destroys or
 * moves whole subtrees. Waking needs an awake scene and no active WakeBatch, which otherwise
 * records the object instead; disabling is not held back. Callbacks can re-enter this code, so
 * flags such as awoken and pendingDestroy are set before the callbacks they guard. The static
 * version counters are raised here so that caches elsewhere can notice the change.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Create(std::move(name), parent, std::make_unique<Transform>());
}

GameObject& GameObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    // A child joins its parent's scene, whichever scene is the one for new objects.
    Scene& scene = parent ? parent->gameObject().scene() : Engine::Current().scenes().SceneForNewObjects();
    return scene.CreateGameObject(std::move(name), parent, std::move(transform));
}

GameObject::GameObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform)
    : objectName(std::move(name)), ownerScene(&scene), ownTransform(transform.get()) {
    transform->owner = this;
    // The transform counts as awoken from the start, so WakeComponents skips its EngineAwake. It
    // is also component 0, which the destructor's back-to-front order relies on.
    transform->awoken = true;
    components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    MarkDestroyed();
    // Components go in reverse order, the transform last.
    while (!components.empty()) components.pop_back();
}

void GameObject::SetLayer(int value) {
    if (value < 0 || value > 31) throw std::out_of_range("A layer is a number from 0 to 31, not " + std::to_string(value));
    objectLayer = value;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = ownTransform; t; t = t->parent())
        if (!t->gameObject().active) return false;
    return true;
}

bool GameObject::SceneIsAwake() const { return ownerScene->awake && !WakeBatch::Active(); }

void GameObject::SetActive(bool value) {
    if (active == value) return;
    // Compares the effective state, not the flag: under an inactive parent both values are false,
    // and no callbacks run.
    bool was = activeInHierarchy();
    active = value;
    bool now = activeInHierarchy();
    if (was != now) OnActivationChanged(now);
}

void GameObject::OnActivationChanged(bool nowActive) {
    StateChanged();
    if (!nowActive) {
        ++deactivations;
        for (size_t i = 0; i < components.size(); ++i) components[i]->EngineDisable();
        auto children = ownTransform->Children();
        // A child with its own flag off was already inactive in the hierarchy, so its subtree has
        // nothing to disable.
        for (Transform* child : children)
            if (child->gameObject().active) child->gameObject().OnActivationChanged(false);
        return;
    }
    if (WakeBatch::Active()) {
        WakeBatch::Record(*this);
        return;
    }
    if (!ownerScene->awake || pendingDestroy) return;
    WakeComponents();
    auto children = ownTransform->Children();
    for (Transform* child : children) {
        if (!activeInHierarchy()) break;  // an Awake above switched us off again
        if (child->gameObject().active) child->gameObject().OnActivationChanged(true);
    }
}

void GameObject::WakeComponents() {
    // Goes by index because an Awake may add a component, which can reallocate the vector and run
    // this method again inside the loop. If component 1 adds component 2, the inner run wakes 2,
    // and the outer loop then finds its flags set.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->pendingDestroy) continue;
        if (!activeInHierarchy()) return;
        if (!c->awoken) {
            c->awoken = true;
            c->EngineAwake();
        }
        // Checked again because Awake may have switched the object off. A behaviour with its flag
        // off still gets Awake, but OnEnable waits for SetEnabled(true).
        if (!c->pendingDestroy && activeInHierarchy() && c->IsEnabledForLifecycle()) c->EngineEnable();
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    ++hierarchyVersion;
    StateChanged();
    component->owner = this;
    // Stored before waking, so the new component's Awake can already find it through GetComponent.
    components.push_back(std::move(component));
    if (WakeBatch::Active()) {
        WakeBatch::Record(*this);
        return;
    }
    if (ownerScene->awake && activeInHierarchy() && !pendingDestroy) WakeComponents();
}

namespace {

void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().Children()) CollectSubtree(child->gameObject(), out);
}

}  // namespace

void DestroyNow(GameObject& object) {
    // A callback that destroys this object again, or a child of it, ends here, because the whole
    // subtree is marked before the first callback runs.
    if (object.pendingDestroy) return;
    ++GameObject::hierarchyVersion;
    GameObject::StateChanged();
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) o->pendingDestroy = true;

    // Disable while the hierarchy is still whole, then the destroy callbacks.
    for (GameObject* o : subtree)
        if (o->activeInHierarchy())
            for (size_t i = 0; i < o->components.size(); ++i) o->components[i]->EngineDisable();
    // A second pass, so the subtree's OnDisable calls come before its first OnDestroy. Components
    // that never woke get no OnDestroy.
    for (GameObject* o : subtree) {
        for (size_t i = 0; i < o->components.size(); ++i) {
            Component* c = o->components[i].get();
            if (c->awoken && !c->destroyed) {
                c->destroyed = true;
                c->EngineDestroy();
            }
        }
    }
    for (GameObject* o : subtree) {
        o->MarkDestroyed();
        for (auto& c : o->components) c->MarkDestroyedByOwner();
    }

    Transform& t = object.transform();
    if (Transform* parent = t.parent()) {
        // Only the top object is unlinked; its descendants stay attached to it and leave with it.
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
        t.parentTransform = nullptr;
        parent->OnHierarchyChanged();
    } else {
        object.scene().RemoveRoot(object);
    }
    // Comes last, as the steps above still use the object and its transform.
    object.scene().RemoveObjects(subtree);
}

void DestroyNow(Component& component) {
    if (component.pendingDestroy) return;
    GameObject& owner = component.gameObject();
    if (&component == &owner.transform()) {
        Log::Warning("Can't destroy the Transform of '" + owner.name() + "'; destroy the game object instead.");
        return;
    }
    component.pendingDestroy = true;
    ++GameObject::hierarchyVersion;
    GameObject::StateChanged();
    component.EngineDisable();
    if (component.awoken && !component.destroyed) {
        component.destroyed = true;
        component.EngineDestroy();
    }
    component.MarkDestroyedByOwner();
    auto& list = owner.components;
    // Looked up only now, since the callbacks may have changed the list. Erasing frees the
    // component, so the reference is dead afterwards.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) list.erase(it);
}

void Destroy(GameObject& object, float delay) {
    // The due time is in game time, and a negative delay counts as zero. At time 10 a delay of 2.5
    // gives 12.5, and the object goes at the end of the first frame to reach that.
    Engine::Current().QueueDestroy(object, Time::timeAsDouble() + std::max(0.0f, delay));
}

void Destroy(Component& component, float delay) {
    Engine::Current().QueueDestroy(component, Time::timeAsDouble() + std::max(0.0f, delay));
}

void DestroyImmediate(GameObject& object) { DestroyNow(object); }
void DestroyImmediate(Component& component) { DestroyNow(component); }

void DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    // Given a child, this warns but still moves the entire tree from its root.
    if (&root != &object) Log::Warning("DontDestroyOnLoad only works for root objects; keeping '" + root.name() + "'.");
    Scene& persistent = Engine::Current().scenes().persistentScene();
    if (&root.scene() == &persistent) return;
    // Must precede the move, while root.scene() is still the scene that lists it as a root.
    root.scene().RemoveRoot(root);
    Scene::MoveSubtree(root, persistent);
    persistent.AddRoot(root);
}

}  // namespace engine
