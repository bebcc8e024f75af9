/*
 * Fills a palette from JSON by walking the same table the colour manager applies, which keeps key
 * and member paired.
 */
#include "floor/look/color_palette.h"

#include "floor/economy/asset_fields.h"

namespace game {

void from_json(const nlohmann::ordered_json& json, ColorPalette& palette) {
    for (const PaletteColour& colour : kPaletteColours) RequiredColorField(json, colour.key, palette.*colour.field);
}

}  // namespace game
