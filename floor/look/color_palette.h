#pragma once
// One colour palette of the level: the colours the sky, floor, buildings,
// water and edges take, written to the shaders' globals by the colour
// manager. Read from "Palettes/<name>.json", each colour as HTML colour text.

#include <nlohmann/json.hpp>

#include "engine/assets/asset.h"
#include "engine/color.h"

namespace game {

class ColorPalette : public engine::Asset {
public:
    engine::Color skTop;
    engine::Color skBottom;
    engine::Color floorFog;
    engine::Color floorDark;
    engine::Color floorLight;
    engine::Color buildingBottom;
    engine::Color buildingTop;
    engine::Color waterColor1;
    engine::Color waterColor2;
    engine::Color waterColor3;
    engine::Color edgeLight;
    engine::Color edgeDark;
};

// The twelve colours once: each one's key in the asset file and the shader
// global it sets.
struct PaletteColour {
    const char* key;
    engine::Color ColorPalette::*field;
    const char* global;
};
inline constexpr PaletteColour kPaletteColours[] = {
    {"skTop", &ColorPalette::skTop, "_ColorTop"},
    {"skBottom", &ColorPalette::skBottom, "_ColorBot"},
    {"floorFog", &ColorPalette::floorFog, "_FogColor"},
    {"floorDark", &ColorPalette::floorDark, "_DarkCol"},
    {"floorLight", &ColorPalette::floorLight, "_Color"},
    {"buildingBottom", &ColorPalette::buildingBottom, "_GradColor"},
    {"buildingTop", &ColorPalette::buildingTop, "_BuildingColor"},
    {"waterColor1", &ColorPalette::waterColor1, "_Color1"},
    {"waterColor2", &ColorPalette::waterColor2, "_Color2"},
    {"waterColor3", &ColorPalette::waterColor3, "_Color3"},
    {"edgeLight", &ColorPalette::edgeLight, "_EdgeColor"},
    {"edgeDark", &ColorPalette::edgeDark, "_EdgeDarkColor"},
};

// Every one of the twelve colours is required.
void from_json(const nlohmann::ordered_json& json, ColorPalette& palette);

}  // namespace game
