/*
 * Sets the referenced scaler's match to either extreme, never a blend.
 */
#include "core/aspect_ratio_helper.h"

#include "engine/ui/canvas_scaler.h"

namespace game {

void AspectRatioHelper::isNormalRatio(bool ratioType) { cScaler->matchWidthOrHeight = ratioType ? 1.0f : 0.0f; }

}  // namespace game
