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

// Every one of the twelve colours is required.
void from_json(const nlohmann::ordered_json& json, ColorPalette& palette);

}  // namespace game
