/*
 * Builds small pieces of a scene in code and finds them again by name. AddShape and AddStack
 * create their objects directly under the given parent and return the component the caller goes on
 * to set up. AddStack also fills the slot lists that PhysicalCurrencyManager works on, so the
 * stack can take items at once.
 */
#include "floor/items/scene_pieces.h"

#include <utility>

#include "floor/items/physical_currency_manager.h"

namespace game {

engine::Ref<engine::Material> NewMaterial(const std::string& name, engine::Color color) {
    auto material = engine::Material::Create("Standard");
    material->SetName(name);
    material->SetColor(color);
    return material;
}

engine::MeshRenderer& AddShape(const std::string& name, engine::Transform& parent, engine::MeshKind kind,
                               engine::Vector3 localPosition, engine::Vector3 localScale,
                               engine::Ref<engine::Material> material) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(localPosition);
    object.transform().SetLocalScale(localScale);
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::Mesh::Primitive(kind));
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    // Without a material the renderer keeps whatever it started with.
    if (material) renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

PhysicalCurrencyManager& AddStack(engine::GameObject& holder, int columns, int rows, engine::Vector3 offset) {
    constexpr float kSpacing = 0.55f;
    engine::GameObject& object = engine::GameObject::Create("Stack", &holder.transform());
    object.transform().SetLocalPosition(offset);
    auto& stack = object.AddComponent<PhysicalCurrencyManager>();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Slots are numbered row by row: with four columns, row 1 and column 2 give "Slot6".
            // This order is also the order in which items fill the layer.
            engine::GameObject& slot = engine::GameObject::Create("Slot" + std::to_string(r * columns + c), &object.transform());
            // Centres the grid on the stack object: three columns lie at x = -0.55, 0 and 0.55,
            // two at -0.275 and 0.275.
            slot.transform().SetLocalPosition({(static_cast<float>(c) - static_cast<float>(columns - 1) * 0.5f) * kSpacing,
                                               0.15f,
                                               (static_cast<float>(r) - static_cast<float>(rows - 1) * 0.5f) * kSpacing});
            engine::Ref<engine::Transform> ref(&slot.transform());
            stack.currencyPositions.push_back(ref);
            // The same slots form the base layer, so the manager's Setup does not pick its own and
            // its limit of nine does not apply here.
            stack.basePositions.push_back(ref);
        }
    return stack;
}

engine::Transform* FindNamed(engine::Transform& root, const std::string& name) {
    // The root is tested before its children, and a whole branch before the next sibling, so the
    // earliest branch wins when names repeat.
    if (root.gameObject().name() == name) return &root;
    for (int i = 0; i < root.childCount(); ++i)
        if (engine::Transform* found = FindNamed(root.GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace game
