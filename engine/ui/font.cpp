/*
 * Measures text by counting characters and lines and multiplying by the fixed metric; FitSize runs
 * the same sums backwards to get a font size from a box.
 */
#include "engine/ui/font.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/render/render_assets.h"

namespace engine {

Font::Font(std::string name) { SetName(std::move(name)); }

Ref<Font> Font::Create(std::string name) { return AdoptRenderAsset(std::make_unique<Font>(std::move(name))); }

int TextMetrics::LongestLine(const std::string& text) {
    int longest = 0;
    int current = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            longest = std::max(longest, current);
            current = 0;
        } else if ((c & 0xC0) != 0x80) {  // continuation bytes belong to the previous character
            ++current;
        }
    }
    // The last line has no newline to close it, so it is compared here.
    return std::max(longest, current);
}

int TextMetrics::LineCount(const std::string& text) {
    if (text.empty()) return 0;
    // A trailing newline opens another line: "a\n" counts as 2.
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

float TextMetrics::Width(const std::string& text, float fontSize) {
    return static_cast<float>(LongestLine(text)) * kCharacterWidth * fontSize;
}

float TextMetrics::Height(const std::string& text, float fontSize) {
    return static_cast<float>(LineCount(text)) * kLineHeight * fontSize;
}

// Example: "abcd" in a box 44 wide and 60 high, sizes 10 to 40: the width allows 44 / (4 × 0.55) =
// 20, the height 60 / 1.2 = 50, so the result is 20.
float TextMetrics::FitSize(const std::string& text, float width, float height, float minSize, float maxSize) {
    if (maxSize < minSize) std::swap(minSize, maxSize);
    float size = maxSize;
    int chars = LongestLine(text);
    int lines = LineCount(text);
    if (chars > 0) size = std::min(size, width / (static_cast<float>(chars) * kCharacterWidth));
    if (lines > 0) size = std::min(size, height / (static_cast<float>(lines) * kLineHeight));
    return std::clamp(size, minSize, maxSize);
}

}  // namespace engine
