/*
 * A text label with fractional font sizes and optional automatic sizing. Most setters ignore an
 * equal value and otherwise go through Changed, which requests both a redraw and a new layout. The
 * measuring methods work on the parsed text, so tags take up no room.
 */
#include "engine/ui/text_label.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

void TextLabel::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void TextLabel::SetText(std::string value) {
    if (content == value) return;
    content = std::move(value);
    Changed();
}

void TextLabel::SetFont(Ref<Font> value) {
    if (fontValue == value) return;
    fontValue = std::move(value);
    Changed();
}

// With auto sizing on, the size is fitted to the rect on each call and may differ from the one
// set; without a rect transform it falls back to the set size.
float TextLabel::fontSize() const {
    if (!autoSize) return size;
    RectTransform* rt = TryRectTransform();
    if (!rt) return size;
    Rect r = rt->rect();
    return TextMetrics::FitSize(GetParsedText(), r.width, r.height, minSize, maxSize);
}

void TextLabel::SetFontSize(float value) {
    if (size == value) return;
    size = value;
    Changed();
}

void TextLabel::SetFontSizeMin(float value) {
    if (minSize == value) return;
    minSize = value;
    Changed();
}

void TextLabel::SetFontSizeMax(float value) {
    if (maxSize == value) return;
    maxSize = value;
    Changed();
}

void TextLabel::SetEnableAutoSizing(bool value) {
    if (autoSize == value) return;
    autoSize = value;
    Changed();
}

void TextLabel::SetFontStyle(FontStyles value) {
    if (style == value) return;
    style = value;
    Changed();
}

void TextLabel::SetAlignment(TextAlignmentOptions value) {
    if (align == value) return;
    align = value;
    // Skips Changed because alignment does not enter the preferred size.
    SetVerticesDirty();
}

void TextLabel::SetRichText(bool value) {
    if (rich == value) return;
    rich = value;
    Changed();
}

std::string TextLabel::GetParsedText() const { return rich ? StripRichTextTags(content) : content; }

// Uses the set size, not fontSize(): an auto-sized result depends on the rect, and a layout that
// sizes the rect from it would feed back into itself.
float TextLabel::preferredWidth() const { return TextMetrics::Width(GetParsedText(), size); }
float TextLabel::preferredHeight() const { return TextMetrics::Height(GetParsedText(), size); }

// Marks the vertices dirty even though no property changed; it builds nothing itself.
void TextLabel::ForceMeshUpdate() { SetVerticesDirty(); }

}  // namespace engine
