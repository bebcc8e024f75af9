/*
 * Start fills the bag from the palettes and applies a first draw; later changes draw again, and
 * both end in ChangeColors, which writes the palette to the shader globals.
 */
#include "floor/look/color_manager.h"

#include "core/collection_extensions.h"
#include "engine/render/material.h"

namespace game {

void ColorManager::Start() {
    // No palettes, no bag: a bag of nothing has nothing to draw.
    if (palettes.empty()) return;
    palettesBag = std::make_unique<RandomBag<engine::Ref<ColorPalette>>>(palettes);
    ChangeColors(palettesBag->NextElement());
}

void ColorManager::ChangeRandomPalette() {
    // There is no bag before Start, nor after it when there were no palettes.
    if (palettesBag)
        ChangeColors(palettesBag->NextElement());
    else
        ChangeColors(CollectionExtensions::PickRandom(palettes));
}

void ColorManager::ChangeColors(engine::Ref<ColorPalette> colorPalette) {
    if (!colorPalette) return;
    currentPalette = colorPalette;
    // The loop follows the table, so a row added there is applied here too.
    for (const PaletteColour& colour : kPaletteColours)
        engine::Shader::SetGlobalColor(colour.global, colorPalette.TryGet()->*colour.field);
}

}  // namespace game
