/*
 * Maps interface types to slots, each holding one shared instance, and moves a slot through making
 * and injecting. Claim enters a slot under its types; Find looks it up and, on first use, runs
 * Make and then InjectSlot. Build makes the non-lazy slots before it injects, so an Inject can
 * resolve another slot's finished instance. The WakeBatch held across these steps keeps new
 * objects from waking before they are injected.
 */
#include "engine/di/container.h"

#include "engine/assets/resources.h"
#include "engine/core/scene.h"

namespace engine::di {

namespace detail {

GameObject& MakeTemplateInstance(const std::string& path) {
    GameObject* root = ::engine::Instantiate(path, nullptr);
    if (!root) throw ResolveError("The template '" + path + "' of a binding is not registered.");
    // Bound services live for the whole run, whatever scene is loaded.
    DontDestroyOnLoad(*root);
    return *root;
}

void ThrowNoComponent(const std::string& path, const std::string& interfaceNames, GameObject& root) {
    // The half-bound tree was marked to survive scene loads, so it is destroyed here before the
    // throw.
    DestroyImmediate(root);
    throw ResolveError("The template '" + path + "' has no component implementing " + interfaceNames + ".");
}

}  // namespace detail

Container::Container() = default;
Container::~Container() = default;

void Container::Claim(std::initializer_list<const std::type_info*> types, const std::shared_ptr<detail::Slot>& slot) {
    // Every type is checked before the first is entered, so a clash on the second of two
    // interfaces leaves the first unbound as well.
    for (const std::type_info* type : types) {
        if (bindings.count(std::type_index(*type)))
            throw std::invalid_argument("'" + TypeName(*type) + "' is already bound in the container.");
        slot->names += (slot->names.empty() ? "'" : ", '") + TypeName(*type) + "'";
    }
    for (const std::type_info* type : types) bindings.emplace(std::type_index(*type), slot);
    slots.push_back(slot);
}

void* Container::Find(const std::type_info& type, bool required) {
    auto it = bindings.find(std::type_index(type));
    if (it == bindings.end()) {
        if (!required) return nullptr;
        throw ResolveError("Unable to resolve '" + TypeName(type) + "': nothing is bound to it in the container.");
    }
    std::shared_ptr<detail::Slot> slot = it->second;
    // A slot can be made but not yet injected: during Build, one Inject may resolve a slot whose
    // turn comes later, which is then injected here.
    if (slot->stage != detail::Slot::Stage::Made || !slot->injected) {
        // A template made on the way wakes only once it is injected.
        WakeBatch batch;
        Make(*slot);
        InjectSlot(*slot);
    }
    // Applies to TryResolve too: it gives nullptr for a missing binding, but throws for a
    // destroyed component.
    if (slot->life && !slot->life->alive)
        throw MissingReferenceError("The object bound to '" + TypeName(type) + "' has been destroyed.");
    // Each interface has its own stored pointer, because under multiple inheritance the addresses
    // can differ and the caller casts the void* straight back.
    return slot->interfaces.at(std::type_index(type));
}

void Container::Make(detail::Slot& slot) {
    using Stage = detail::Slot::Stage;
    if (slot.stage == Stage::Made) return;
    if (slot.stage == Stage::Making)
        throw ResolveError("Unable to resolve " + slot.names + ": it is needed while it is being made.");
    if (!slot.make)
        throw ResolveError("Unable to resolve " + slot.names +
                           ": its binding names nothing to make (To, FromInstance or FromComponentInNewTemplate).");
    slot.stage = Stage::Making;
    try {
        slot.make(*this, slot);
    } catch (...) {
        // Back to Unmade with nothing kept, so a later resolve runs the maker afresh instead of
        // reporting a cycle.
        slot.stage = Stage::Unmade;
        slot.interfaces.clear();
        slot.owned.reset();
        slot.injectable = nullptr;
        slot.tree.Reset();
        slot.life.reset();
        throw;
    }
    slot.stage = Stage::Made;
}

void Container::InjectSlot(detail::Slot& slot) {
    // Marked first: an Inject that resolves back into this slot gets the
    // instance as it is instead of injecting it again.
    if (slot.injected) return;
    slot.injected = true;
    if (slot.injectable) Inject(*slot.injectable);
    if (GameObject* root = slot.tree.TryGet()) Inject(*root);
}

void Container::Build() {
    if (built) return;
    built = true;
    WakeBatch batch;
    // A copy: an Inject may still bind.
    auto order = slots;
    for (auto& slot : order)
        if (slot->nonLazy) Make(*slot);
    // Includes lazy slots that a maker or an earlier Resolve has made; those already injected
    // return at once.
    for (auto& slot : order)
        if (slot->stage == detail::Slot::Stage::Made) InjectSlot(*slot);
}

GameObject* Container::Instantiate(std::string_view path, Transform* parent) {
    WakeBatch batch;
    GameObject* root = ::engine::Instantiate(path, parent);
    if (root) Inject(*root);
    return root;
}

void Container::Inject(GameObject& root) {
    // Handles: an Inject may destroy a component further down.
    std::vector<Ref<Component>> targets;
    for (Component* c : root.GetComponentsInChildren<Component>(true))
        if (dynamic_cast<Injectable*>(c)) targets.emplace_back(c);
    for (auto& target : targets)
        if (Component* c = target.TryGet()) Inject(*dynamic_cast<Injectable*>(c));
}

void Container::Inject(Injectable& target) {
    if (target.injected) return;
    // The flag sits on the instance, so one reached both through its slot and through a tree is
    // still injected once.
    target.injected = true;
    target.Inject(*this);
}

}  // namespace engine::di
