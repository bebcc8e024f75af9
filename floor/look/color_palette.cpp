#include "floor/look/color_palette.h"

#include "floor/economy/asset_fields.h"

namespace game {

void from_json(const nlohmann::ordered_json& json, ColorPalette& palette) {
    RequiredColorField(json, "skTop", palette.skTop);
    RequiredColorField(json, "skBottom", palette.skBottom);
    RequiredColorField(json, "floorFog", palette.floorFog);
    RequiredColorField(json, "floorDark", palette.floorDark);
    RequiredColorField(json, "floorLight", palette.floorLight);
    RequiredColorField(json, "buildingBottom", palette.buildingBottom);
    RequiredColorField(json, "buildingTop", palette.buildingTop);
    RequiredColorField(json, "waterColor1", palette.waterColor1);
    RequiredColorField(json, "waterColor2", palette.waterColor2);
    RequiredColorField(json, "waterColor3", palette.waterColor3);
    RequiredColorField(json, "edgeLight", palette.edgeLight);
    RequiredColorField(json, "edgeDark", palette.edgeDark);
}

}  // namespace game
