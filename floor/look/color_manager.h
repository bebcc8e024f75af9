#pragma once
// Colours the level by one of its palettes through the shaders' globals,
// changing palette each time the menu is set up: the palettes come from a
// bag, so every one shows once before any shows again.

#include <memory>
#include <vector>

#include "core/random_bag.h"
#include "core/singleton.h"
#include "engine/core/object.h"
#include "floor/look/color_palette.h"

namespace game {

class ColorManager : public Singleton<ColorManager> {
public:
    // The palette applied last.
    engine::Ref<ColorPalette> currentPalette;
    std::vector<engine::Ref<ColorPalette>> palettes;
    // Made on the manager's first frame; empty until then.
    std::unique_ptr<RandomBag<engine::Ref<ColorPalette>>> palettesBag;

    // The bag is made and its first draw applied.
    void Start() override;

    // An empty palette is ignored.
    void ChangeColors(engine::Ref<ColorPalette> colorPalette);
    // The bag's next palette; before the first frame, any one of them.
    void ChangeRandomPalette();
};

}  // namespace game
