#pragma once
// A font as labels name it. Nothing is rasterised headless: text is measured
// with a fixed metric (TextMetrics) and the back end draws with its own
// typeface, so a font is only a name that skins can assign.

#include <string>

#include "engine/assets/asset.h"
#include "engine/core/object.h"

namespace engine {

class Font : public Asset {
public:
    explicit Font(std::string name = "Default");
    // A font owned by the current engine.
    static Ref<Font> Create(std::string name);
};

// Font styles of the plain label.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// The headless text metric shared by both labels: every character is 0.55 of
// the font size wide and every line 1.2 of it high.
struct TextMetrics {
    static constexpr float kCharacterWidth = 0.55f;
    static constexpr float kLineHeight = 1.2f;

    // Characters (UTF-8 code points) of the longest line, and the number of lines.
    static int LongestLine(const std::string& text);
    static int LineCount(const std::string& text);
    static float Width(const std::string& text, float fontSize);
    static float Height(const std::string& text, float fontSize);
    // The largest size in [minSize, maxSize] at which the text fits `box`
    // (minSize when even that does not fit).
    static float FitSize(const std::string& text, float width, float height, float minSize, float maxSize);
};

}  // namespace engine
