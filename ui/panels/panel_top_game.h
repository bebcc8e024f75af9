#pragma once
// A coin counter for the top of the screen: a running total shown rounded
// up, pulsing at every addition. Nothing in the game shows it yet.

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "ui/panels/panel_transitions.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace game {

class PanelTopGame : public PanelTransitions {
public:
    engine::Ref<engine::TextLabel> textCoins;
    engine::Ref<engine::Image> imgCoins;
    // The running punch of the label.
    engine::Tween twCoins;
    float coins = 0.0f;

    void Setup() {}
    void AddCoins(float added);
};

}  // namespace game
