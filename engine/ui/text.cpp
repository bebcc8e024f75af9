/*
 * Holds a label's text and style, and measures the text as it will be drawn, after tags are
 * stripped. Setters mark the vertices dirty, and the layout too when the preferred size may be
 * affected. Measurements are computed on each call, not cached.
 */
#include "engine/ui/text.h"

#include <cctype>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

// Copies the text while skipping tags, so "<b>Hi</b>" gives "Hi". Tag names are not checked
// against a list: anything shaped like a tag goes, attributes included.
std::string StripRichTextTags(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t start = i + 1;
            if (start < text.size() && text[start] == '/') ++start;
            // A tag needs a letter or '#' right after '<' or '</', which is why "a < b" survives.
            // The cast matters because isalpha is undefined for negative chars, as bytes of UTF-8
            // text can be.
            bool opensTag = start < text.size() &&
                            (std::isalpha(static_cast<unsigned char>(text[start])) || text[start] == '#');
            // Stopping at another '<' or a newline leaves an unclosed opener as text: "<a <b>x"
            // becomes "<a x".
            size_t close = opensTag ? text.find_first_of("<>\n", start) : std::string::npos;
            if (close != std::string::npos && text[close] == '>') {
                std::string name = text.substr(start, close - start);
                if (name == "br") out += '\n';
                i = close + 1;
                continue;
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

void Text::SetText(std::string value) {
    if (content == value) return;
    content = std::move(value);
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetFont(Ref<Font> value) {
    if (fontValue == value) return;
    fontValue = std::move(value);
    SetAllDirty();
}

void Text::SetFontSize(int32_t value) {
    if (size == value) return;
    size = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetFontStyle(FontStyle value) {
    if (style == value) return;
    style = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetAlignment(TextAnchor value) {
    if (anchor == value) return;
    anchor = value;
    // Alignment moves the text inside its rect without altering its preferred size, so no layout
    // pass is requested.
    SetVerticesDirty();
}

void Text::SetLineSpacing(float value) {
    if (spacing == value) return;
    spacing = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetSupportRichText(bool value) {
    if (richText == value) return;
    richText = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetResizeTextForBestFit(bool value) {
    if (bestFit == value) return;
    bestFit = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetResizeTextMinSize(int32_t value) {
    minSize = value;
    // The limits matter only to the best fit, which the preferred size ignores, so the layout
    // stays valid.
    SetVerticesDirty();
}

void Text::SetResizeTextMaxSize(int32_t value) {
    maxSize = value;
    SetVerticesDirty();
}

std::string Text::drawnText() const { return richText ? StripRichTextTags(content) : content; }

int32_t Text::cachedFontSize() const {
    if (!bestFit) return size;
    RectTransform* rt = TryRectTransform();
    if (!rt) return size;
    Rect r = rt->rect();
    float fitted = TextMetrics::FitSize(drawnText(), r.width, r.height, static_cast<float>(minSize),
                                        static_cast<float>(maxSize));
    // Rounded down so the whole-number size does not exceed the fitted one: 17.8 gives 17.
    return static_cast<int32_t>(std::floor(fitted));
}

// Measures at the set size even under best fit, so the result does not depend on the current rect.
float Text::preferredWidth() const { return TextMetrics::Width(drawnText(), static_cast<float>(size)); }

float Text::preferredHeight() const {
    return TextMetrics::Height(drawnText(), static_cast<float>(size)) * spacing;
}

}  // namespace engine
