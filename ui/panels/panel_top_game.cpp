/*
 * Adds to a running total and redraws it as a whole number rounded up, restarting the label's
 * punch each time.
 */
#include "ui/panels/panel_top_game.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/tween/shortcuts.h"
#include "engine/ui/text_label.h"

namespace game {

void PanelTopGame::AddCoins(float added) {
    coins += added;
    if (!textCoins) return;
    // Clamped first: a total past the integers' range would not convert.
    const double shown = std::clamp(std::ceil(static_cast<double>(coins)), -9.0e18, 9.0e18);
    textCoins->SetText(std::to_string(std::isnan(shown) ? int64_t{0} : static_cast<int64_t>(shown)));
    if (twCoins.IsActive()) twCoins.Kill();
    // Back to full size before the next punch, so that coins arriving in quick succession don't
    // build up a distorted scale.
    textCoins->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    twCoins = engine::tween::PunchScale(textCoins->transform(), engine::Vector3(0.3f), 0.2f, 10, 1.0f);
}

}  // namespace game
