/*
 * Converts between float colours, 8-bit colours and HTML colour text, and does per-channel
 * arithmetic on the float form. Float values may leave the 0 to 1 range during arithmetic and are
 * clamped only on the way to bytes. Text output goes through Color32, so it has the same clamping
 * and rounding as pixels.
 */
#include "engine/color.h"

#include "engine/math.h"

#include <cmath>
#include <cctype>

namespace engine {

Color::Color(const Color32& c)
    : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

namespace {

uint8_t ToByte(float channel) {
    // NaN clamps to nothing useful; treat it as 0 rather than round garbage.
    if (std::isnan(channel)) return 0;
    // Clamping comes first because converting an out-of-range float to uint8_t is undefined. A
    // channel of 0.5 gives 127.5, which rounds to the even 128.
    return static_cast<uint8_t>(RoundToEven(double(Clamp01(channel)) * 255.0));
}

// Returns -1 for anything that is not a hex digit, which ParseHtmlString takes as bad text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    const char* name;
    Color32 value;
};

// The HTML names configuration assets are known to use, plus the basic set.
constexpr NamedColor kNamedColors[] = {
    {"red", {255, 0, 0, 255}},        {"cyan", {0, 255, 255, 255}},      {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},   {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},   {"lime", {0, 255, 0, 255}},        {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}},  {"silver", {192, 192, 192, 255}},  {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},   {"black", {0, 0, 0, 255}},         {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},    {"maroon", {128, 0, 0, 255}},      {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},    {"navy", {0, 0, 128, 255}},        {"teal", {0, 128, 128, 255}},
    {"aqua", {0, 255, 255, 255}},     {"magenta", {255, 0, 255, 255}},
};

// The casts to unsigned char matter: std::tolower is undefined for negative values, which a plain
// char can hold.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Writes the high four bits first, so 165 becomes "A5".
std::string Hex(const Color32& c, bool withAlpha) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (uint8_t channel : {c.r, c.g, c.b, c.a}) {
        text += kDigits[channel >> 4];
        text += kDigits[channel & 0xF];
    }
    // Alpha is written last, so cutting to six characters removes just that channel.
    if (!withAlpha) text.resize(6);
    return text;
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

// Alpha takes part like any other channel and nothing is clamped: the sum of two opaque colours
// has alpha 2.
Color operator+(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
Color operator-(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color operator*(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
Color operator*(float k, const Color& c) { return c * k; }
Color operator/(const Color& c, float k) { return {c.r / k, c.g / k, c.b / k, c.a / k}; }

// A NaN in either colour makes this false, even against itself.
bool Approximately(const Color& a, const Color& b, float tolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

Color Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

// A t outside 0 to 1 extrapolates: from 0.2 to 0.6 at t 1.5 gives 0.8.
Color LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool ParseHtmlString(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') {
        const std::string_view digits = text.substr(1);
        int values[8];
        // Stops at eight digits to stay within the array; longer text is refused by the length
        // check below.
        for (size_t i = 0; i < digits.size() && i < 8; ++i)
            if ((values[i] = HexDigit(digits[i])) < 0) return false;
        const size_t n = digits.size();
        // Alpha starts at 255, so the three- and six-digit forms come out opaque.
        uint8_t channels[4] = {0, 0, 0, 255};
        if (n == 3 || n == 4) {
            // One digit per channel stands for that digit twice (#F80 is #FF8800).
            for (size_t i = 0; i < n; ++i) channels[i] = static_cast<uint8_t>(values[i] * 17);
        } else if (n == 6 || n == 8) {
            // Two digits make one byte: "A5" is 10 * 16 + 5 = 165.
            for (size_t i = 0; i < n / 2; ++i) channels[i] = static_cast<uint8_t>(values[2 * i] * 16 + values[2 * i + 1]);
        } else {
            return false;
        }
        // Written only once every digit and the length have passed, so a failed parse leaves the
        // caller's colour as it was.
        out = Color32(channels[0], channels[1], channels[2], channels[3]);
        return true;
    }
    // Text without a leading '#' has to match a whole name, so empty text finds nothing and
    // returns false.
    for (const auto& named : kNamedColors) {
        if (EqualsIgnoreCase(text, named.name)) {
            out = named.value;
            return true;
        }
    }
    return false;
}

// Color(2, 0.5, 0) gives "FF8000", as the conversion to Color32 clamps and rounds first.
std::string ToHtmlStringRGB(const Color& c) { return Hex(Color32(c), false); }
std::string ToHtmlStringRGBA(const Color& c) { return Hex(Color32(c), true); }

}  // namespace engine
