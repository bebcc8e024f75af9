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
    if (palettesBag)
        ChangeColors(palettesBag->NextElement());
    else
        ChangeColors(CollectionExtensions::PickRandom(palettes));
}

void ColorManager::ChangeColors(engine::Ref<ColorPalette> colorPalette) {
    if (!colorPalette) return;
    currentPalette = colorPalette;
    const ColorPalette& p = *colorPalette;
    using engine::Shader;
    Shader::SetGlobalColor("_ColorBot", p.skBottom);
    Shader::SetGlobalColor("_ColorTop", p.skTop);
    Shader::SetGlobalColor("_FogColor", p.floorFog);
    Shader::SetGlobalColor("_GradColor", p.buildingBottom);
    Shader::SetGlobalColor("_BuildingColor", p.buildingTop);
    Shader::SetGlobalColor("_Color", p.floorLight);
    Shader::SetGlobalColor("_DarkCol", p.floorDark);
    Shader::SetGlobalColor("_Color1", p.waterColor1);
    Shader::SetGlobalColor("_Color2", p.waterColor2);
    Shader::SetGlobalColor("_Color3", p.waterColor3);
    Shader::SetGlobalColor("_EdgeColor", p.edgeLight);
    Shader::SetGlobalColor("_EdgeDarkColor", p.edgeDark);
}

}  // namespace game
