/*
 * Keeps one process-wide table of layer names and translates between names, indices and bit masks
 * by linear search. SetName and ResetNames change the table without any locking, so later lookups
 * see the new names at once.
 */
#include "engine/physics/layers.h"

#include <array>
#include <stdexcept>

namespace engine {

namespace {

std::array<std::string, Layers::kCount> BuiltInNames() {
    std::array<std::string, Layers::kCount> names;
    names[Layers::kDefault] = "Default";
    names[Layers::kTransparentFX] = "TransparentFX";
    names[Layers::kIgnoreRaycast] = "Ignore Raycast";
    names[Layers::kWater] = "Water";
    names[Layers::kUI] = "UI";
    return names;
}

std::array<std::string, Layers::kCount>& Names() {
    // Built on the first call, so it is ready even for static initializers elsewhere.
    static std::array<std::string, Layers::kCount> names = BuiltInNames();
    return names;
}

void CheckIndex(int index) {
    if (index < 0 || index >= Layers::kCount)
        throw std::out_of_range("A layer is a number from 0 to 31, not " + std::to_string(index));
}

}  // namespace

void Layers::SetName(int index, std::string name) {
    CheckIndex(index);
    Names()[index] = std::move(name);
}

const std::string& Layers::Name(int index) {
    CheckIndex(index);
    return Names()[index];
}

void Layers::ResetNames() { Names() = BuiltInNames(); }

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    // If two layers share a name, the lower index wins.
    for (int i = 0; i < Layers::kCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= Layers::kCount) return {};
    return Names()[layer];
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // Unsigned, so that layer 31 can be shifted in. With the built-in names, Default and Water
    // give 1 | 16 = 17.
    uint32_t mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int32_t>(mask);
}

}  // namespace engine
