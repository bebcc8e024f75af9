/*
 * Builds two UI objects in code, a round button and a world-space price pop-up, and registers
 * their builders under template paths. Each builder creates a root under the given parent, adds
 * components and child objects, wires the references between them and returns the root. The
 * pop-up's lines are linked to the icon and label that ResourceLine::Show writes to, then handed
 * to the panel in order.
 */
#include "ui/widgets/ui_templates.h"

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_label.h"
#include "ui/widgets/flexible_ui_button.h"
#include "ui/widgets/flexible_ui_text.h"
#include "ui/widgets/flexible_ui_text_mesh.h"
#include "ui/widgets/multi_resource_panel.h"
#include "ui/widgets/resource_line.h"
#include <string>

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
    // Anchors at opposite corners with zero offsets stretch the label over the whole button, so it
    // follows when the button is resized.
    labelRect.SetAnchorMin({0.0f, 0.0f});
    labelRect.SetAnchorMax({1.0f, 1.0f});
    labelRect.SetOffsetMin({0.0f, 0.0f});
    labelRect.SetOffsetMax({0.0f, 0.0f});
    auto& text = labelObject.AddComponent<engine::Text>();
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    // Keeps the label, which covers the button, from catching pointer hits meant for the button.
    text.raycastTarget = false;
    auto& label = labelObject.AddComponent<UITools::FlexibleUIText>();
    label.textTypes = FlexibleUIData::TEXT_TYPES::Button;
    label.textLabel = engine::Ref<engine::Text>(&text);
    button.buttonText = engine::Ref<UITools::FlexibleUIText>(&label);

    // The look is set when the template is made, as an authored button
    // carries it; buttons do not restyle themselves when they wake.
    label.ApplySkin();
    button.ApplySkin();
    return object;
}

// A canvas of 260 × 90 units at a hundredth of a unit each: 2.6 × 0.9 world
// units over the tag, tilted back to face the level's pitched camera.
engine::GameObject& BuildPricePopup(engine::Transform* parent) {
    engine::GameObject& object = engine::ui::CreateUIObject("PricePopup", parent);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    engine::RectTransform& rect = engine::ui::RectOf(object);
    rect.SetSizeDelta({260.0f, 90.0f});
    rect.SetLocalScale(engine::Vector3(0.01f));
    rect.SetLocalPosition({0.0f, 1.3f, 0.0f});
    rect.SetLocalEulerAngles({50.0f, 0.0f, 0.0f});
    object.AddComponent<engine::Image>().SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.85f));

    auto& panel = object.AddComponent<MultiResourcePanel>();
    constexpr int kLines = 3;
    for (int i = 0; i < kLines; ++i) {
        engine::GameObject& lineObject = engine::ui::CreateUIObject("Line" + std::to_string(i), &object.transform());
        engine::RectTransform& lineRect = engine::ui::RectOf(lineObject);
        lineRect.SetSizeDelta({240.0f, 80.0f});
        lineRect.SetAnchoredPosition({0.0f, -85.0f * static_cast<float>(i)});
        auto& line = lineObject.AddComponent<ResourceLine>();

        engine::GameObject& iconObject = engine::ui::CreateUIObject("Icon", &lineObject.transform());
        engine::ui::RectOf(iconObject).SetSizeDelta({70.0f, 70.0f});
        // With centred pivots the icon spans -115 to -45 and the amount -35 to 115, leaving 10
        // between them and keeping both inside the 240-wide line.
        engine::ui::RectOf(iconObject).SetAnchoredPosition({-80.0f, 0.0f});
        line.icon = &iconObject.AddComponent<engine::Image>();

        engine::GameObject& amountObject = engine::ui::CreateUIObject("Amount", &lineObject.transform());
        engine::ui::RectOf(amountObject).SetSizeDelta({150.0f, 80.0f});
        engine::ui::RectOf(amountObject).SetAnchoredPosition({40.0f, 0.0f});
        auto& label = amountObject.AddComponent<engine::TextLabel>();
        label.SetFontSize(56.0f);
        label.SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
        auto& amount = amountObject.AddComponent<UITools::FlexibleUITextMesh>();
        // ResourceLine::Show reaches the label through amount->textMesh, so both this link and
        // line.amount must be set.
        amount.textMesh = &label;
        line.amount = &amount;
        // Lines start hidden; ResourceLine::Show activates the line it fills.
        lineObject.SetActive(false);
        panel.lines.emplace_back(&line);
    }
    return object;
}

}  // namespace

// Keep each path paired with its own builder: both builders have the same signature, so a swap
// would still compile.
void RegisterUiTemplates() {
    engine::Resources::RegisterTemplate(UITools::FlexibleUIButton::kTemplatePath, BuildButton);
    engine::Resources::RegisterTemplate(kPricePopupPath, BuildPricePopup);
}

}  // namespace game
