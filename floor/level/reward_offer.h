#pragma once
// What every world-space reward offer of the floor does when it is set up:
// its canvas faces the UI camera and its icon shows the coin.

#include "core/coin_type.h"
#include "engine/core/object.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace game {

void PrepareRewardOffer(const engine::Ref<engine::Canvas>& canvasWorld, const engine::Ref<engine::Image>& rewardIcon,
                        CoinType coinType);

}  // namespace game
