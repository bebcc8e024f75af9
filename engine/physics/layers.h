#pragma once
// The 32 object layers and their names, and masks of layers for queries.
// Layers 0, 1, 2, 4 and 5 carry the built-in names; the game names the
// others once at start-up. The table is project-wide, like the project's
// settings it stands for.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kTransparentFX = 1;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kWater = 4;
    static constexpr int kUI = 5;

    // Names layer `index` (0-31); an empty name frees it. Throws out_of_range
    // for an index outside 0-31.
    static void SetName(int index, std::string name);
    static const std::string& Name(int index);
    // Back to the built-in names only (tests).
    static void ResetNames();
};

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(int32_t bits) : value(bits) {}  // NOLINT: a mask is its bits
    constexpr operator int32_t() const { return value; }  // NOLINT

    // The layer of that name, -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of layer `layer`, empty when it has none or is outside 0-31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int32_t GetMask(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1) != 0; }

    int32_t value = 0;
};

}  // namespace engine
