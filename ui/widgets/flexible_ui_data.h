#pragma once
// The UI skin: the named text, button and toggle styles that the labels,
// pressable buttons and toggle groups take their look from. Loaded from
// "FlexibleUIData". Fonts and sprites are named in the file; the skin makes
// each named font once and each named sprite once as a placeholder, which
// the desktop back end draws as a rounded shape carrying the name's initial.
// Colours are HTML colours ("#FF8000", "#FF8000CC", "white").

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/asset.h"
#include "engine/color.h"
#include "engine/core/object.h"
#include "engine/json/json.h"
#include "engine/render/sprite.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "ui/widgets/flexible_enum.h"

namespace game {

class FlexibleUIData : public engine::Asset {
public:
    enum class TEXT_TYPES : int32_t {
        None = 0,
        Head = 1,
        Body = 2,
        Title = 3,
        Button = 4,
        Bold = 5,
        Black = 6,
        ClassyText = 7,
        SuperBold = 8,
        ButtonGreenWork = 9,
        ButtonRedWork = 10,
        ButtonYellowWork = 11,
        ButtonBlueWork = 12,
        ButtonPurpleWork = 13,
        Numbers = 14,
        ButtonPinkWork = 15,
        CondensedText = 16,
        MagneticText = 17,
    };
    enum class BUTTON_TYPES : int32_t { None = 0, Rectangle = 1, Round = 2 };

    // A style of the plain label.
    struct FlexibleTextData {
        std::string name;
        TEXT_TYPES type = TEXT_TYPES::None;
        engine::Ref<engine::Font> fontAsset;
        engine::FontStyle fontStyle = engine::FontStyle::Normal;
        int32_t fontSize = 14;
        int32_t lineSpacing = 1;
        engine::Color color = engine::Color::White();
        bool hasBestFit = false;
        bool hasOutline = false;
        // The name of the outline material; no label draws an outline.
        std::string outlineMaterial;
    };
    // A style of the rich label, at the same position as its plain twin.
    struct FlexibleTextMeshData {
        std::string name;
        TEXT_TYPES type = TEXT_TYPES::None;
        engine::Ref<engine::Font> fontAsset;
        engine::FontStyles fontStyle = engine::FontStyles::Normal;
        int32_t fontSize = 36;
        int32_t lineSpacing = 0;
        engine::Color color = engine::Color::White();
        bool autoSize = false;
    };
    struct FlexibleButtonProperties {
        UITools::ButtonMode buttonMode = UITools::ButtonMode::Default;
        engine::Ref<engine::Sprite> buttonSprite;
        engine::Image::Type imageType = engine::Image::Type::Simple;
    };
    struct FlexibleButtonData {
        std::string name;
        BUTTON_TYPES type = BUTTON_TYPES::None;
        bool hasText = false;
        std::vector<FlexibleButtonProperties> buttonProperties;
    };
    struct FlexibleToggleData {
        // The key the toggle groups name the style by.
        std::string name;
        bool haveOwnColor = false;
        bool alphaAlwaysActive = false;
        engine::Color toggleSelectedColor = engine::Color::White();
        engine::Color toggleUnSelectedColor = engine::Color::White();
        // One colour per toggle position, read when haveOwnColor is set.
        std::vector<engine::Color> toggleColors;
        engine::Ref<engine::Sprite> toggleSprite;
    };

    std::vector<FlexibleTextData> flexibleUIText;
    std::vector<FlexibleTextMeshData> flexibleUITextMesh;
    std::vector<FlexibleButtonData> flexibleUIButtons;
    std::vector<FlexibleToggleData> flexibleUIToggles;

    // The skin's font or placeholder sprite of that name, made on first
    // request and kept with the skin; an empty name gives none.
    engine::Ref<engine::Font> FontNamed(std::string_view fontName);
    engine::Ref<engine::Sprite> SpriteNamed(std::string_view spriteName);

    // The names the styles are written with ("Body", "Round").
    static std::string NameOf(TEXT_TYPES type);
    static std::string NameOf(BUTTON_TYPES type);

private:
    std::vector<std::unique_ptr<engine::Font>> fonts;
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
};

// Reads the skin file; a colour that is not an HTML colour or a field of the
// wrong type names its field.
// The skin's fields, each optional in the file (an absent one keeps its
// default); fonts and sprites are named and made by the skin, colours are
// HTML colour texts, enumerations their integers.
FROSTWORKS_DECLARED_FIELDS(FlexibleUIData::FlexibleTextData, name, type, fontAsset, fontStyle, fontSize, lineSpacing,
                           color, hasBestFit, hasOutline, outlineMaterial)
FROSTWORKS_DECLARED_FIELDS(FlexibleUIData::FlexibleTextMeshData, name, type, fontAsset, fontStyle, fontSize,
                           lineSpacing, color, autoSize)
FROSTWORKS_DECLARED_FIELDS(FlexibleUIData::FlexibleButtonProperties, buttonMode, buttonSprite, imageType)
FROSTWORKS_DECLARED_FIELDS(FlexibleUIData::FlexibleButtonData, name, type, hasText, buttonProperties)
FROSTWORKS_DECLARED_FIELDS(FlexibleUIData::FlexibleToggleData, name, haveOwnColor, alphaAlwaysActive,
                           toggleSelectedColor, toggleUnSelectedColor, toggleColors, toggleSprite)
FROSTWORKS_DECLARED_FIELDS(FlexibleUIData, flexibleUIText, flexibleUITextMesh, flexibleUIButtons, flexibleUIToggles)

void from_json(const nlohmann::ordered_json& json, FlexibleUIData& data);

}  // namespace game
