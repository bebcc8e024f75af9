/*
 * Builds UI objects in code by layering small helpers: Box places an object, Fill gives it a
 * colour, and Label, Picture, TextButton and TextInput combine a box with further components. Text
 * never takes touches, so they land on the image behind it. Each helper returns a reference to
 * what it made, which lets the caller go on adjusting it.
 */
#include "ui/panels/template_parts.h"

#include "engine/i18n/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_label.h"

namespace game::template_parts {

using engine::Color;

engine::RectTransform& Stretch(engine::GameObject& object) {
    engine::RectTransform& rect = engine::ui::RectOf(object);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    // With the anchors in the parent's corners, zero offsets make the rect equal to the parent's,
    // and it follows when the parent changes size.
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    return rect;
}

engine::GameObject& Box(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                        engine::Vector2 position) {
    engine::GameObject& object = engine::ui::CreateUIObject(name, &parent);
    engine::RectTransform& rect = engine::ui::RectOf(object);
    // The size delta is the object's real size only while its anchors coincide; on a stretched
    // object it would be added to the parent's size.
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

engine::TextLabel& Label(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                         engine::Vector2 position, float fontSize, Color color, const std::string& text) {
    engine::GameObject& object = Box(name, parent, size, position);
    auto& label = object.AddComponent<engine::TextLabel>();
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(engine::TextAlignmentOptions::Center);
    label.raycastTarget = false;
    // Without a text the label is left as created, for the caller to write later.
    if (!text.empty()) label.SetText(text);
    return label;
}

engine::Image& Fill(engine::GameObject& object, Color color) {
    auto& image = object.AddComponent<engine::Image>();
    // raycastTarget keeps the component's own default here; callers whose image must let touches
    // through turn it off on the returned image.
    image.SetColor(color);
    return image;
}

engine::Image& Picture(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                       engine::Vector2 position, Color color, bool catchesTouches) {
    engine::Image& image = Fill(Box(name, parent, size, position), color);
    image.raycastTarget = catchesTouches;
    return image;
}

engine::GameObject& PanelRoot(const std::string& name, engine::Transform* parent) {
    engine::GameObject& object = engine::ui::CreateUIObject(name, parent);
    Stretch(object);
    // AddPanel looks this group up on the root, so it must exist before the panel component is
    // added.
    object.AddComponent<engine::CanvasGroup>();
    return object;
}

engine::GameObject& Backdrop(const std::string& name, engine::Transform& parent, Color color) {
    engine::GameObject& object = engine::ui::CreateUIObject(name, &parent);
    Stretch(object);
    object.AddComponent<engine::Image>().SetColor(color);
    return object;
}

engine::Button& TextButton(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                           engine::Vector2 position, const char* term, Color color, std::function<void()> press) {
    engine::GameObject& object = Box(name, parent, size, position);
    object.AddComponent<engine::Image>().SetColor(color);
    Label("Text", object.transform(), size, {0.0f, 0.0f}, 44.0f, Color::White())
        .SetText(engine::Localization::Translate(term));
    auto& button = object.AddComponent<engine::Button>();
    // The handler runs as given, with no check that its target still lives; a handler for a panel
    // should come from OnLive, which makes that check.
    button.onClick.AddListener(std::move(press));
    return button;
}

engine::InputField& TextInput(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                              engine::Vector2 position, const char* term) {
    engine::GameObject& object = Box(name, parent, size, position);
    object.AddComponent<engine::Image>().SetColor(Color::White());
    // Leaves a margin of 20 at the sides and 10 above and below: a field of 600 by 100 gets a text
    // area of 560 by 80.
    const engine::Vector2 inner{size.x - 40.0f, size.y - 20.0f};
    auto& placeholder = Box("Placeholder", object.transform(), inner, {0.0f, 0.0f}).AddComponent<engine::Text>();
    placeholder.SetFontSize(40);
    placeholder.SetColor(Color(0.55f, 0.58f, 0.62f, 1.0f));
    placeholder.SetAlignment(engine::TextAnchor::MiddleLeft);
    placeholder.raycastTarget = false;
    placeholder.SetText(engine::Localization::Translate(term));
    // Same rect, font size and alignment as the placeholder, so typed text starts where the
    // placeholder stood.
    auto& typed = Box("Text", object.transform(), inner, {0.0f, 0.0f}).AddComponent<engine::Text>();
    typed.SetFontSize(40);
    typed.SetColor(Color::Black());
    typed.SetAlignment(engine::TextAnchor::MiddleLeft);
    // Tags a player types appear as plain characters instead of styling the text.
    typed.SetSupportRichText(false);
    typed.raycastTarget = false;
    // Added to the box that carries the white image, then pointed at both texts, which have to
    // exist by now.
    auto& field = object.AddComponent<engine::InputField>();
    field.textComponent = &typed;
    field.placeholder = &placeholder;
    return field;
}

}  // namespace game::template_parts
