#pragma once
// The plain UI label: one text in one font, size, style and colour, aligned
// in its rect, optionally shrunk to fit (best fit). Its preferred size is the
// text's size in the headless metric.

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

class Text : public Graphic, public ContentLayoutElement {
public:
    const std::string& text() const { return content; }
    virtual void SetText(std::string value);
    Ref<Font> font() const { return fontValue; }
    void SetFont(Ref<Font> value);
    int32_t fontSize() const { return size; }
    void SetFontSize(int32_t value);
    FontStyle fontStyle() const { return style; }
    void SetFontStyle(FontStyle value);
    TextAnchor alignment() const { return anchor; }
    void SetAlignment(TextAnchor value);
    float lineSpacing() const { return spacing; }
    void SetLineSpacing(float value);
    bool supportRichText() const { return richText; }
    void SetSupportRichText(bool value);
    bool resizeTextForBestFit() const { return bestFit; }
    void SetResizeTextForBestFit(bool value);
    int32_t resizeTextMinSize() const { return minSize; }
    void SetResizeTextMinSize(int32_t value);
    int32_t resizeTextMaxSize() const { return maxSize; }
    void SetResizeTextMaxSize(int32_t value);

    // The size the text is drawn at: fontSize, or the best fit in its rect.
    int32_t cachedFontSize() const;
    // The text as drawn: rich tags removed when rich text is on.
    std::string drawnText() const;

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    std::string content;
    Ref<Font> fontValue;
    int32_t size = 14;
    FontStyle style = FontStyle::Normal;
    TextAnchor anchor = TextAnchor::UpperLeft;
    float spacing = 1.0f;
    bool richText = true;
    bool bestFit = false;
    int32_t minSize = 10;
    int32_t maxSize = 40;
};

// Removes <tag> and </tag> markup, keeping text that only looks like a tag
// opener ("a < b").
std::string StripRichTextTags(const std::string& text);

}  // namespace engine
