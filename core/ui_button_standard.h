#pragma once
// The standard button of the message dialogs: a background and a label
// coloured by the kind of answer it gives (neutral, ok, cancel, buy, purple).

#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace game {

class UIButtonStandard : public engine::Behaviour {
public:
    enum class ColorType { Neutral = 0, Ok = 1, Cancel = 2, Buy = 3, Purple = 4 };

    std::vector<engine::Color> colorsBack;
    std::vector<engine::Color> colorsText;
    engine::Ref<engine::Image> backButton;
    engine::Ref<engine::TextLabel> textButton;

    // Colours the button for `idColor` and writes `textButton` on it; a kind
    // without a colour in either list throws std::out_of_range.
    void Setup(ColorType idColor, const std::string& textButton);
};

}  // namespace game
