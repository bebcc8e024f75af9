/*
 * Builds the template of the skinned round button and registers its builder under the button's
 * template path. The button object carries the image, the group and the skin component, and a
 * child holds the text with a skin component of its own.
 */
#include "ui/ui_templates.h"

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/flexible_ui_button.h"
#include "ui/flexible_ui_text.h"

namespace game {

namespace {

engine::GameObject& BuildButton(engine::Transform* parent) {
    engine::GameObject& object = engine::ui::CreateUIObject("Button", parent);
    engine::ui::RectOf(object).SetSizeDelta({100.0f, 100.0f});
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::CanvasGroup>();
    auto& button = object.AddComponent<UITools::FlexibleUIButton>();
    button.buttonTypes = FlexibleUIData::BUTTON_TYPES::Round;

    engine::GameObject& labelObject = engine::ui::CreateUIObject("Text", &object.transform());
    engine::RectTransform& labelRect = engine::ui::RectOf(labelObject);
    // Stretches the text over the whole button, so it follows when an instance is given another
    // size than 100 by 100.
    labelRect.SetAnchorMin({0.0f, 0.0f});
    labelRect.SetAnchorMax({1.0f, 1.0f});
    labelRect.SetOffsetMin({0.0f, 0.0f});
    labelRect.SetOffsetMax({0.0f, 0.0f});
    auto& text = labelObject.AddComponent<engine::Text>();
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    // Lets a touch on the text reach the button's image.
    text.raycastTarget = false;
    auto& label = labelObject.AddComponent<UITools::FlexibleUIText>();
    label.textTypes = FlexibleUIData::TEXT_TYPES::Button;
    label.textLabel = engine::Ref<engine::Text>(&text);
    // Types and references are all set before the skins are applied below, so ApplySkin meets a
    // fully wired button.
    button.buttonText = engine::Ref<UITools::FlexibleUIText>(&label);

    // The look is set when the template is made, as an authored button
    // carries it; buttons do not restyle themselves when they wake.
    label.ApplySkin();
    button.ApplySkin();
    return object;
}

}  // namespace

void RegisterUiTemplates() { engine::Resources::RegisterTemplate(UITools::FlexibleUIButton::kTemplatePath, BuildButton); }

}  // namespace game
