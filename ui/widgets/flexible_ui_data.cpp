#include "ui/widgets/flexible_ui_data.h"

#include <array>
#include <utility>

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// Enumerations are stored as their integers, like every record of the game.
template <class Enum>
void OptionalEnum(const Json& json, std::string_view key, Enum& out) {
    auto value = static_cast<int32_t>(out);
    engine::OptionalField(json, key, value);
    out = static_cast<Enum>(value);
}

engine::Color ParseColor(const std::string& text, const std::string& field) {
    engine::Color color;
    if (!engine::ParseHtmlString(text, color))
        throw engine::AssetFieldError(field, "'" + text + "' is not an HTML colour");
    return color;
}

void OptionalColor(const Json& json, std::string_view key, engine::Color& out) {
    if (json.is_object() && !json.contains(std::string(key))) return;
    std::string text;
    engine::RequiredField(json, key, text);
    out = ParseColor(text, std::string(key));
}

// Each entry of a list, with the entry's position added to a field it names.
template <class Entry, class Read>
void ReadList(const Json& json, std::string_view key, std::vector<Entry>& out, Read read) {
    if (!json.contains(std::string(key))) return;
    const Json& list = json.at(std::string(key));
    if (!list.is_array()) throw engine::AssetFieldError(std::string(key), "expected a list");
    out.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        Entry entry;
        try {
            read(list[i], entry);
        } catch (const engine::AssetFieldError& error) {
            const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
            throw engine::AssetFieldError(error.field().empty() ? at : at + "." + error.field(), error.reason());
        }
        out.push_back(std::move(entry));
    }
}

constexpr std::array<const char*, 18> kTextTypeNames = {
    "None",  "Head",          "Body",           "Title",           "Button",          "Bold",
    "Black", "ClassyText",    "SuperBold",      "ButtonGreenWork", "ButtonRedWork",   "ButtonYellowWork",
    "ButtonBlueWork", "ButtonPurpleWork", "Numbers", "ButtonPinkWork", "CondensedText", "MagneticText",
};
constexpr std::array<const char*, 3> kButtonTypeNames = {"None", "Rectangle", "Round"};

}  // namespace

engine::Ref<engine::Font> FlexibleUIData::FontNamed(std::string_view fontName) {
    if (fontName.empty()) return {};
    for (const auto& font : fonts)
        if (font->name() == fontName) return engine::Ref<engine::Font>(font.get());
    fonts.push_back(std::make_unique<engine::Font>(std::string(fontName)));
    return engine::Ref<engine::Font>(fonts.back().get());
}

engine::Ref<engine::Sprite> FlexibleUIData::SpriteNamed(std::string_view spriteName) {
    if (spriteName.empty()) return {};
    for (const auto& sprite : sprites)
        if (sprite->name() == spriteName) return engine::Ref<engine::Sprite>(sprite.get());
    // White, so that the image's own colour is the colour on screen.
    sprites.push_back(std::make_unique<engine::Sprite>(std::string(spriteName), engine::Color::White()));
    return engine::Ref<engine::Sprite>(sprites.back().get());
}

std::string FlexibleUIData::NameOf(TEXT_TYPES type) {
    const auto index = static_cast<size_t>(type);
    return index < kTextTypeNames.size() ? kTextTypeNames[index] : std::to_string(static_cast<int32_t>(type));
}

std::string FlexibleUIData::NameOf(BUTTON_TYPES type) {
    const auto index = static_cast<size_t>(type);
    return index < kButtonTypeNames.size() ? kButtonTypeNames[index] : std::to_string(static_cast<int32_t>(type));
}

void from_json(const Json& json, FlexibleUIData& data) {
    if (!json.is_object()) throw engine::AssetFieldError({}, "expected an object");
    auto fontField = [&](const Json& entry, engine::Ref<engine::Font>& out) {
        std::string fontName;
        engine::OptionalField(entry, "fontAsset", fontName);
        out = data.FontNamed(fontName);
    };
    auto spriteField = [&](const Json& entry, std::string_view key, engine::Ref<engine::Sprite>& out) {
        std::string spriteName;
        engine::OptionalField(entry, key, spriteName);
        out = data.SpriteNamed(spriteName);
    };

    ReadList(json, "flexibleUIText", data.flexibleUIText, [&](const Json& e, FlexibleUIData::FlexibleTextData& t) {
        engine::OptionalField(e, "name", t.name);
        OptionalEnum(e, "type", t.type);
        fontField(e, t.fontAsset);
        OptionalEnum(e, "fontStyle", t.fontStyle);
        engine::OptionalField(e, "fontSize", t.fontSize);
        engine::OptionalField(e, "lineSpacing", t.lineSpacing);
        OptionalColor(e, "color", t.color);
        engine::OptionalField(e, "hasBestFit", t.hasBestFit);
        engine::OptionalField(e, "hasOutline", t.hasOutline);
        engine::OptionalField(e, "outlineMaterial", t.outlineMaterial);
    });
    ReadList(json, "flexibleUITextMesh", data.flexibleUITextMesh,
             [&](const Json& e, FlexibleUIData::FlexibleTextMeshData& t) {
                 engine::OptionalField(e, "name", t.name);
                 OptionalEnum(e, "type", t.type);
                 fontField(e, t.fontAsset);
                 OptionalEnum(e, "fontStyle", t.fontStyle);
                 engine::OptionalField(e, "fontSize", t.fontSize);
                 engine::OptionalField(e, "lineSpacing", t.lineSpacing);
                 OptionalColor(e, "color", t.color);
                 engine::OptionalField(e, "autoSize", t.autoSize);
             });
    ReadList(json, "flexibleUIButtons", data.flexibleUIButtons,
             [&](const Json& e, FlexibleUIData::FlexibleButtonData& b) {
                 engine::OptionalField(e, "name", b.name);
                 OptionalEnum(e, "type", b.type);
                 engine::OptionalField(e, "hasText", b.hasText);
                 ReadList(e, "buttonProperties", b.buttonProperties,
                          [&](const Json& p, FlexibleUIData::FlexibleButtonProperties& props) {
                              OptionalEnum(p, "buttonMode", props.buttonMode);
                              spriteField(p, "buttonSprite", props.buttonSprite);
                              OptionalEnum(p, "imageType", props.imageType);
                          });
             });
    ReadList(json, "flexibleUIToggles", data.flexibleUIToggles,
             [&](const Json& e, FlexibleUIData::FlexibleToggleData& t) {
                 engine::OptionalField(e, "name", t.name);
                 engine::OptionalField(e, "haveOwnColor", t.haveOwnColor);
                 engine::OptionalField(e, "alphaAlwaysActive", t.alphaAlwaysActive);
                 OptionalColor(e, "toggleSelectedColor", t.toggleSelectedColor);
                 OptionalColor(e, "toggleUnSelectedColor", t.toggleUnSelectedColor);
                 std::vector<std::string> colors;
                 engine::OptionalField(e, "toggleColors", colors);
                 t.toggleColors.clear();
                 for (size_t i = 0; i < colors.size(); ++i)
                     t.toggleColors.push_back(ParseColor(colors[i], "toggleColors[" + std::to_string(i) + "]"));
                 spriteField(e, "toggleSprite", t.toggleSprite);
             });
}

}  // namespace game
