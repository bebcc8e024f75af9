/*
 * Keeps every object of a scene in the owning list `objects`, and the parentless ones also in
 * `roots`, whose order is the sibling order. Waking and destroying start from the roots, while
 * lookups by tag or plain name scan the flat list. Wake batches are shared by all scenes: objects
 * created while one is open are recorded, and their activation runs when the outermost batch ends.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/core/engine.h"

namespace engine {

Scene::Scene(std::string name, bool awake) : sceneName(std::move(name)), awake(awake) {}

Scene::~Scene() { DestroyAll(); }

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    return CreateGameObject(std::move(name), parent, std::make_unique<Transform>());
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    // Refused before anything is built, so the throw leaves both scenes as they were.
    if (parent && &parent->gameObject().scene() != this)
        throw std::invalid_argument("The parent of '" + name + "' belongs to another scene.");
    if (!transform) transform = std::make_unique<Transform>();
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name), std::move(transform)));
    GameObject& ref = *object;
    objects.push_back(std::move(object));
    if (parent) {
        ref.ownTransform->parentTransform = parent;
        parent->children.push_back(ref.ownTransform);
        parent->OnHierarchyChanged();
    } else {
        roots.push_back(&ref);
    }
    if (WakeBatch::Active()) WakeBatch::Record(ref);
    return ref;
}

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> all;
    for (const auto& o : objects)
        if (!o->pendingDestroy) all.push_back(o.get());
    return all;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects)
        if (!o->pendingDestroy && o->activeInHierarchy() && o->CompareTag(tag)) return o.get();
    return nullptr;
}

// For "A/B/C" the root must be named "A", and "B/C" is handed to Transform::Find. Roots that share
// a name are tried in turn, so a miss or an inactive match under one still lets the next answer.
GameObject* Scene::Find(std::string_view nameOrPath) const {
    auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view head = nameOrPath.substr(0, slash);
        for (GameObject* root : roots) {
            if (root->name() != head || !root->activeInHierarchy()) continue;
            if (Transform* t = root->transform().Find(nameOrPath.substr(slash + 1)))
                if (t->gameObject().activeInHierarchy()) return &t->gameObject();
        }
        return nullptr;
    }
    for (const auto& o : objects)
        if (!o->pendingDestroy && o->activeInHierarchy() && o->name() == nameOrPath) return o.get();
    return nullptr;
}

// Collects the subtree first, then transfers the owning pointers, so the objects keep their
// addresses and raw pointers to them stay valid. The stack takes the last child first: an object
// with children A and B arrives as object, B, A.
void Scene::MoveSubtree(GameObject& object, Scene& to) {
    Scene& from = *object.ownerScene;
    if (&from == &to) return;
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        subtree.push_back(o);
        for (Transform* child : o->transform().Children()) stack.push_back(&child->gameObject());
    }
    for (GameObject* o : subtree) {
        auto it = std::find_if(from.objects.begin(), from.objects.end(), [&](const auto& p) { return p.get() == o; });
        if (it == from.objects.end()) continue;
        to.objects.push_back(std::move(*it));
        from.objects.erase(it);
        o->ownerScene = &to;
    }
}

// A root already listed keeps its place. A negative or too large index appends: with three roots,
// 7 becomes 3.
void Scene::AddRoot(GameObject& object, int index) {
    if (std::find(roots.begin(), roots.end(), &object) != roots.end()) return;
    if (index < 0 || index > static_cast<int>(roots.size())) index = static_cast<int>(roots.size());
    roots.insert(roots.begin() + index, &object);
}

void Scene::RemoveRoot(GameObject& object) { roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end()); }

void Scene::Wake() {
    awake = true;
    // Waking code may add or remove roots, which would invalidate iterators into the live list.
    auto copy = roots;
    for (GameObject* root : copy)
        if (!root->pendingDestroy && root->active) root->OnActivationChanged(true);
}

// Each pass reads the front again, so roots added during destruction go too. The loop relies on
// DestroyNow taking the object out of `roots`.
void Scene::DestroyAll() {
    while (!roots.empty()) DestroyNow(*roots.front());
    objects.clear();
}

void Scene::RemoveObjects(const std::vector<GameObject*>& gone) {
    // A whole level's subtree goes at the end of a run: looked up sorted, so
    // the pass does not cost the scene's objects times the subtree's.
    if (gone.size() <= 8) {
        std::erase_if(objects, [&](const auto& o) { return std::find(gone.begin(), gone.end(), o.get()) != gone.end(); });
        return;
    }
    std::vector<GameObject*> sorted = gone;
    // std::less gives a total order even for pointers to unrelated objects, and the search below
    // must use the same order.
    std::sort(sorted.begin(), sorted.end(), std::less<>{});
    std::erase_if(objects, [&](const auto& o) { return std::binary_search(sorted.begin(), sorted.end(), o.get(), std::less<>{}); });
}

// ---- wake batches ----

namespace {
int batchDepth = 0;
// Held as Ref, so an object destroyed before the batch ends reads as null and is skipped.
std::vector<Ref<GameObject>> batchObjects;
}  // namespace

WakeBatch::WakeBatch() { ++batchDepth; }

WakeBatch::~WakeBatch() {
    if (--batchDepth > 0) return;
    // The list is emptied before anything wakes, so a batch opened by waking code starts with its
    // own empty list and does not disturb this loop.
    auto pending = std::move(batchObjects);
    batchObjects.clear();
    for (auto& ref : pending) {
        GameObject* o = ref.TryGet();
        if (o && o->activeInHierarchy()) o->OnActivationChanged(true);
    }
}

bool WakeBatch::Active() { return batchDepth > 0; }

// An object recorded twice keeps its first place and wakes once.
void WakeBatch::Record(GameObject& object) {
    for (auto& r : batchObjects)
        if (r.TryGet() == &object) return;
    batchObjects.emplace_back(&object);
}

}  // namespace engine
