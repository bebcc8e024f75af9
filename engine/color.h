#pragma once
// Colours as the scene uses them: RGBA floats (normally in [0, 1]) for
// materials, graphics and tweens, and 8-bit Color32 for pixels and the HTML
// colour text that configuration assets write.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Transparent black, like a colour nobody set.
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    // Each channel c / 255.
    Color(const Color32& c);  // NOLINT: implicit, as pixels and colours mix freely

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Grey() { return Gray(); }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Exact comparison; use Approximately for computed colours.
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    // Each channel RoundToEven(clamp01(c) * 255).
    Color32(const Color& c);  // NOLINT: implicit, see Color(Color32)

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

Color operator+(const Color& a, const Color& b);
Color operator-(const Color& a, const Color& b);
Color operator*(const Color& a, const Color& b);  // per channel
Color operator*(const Color& c, float k);
Color operator*(float k, const Color& c);
Color operator/(const Color& c, float k);

// All four channels within `tolerance`.
bool Approximately(const Color& a, const Color& b, float tolerance = 1e-4f);
Color Lerp(const Color& a, const Color& b, float t);  // t clamped to [0, 1]
Color LerpUnclamped(const Color& a, const Color& b, float t);

// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case;
// a missing alpha is opaque) or a colour name such as "red", "white", "orange"
// (any case). Returns false and leaves `out` alone for anything else.
bool ParseHtmlString(std::string_view text, Color& out);
// "RRGGBB" and "RRGGBBAA" in upper-case hex, without the leading '#', from
// the colour's Color32 form.
std::string ToHtmlStringRGB(const Color& c);
std::string ToHtmlStringRGBA(const Color& c);

}  // namespace engine
