#pragma once
// The rich UI label that every panel of the game writes into: text with
// inline tags (<b>, <color=#FF0000>, <size=20>...), a font size that can
// shrink to fit its rect (auto-sizing between a minimum and a maximum),
// style flags and an alignment. Headless, the tags are parsed away and the
// text measured with the shared metric.

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

// Style flags; they combine.
enum class FontStyles : int32_t {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    LowerCase = 8,
    UpperCase = 16,
    SmallCaps = 32,
    Strikethrough = 64,
};
constexpr FontStyles operator|(FontStyles a, FontStyles b) {
    return static_cast<FontStyles>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr FontStyles operator&(FontStyles a, FontStyles b) {
    return static_cast<FontStyles>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr bool HasStyle(FontStyles styles, FontStyles flag) { return (styles & flag) == flag; }

enum class TextAlignmentOptions {
    TopLeft = 257,
    Top = 258,
    TopRight = 260,
    Left = 513,
    Center = 514,
    Right = 516,
    BottomLeft = 1025,
    Bottom = 1026,
    BottomRight = 1028,
    Justified = 520,
};

class TextLabel : public Graphic, public ContentLayoutElement {
public:
    const std::string& text() const { return content; }
    virtual void SetText(std::string value);
    Ref<Font> font() const { return fontValue; }
    void SetFont(Ref<Font> value);
    // The size drawn at: the fitted one while auto-sizing, else the one set.
    float fontSize() const;
    void SetFontSize(float value);
    float fontSizeMin() const { return minSize; }
    void SetFontSizeMin(float value);
    float fontSizeMax() const { return maxSize; }
    void SetFontSizeMax(float value);
    bool enableAutoSizing() const { return autoSize; }
    void SetEnableAutoSizing(bool value);
    FontStyles fontStyle() const { return style; }
    void SetFontStyle(FontStyles value);
    TextAlignmentOptions alignment() const { return align; }
    void SetAlignment(TextAlignmentOptions value);
    bool richText() const { return rich; }
    void SetRichText(bool value);
    bool enableWordWrapping = true;

    // The text without its tags, as it reads on screen.
    std::string GetParsedText() const;
    // The size the parsed text needs at the set font size.
    float preferredWidth() const override;
    float preferredHeight() const override;
    // Recomputes what depends on the rect now (the fitted size).
    void ForceMeshUpdate();


private:
    void Changed();

    std::string content;
    Ref<Font> fontValue;
    float size = 36.0f;
    float minSize = 18.0f;
    float maxSize = 72.0f;
    bool autoSize = false;
    FontStyles style = FontStyles::Normal;
    TextAlignmentOptions align = TextAlignmentOptions::TopLeft;
    bool rich = true;
};

}  // namespace engine
