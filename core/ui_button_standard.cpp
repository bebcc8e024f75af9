/*
 * Paints a button's background and label from two colour lists that are indexed by the same kind.
 */
#include "core/ui_button_standard.h"

#include <stdexcept>

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace game {

namespace {
const engine::Color& ColorFor(const std::vector<engine::Color>& colors, UIButtonStandard::ColorType idColor,
                              const char* list) {
    // The kind's number is the index: Buy, 3, needs a list of at least four colours.
    auto index = static_cast<size_t>(idColor);
    if (index >= colors.size())
        throw std::out_of_range(std::string("UIButtonStandard: ") + list + " has no colour for kind " +
                                std::to_string(index) + " (it holds " + std::to_string(colors.size()) + ").");
    return colors[index];
}
}  // namespace

void UIButtonStandard::Setup(ColorType idColor, const std::string& textButton) {
    // Both colours are looked up before anything is painted, so a missing one throws with the
    // button unchanged.
    const engine::Color& back = ColorFor(colorsBack, idColor, "colorsBack");
    const engine::Color& text = ColorFor(colorsText, idColor, "colorsText");
    backButton->SetColor(back);
    this->textButton->SetColor(text);
    this->textButton->SetText(textButton);
}

}  // namespace game
