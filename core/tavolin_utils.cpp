/*
 * Turns values from one form into another for the rest of the game: time spans and dates to text
 * and back, numbers and colours to text, escaped text to UTF-8, pixels to rotated pixels, and
 * meshes to their area. Nearly everything is a static function that works from its arguments; the
 * state it touches belongs to the engine, such as the random source, the main camera, gravity and
 * the active render target. Bad input is answered in two ways: number, pair, grid and area
 * functions throw std::invalid_argument, while dates, colours, pages and screen points give a
 * fallback value or nullopt. The helpers in the unnamed namespaces do the shared work, such as
 * strict float parsing, UTF-8 coding and the area of one primitive.
 */
#include "core/tavolin_utils.h"


#include "engine/physics/physics.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cwctype>
#include <locale.h>
#include <stdexcept>
#include <system_error>
#include <wctype.h>

#include "core/http_transport.h"
#include "engine/assets/resources.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/random.h"
#include "engine/render/camera.h"

namespace game {

namespace {

// TextDate writes this form and ReadDate tries it first, so a change here makes dates already
// saved in it unreadable unless the present form is added to ReadDate.
constexpr std::string_view kDateForm = "yyyy-MM-dd HH:mm:ss";
// What older builds wrote; still read so that their saved timers survive.
constexpr std::string_view kOldDateForm = "yyyy - MM - dd HH: mm:ss";
// The engine's gravity along y.
float GravityY() { return engine::Physics::gravity().y; }

// The result is a view into `text`, so it is valid only as long as the caller's text is. Text of
// nothing but white space gives an empty view.
std::string_view Trim(std::string_view text) {
    const char* kSpace = " \t\r\n\v\f";
    size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// Parses one number that must fill the whole of `text` apart from outer white space: " +1.5 "
// gives 1.5, while "1.5x", "" and the out-of-range "1e50" throw. `whole` is only for the message,
// so that a caller who cut `text` out of something longer can show the user's full input.
float ParseInvariantFloat(std::string_view text, std::string_view whole) {
    std::string_view number = Trim(text);
    // std::from_chars ignores the locale, but it takes neither leading white space nor a plus
    // sign, so both are removed first.
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    float value = 0.0f;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size())
        throw std::invalid_argument("'" + std::string(whole) + "' is not a number.");
    return value;
}

// Writes one code point as one to four bytes: 0xE9 becomes C3 A9, with the top bits in the lead
// byte and six bits in each byte after it. Surrogates and values above 0x10FFFF are not checked
// here; DecodeString replaces lone surrogates before it calls.
void AppendUtf8(std::string& out, uint32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The code point at `pos` and its length in bytes; length 1 and no code
// point for a byte that does not start valid UTF-8.
std::optional<uint32_t> DecodeUtf8(std::string_view text, size_t pos, size_t& length) {
    // The cast keeps bytes from 0x80 up positive; as a signed char they would break the
    // comparisons below. `pos` must lie inside the text, since the lead byte is read without a
    // check.
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    // Set before any early return, so that after a failure the caller can step over one byte and
    // try again at the next.
    length = 1;
    if (lead < 0x80) return lead;
    size_t count;
    uint32_t codePoint;
    uint32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        count = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        // A continuation byte (0x80 to 0xBF) in lead position ends up here, as do 0xF8 and above.
        return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (pos + count > text.size()) return std::nullopt;
    for (size_t i = 1; i < count; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return std::nullopt;
        codePoint = (codePoint << 6) | (byte(pos + i) & 0x3F);
    }
    // `minimum` refuses overlong forms: C0 80 has a valid shape but decodes to 0, which is below
    // 0x80. Surrogate halves and values past the end of Unicode are refused too, so a returned
    // code point is a valid character value.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    length = count;
    return codePoint;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value of `digits` hex digits at `pos`, or nullopt when they are not all there.
std::optional<uint32_t> ReadHex(std::string_view text, size_t pos, size_t digits) {
    // `pos` may equal the size of the text, as when an escape ends right after its letter. The
    // value holds up to eight digits; DecodeString asks for four or two.
    if (pos + digits > text.size()) return std::nullopt;
    uint32_t value = 0;
    for (size_t i = 0; i < digits; ++i) {
        int v = HexValue(text[pos + i]);
        if (v < 0) return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(v);
    }
    return value;
}

// The locale is made at the first call and kept for the life of the process. If the system lacks
// it the result is null, and stays null on later calls, which Classify has to handle.
locale_t Utf8Locale() {
    // Full Unicode classes without touching the process's global locale.
    static locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
    return locale;
}

// Other is white space and punctuation, which RemoveSpecialCharacters keeps or removes by its
// flag. Dropped is the rest, such as control characters, which it removes whatever the flag says.
enum class CharKind { LetterOrDigit, Other, Dropped };

CharKind Classify(uint32_t codePoint) {
    // ASCII is sorted without the UTF-8 locale. Tab and newline count as white space, hence Other,
    // while a control character such as 0x07 is Dropped.
    if (codePoint < 0x80) {
        auto c = static_cast<unsigned char>(codePoint);
        if (std::isalnum(c)) return CharKind::LetterOrDigit;
        if (std::isspace(c) || std::ispunct(c)) return CharKind::Other;
        return CharKind::Dropped;
    }
    locale_t locale = Utf8Locale();
    // Without the UTF-8 tables every non-ASCII character counts as a letter.
    if (!locale) return CharKind::LetterOrDigit;
    auto wc = static_cast<wint_t>(codePoint);
    if (iswalnum_l(wc, locale)) return CharKind::LetterOrDigit;
    if (iswspace_l(wc, locale) || iswpunct_l(wc, locale)) return CharKind::Other;
    return CharKind::Dropped;
}

}  // namespace

// --- Time and dates -----------------------------------------------------------

engine::TimeSpan TavolinUtils::ToTimeSpanSeconds(float seconds) {
    // Seconds and milliseconds are added separately: 2.75 gives 2 seconds plus fmod(2750, 1000) =
    // 750 milliseconds. Anything finer than a millisecond is cut off.
    float wholeSeconds = std::floor(seconds);
    // The remainder in single precision, as the waits were always computed.
    float milliseconds = std::floor(std::fmod(seconds * 1000.0f, 1000.0f));
    return engine::TimeSpan::FromSeconds(wholeSeconds) + engine::TimeSpan::FromMilliseconds(milliseconds);
}

std::string TavolinUtils::FormatTime(engine::TimeSpan t) {
    using engine::TimeSpan;
    // The limits rise, so each test can rely on the ones before it. At most two units are shown
    // and smaller ones are cut, not rounded: 125 seconds give "2m 5s", and 2 hours 5 minutes 50
    // seconds give "2h 5m".
    if (t < TimeSpan::FromTicks(TimeSpan::kTicksPerMinute)) return std::to_string(t.Seconds()) + "s";
    if (t < TimeSpan::FromTicks(TimeSpan::kTicksPerHour))
        return std::to_string(t.Minutes()) + "m " + std::to_string(t.Seconds()) + "s";
    if (t < TimeSpan::FromTicks(TimeSpan::kTicksPerDay))
        return std::to_string(t.Hours()) + "h " + std::to_string(t.Minutes()) + "m";
    // A day and up to one hour more still reads in hours: "1d 0h" looked wrong.
    if (t <= TimeSpan::FromTicks(25 * TimeSpan::kTicksPerHour))
        return std::to_string(t.Ticks() / TimeSpan::kTicksPerHour) + "h";
    // First reached just above 25 hours: 25 hours and 1 minute give "1d 1h", while exactly 25
    // hours still gives "25h" above.
    return std::to_string(t.Days()) + "d " + std::to_string(t.Hours()) + "h";
}

std::string TavolinUtils::TextDate(engine::DateTime date) { return date.Format(kDateForm); }

namespace {
// `parsed` is meaningful only when this returns true. The empty check comes first, so an empty
// text is never handed to the parser.
bool ReadDate(std::string_view date, engine::DateTime& parsed) {
    return !date.empty() && (engine::DateTime::TryParseExact(date, kDateForm, parsed) ||
                             engine::DateTime::TryParseExact(date, kOldDateForm, parsed));
}
}  // namespace

// An unreadable date is not an error here: `outDate` becomes MinValue and any earlier value is
// lost. Callers who must tell a bad text from a real date can ask IsTextDate, which accepts the
// same texts.
void TavolinUtils::SetDate(std::string_view date, engine::DateTime& outDate) {
    engine::DateTime parsed;
    outDate = ReadDate(date, parsed) ? parsed : engine::DateTime::MinValue();
}

bool TavolinUtils::IsTextDate(std::string_view date) {
    engine::DateTime parsed;
    return ReadDate(date, parsed);
}

int TavolinUtils::GetYearWeek(engine::DateTime date) { return engine::IsoWeekOfYear(date); }

bool TavolinUtils::DatesAreInTheSameWeek(engine::DateTime a, engine::DateTime b) {
    // The ISO week year is compared, not the calendar year. 2024-12-30 and 2025-01-02 both lie in
    // week 1 of 2025 and so match, while week 1 of two different years does not.
    return engine::IsoWeekYear(a) == engine::IsoWeekYear(b) && engine::IsoWeekOfYear(a) == engine::IsoWeekOfYear(b);
}

// Writes the older form, such as "2024 - 03 - 07 09: 05:00", unlike TextDate. SetDate and
// IsTextDate accept both.
std::string TavolinUtils::ToStringDate(engine::DateTime date) { return date.Format(kOldDateForm); }

// Packs the day as decimal digits: 7 March 2024 becomes 20240307. The numbers sort like the dates,
// but their difference is not a count of days.
int32_t TavolinUtils::DateToInt(engine::DateTime date) {
    return date.Year() * 10000 + date.Month() * 100 + date.Day();
}

// Each started block of ten minutes costs one: 10 minutes cost 1, 10 minutes and 1 second cost 2,
// and zero time costs nothing.
int32_t TavolinUtils::CalculateGemCost(engine::TimeSpan time) {
    return static_cast<int32_t>(std::ceil(time.TotalMinutes() / 10.0));
}

// Divides as double, because integer division would cut 25 / 10 to 2 before the rounding up that
// should give 3. Whole minutes thus cost the same as in the TimeSpan overload.
int32_t TavolinUtils::CalculateGemCost(int32_t minutes) {
    return static_cast<int32_t>(std::ceil(double(minutes) / 10.0));
}

// --- Colours --------------------------------------------------------------------

engine::Color TavolinUtils::GetColorWithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

std::string TavolinUtils::RGBToHex(engine::Color color, bool includeAlpha) {
    return includeAlpha ? engine::ToHtmlStringRGBA(color) : engine::ToHtmlStringRGB(color);
}

// Text that does not parse gives fully transparent black, which a caller cannot tell from a text
// that really names that colour.
engine::Color TavolinUtils::HexToColor(std::string_view text) {
    engine::Color color;
    if (!engine::ParseHtmlString(text, color)) return engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    return color;
}

// --- Quiet logging ------------------------------------------------------------------

void TavolinUtils::Log(std::string_view) {}
// The bodies in this group are empty, so calls may stay in place without any effect. Arguments are
// still evaluated by the caller, including any text built for the message.
void TavolinUtils::Log(std::string_view, engine::Color) {}
void TavolinUtils::Log(std::string_view, const engine::GameObject&) {}
void TavolinUtils::LogError(std::string_view) {}
void TavolinUtils::ShowMessage(std::string_view, std::string_view) {}
void TavolinUtils::ShowNoAdAvailable() {}
void TavolinUtils::DrawLine(engine::Vector3, engine::Vector3, engine::Color, float) {}

// --- Angles and vectors -------------------------------------------------------------

float TavolinUtils::SimplifyAngle(float angle) { return angle > 180.0f ? angle - 360.0f : angle; }

// Moves each angle from the range 0 to 360 into -180 to 180, so 350 becomes -10 and 180 stays. One
// turn at most is taken off, so 800 becomes 440.
engine::Vector3 TavolinUtils::SimplifyEuler(engine::Vector3 euler) {
    return {SimplifyAngle(euler.x), SimplifyAngle(euler.y), SimplifyAngle(euler.z)};
}

// The angles are folded before they are limited: with a bound of 30, 350 becomes -10 and is kept,
// where limiting it directly would give 30.
engine::Quaternion TavolinUtils::ClampRotation(engine::Vector3 rot, engine::Vector3 clamp) {
    engine::Vector3 simple = SimplifyEuler(rot);
    // std::clamp needs its lower bound to be no greater than its upper one; taking the absolute
    // value keeps that true for a negative `bound`.
    auto limit = [](float angle, float bound) { return std::clamp(angle, -std::abs(bound), std::abs(bound)); };
    return engine::Euler(limit(simple.x, clamp.x), limit(simple.y, clamp.y), limit(simple.z, clamp.z));
}

engine::Vector2 TavolinUtils::StringToVector2(std::string_view text) {
    std::string_view inner = text;
    // The brackets are optional but go only as a pair. With a single one left in place, the number
    // next to it fails to parse and throws.
    if (inner.size() >= 2 && inner.front() == '(' && inner.back() == ')') inner = inner.substr(1, inner.size() - 2);
    size_t comma = inner.find(',');
    if (comma == std::string_view::npos)
        throw std::invalid_argument("'" + std::string(text) + "' is not a pair of numbers.");
    std::string_view first = inner.substr(0, comma);
    std::string_view rest = inner.substr(comma + 1);
    // Anything after a second comma is ignored, so "(1, 2, 3)" gives (1, 2). Without a second
    // comma, find returns npos and substr takes the whole rest.
    std::string_view second = rest.substr(0, rest.find(','));
    return {ParseInvariantFloat(first, text), ParseInvariantFloat(second, text)};
}

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
engine::Vector2 TavolinUtils::RoundVector(engine::Vector2 v) {
    return {static_cast<float>(engine::RoundToEven(v.x)), static_cast<float>(engine::RoundToEven(v.y))};
}

// `decimals` is a factor, not a count of places: 100 keeps two, so 1.239 becomes 1.23. It rounds
// down, so -1.239 becomes -1.24. The factor must not be zero, since it is also the divisor.
float TavolinUtils::RoundFloatDecimals(float r, float decimals) { return std::floor(r * decimals) / decimals; }

engine::Vector2 TavolinUtils::RoundVector2(engine::Vector2 v, float decimals) {
    return {RoundFloatDecimals(v.x, decimals), RoundFloatDecimals(v.y, decimals)};
}

engine::Vector3 TavolinUtils::RoundVector3(engine::Vector3 v, float decimals) {
    return {RoundFloatDecimals(v.x, decimals), RoundFloatDecimals(v.y, decimals), RoundFloatDecimals(v.z, decimals)};
}

// The point lies on the circle, at exactly `radius` from `centre`, not somewhere inside it. Angle
// `t` turns it about the forward axis, starting from the right-hand side at 0.
engine::Vector3 TavolinUtils::FindPointInRadius(engine::Vector3 centre, float radius, float t) {
    return centre + engine::AngleAxis(t, engine::Vector3Forward()) * (engine::Vector3Right() * radius);
}

// The position along the line is not limited, so the result can lie before `origin` or past `end`.
// With origin (0,0), end (4,0) and point (6,3) the factor is 24 / 16 = 1.5, which gives (6,0);
// GetProjectionPointSegment gives (4,0).
engine::Vector2 TavolinUtils::GetProjectionPointRay(engine::Vector2 point, engine::Vector2 origin,
                                                    engine::Vector2 end) {
    engine::Vector2 line = end - origin;
    float lengthSq = engine::Dot(line, line);
    // When both ends coincide there is no direction to project on, and the division below would
    // give NaN.
    if (lengthSq == 0.0f) return origin;
    return origin + line * (engine::Dot(point - origin, line) / lengthSq);
}

engine::Vector2 TavolinUtils::GetProjectionPointSegment(engine::Vector2 point, engine::Vector2 origin,
                                                        engine::Vector2 end) {
    engine::Vector2 line = end - origin;
    float lengthSq = engine::Dot(line, line);
    if (lengthSq == 0.0f) return origin;
    float t = engine::Dot(point - origin, line) / lengthSq;
    // Outside 0 to 1 the exact end point is returned, without the rounding that the formula would
    // bring in.
    if (t <= 0.0f) return origin;
    if (t >= 1.0f) return end;
    return origin + line * t;
}

// Takes the sign of the cross product of two directions from a common origin: true when `b` is
// turned anticlockwise from `a` by less than half a turn, with y up. a = (1,0) and b = (0,1) give
// -1, hence true; parallel vectors give false.
bool TavolinUtils::IsLeft(engine::Vector2 a, engine::Vector2 b) { return a.y * b.x - a.x * b.y < 0.0f; }

// Gives how many steps of length `step` fit between the points, as a fraction: a distance of 5
// with step 2 gives 2.5.
float TavolinUtils::DistanceLerp(engine::Vector3 a, engine::Vector3 b, float step) {
    return engine::Distance(a, b) / step;
}

// Projects `value` on the line from `a` to `b`, so it need not lie on it: for a = (0,0,0), b =
// (10,0,0) and value (5,3,0) the result is 50 / 100 = 0.5. It is not limited to 0 to 1, and `a`
// and `b` must differ, as their squared distance is the divisor.
float TavolinUtils::InverseLerp(engine::Vector3 a, engine::Vector3 b, engine::Vector3 value) {
    engine::Vector3 ab = b - a;
    return engine::Dot(value - a, ab) / engine::Dot(ab, ab);
}

// Measures on the ground plane: x and z count and height is ignored.
float TavolinUtils::Distance2D(engine::Vector3 a, engine::Vector3 b) {
    return engine::Distance(engine::Vector2(a.x, a.z), engine::Vector2(b.x, b.z));
}

float TavolinUtils::FloatDistance(float a, float b) { return std::abs(a - b); }

// --- Ballistics -------------------------------------------------------------------------

engine::Vector3 TavolinUtils::CalculateVelocityToPosition(engine::Vector3 source, engine::Vector3 target,
                                                          float angle) {
    // Solves the parabola for its launch speed, with `angle` in radians above the horizontal. For
    // a level target 10 away at 45 degrees and gravity -9.81, speedSq is 100 * 9.81 / (2 * 0.5 *
    // 10) = 98.1, a speed of about 9.9.
    engine::Vector3 offset = target - source;
    engine::Vector3 horizontal(offset.x, 0.0f, offset.z);
    float d = engine::Magnitude(horizontal);
    float heightDifference = offset.y;
    float cosAngle = std::cos(angle);
    float speedSq = d * d * -GravityY() / (2.0f * cosAngle * cosAngle * (d * std::tan(angle) - heightDifference));
    // A target the angle cannot reach (or NaN from a target straight above)
    // gives no speed rather than a NaN velocity.
    if (!(speedSq > 0.0f)) speedSq = 0.0f;
    // Over a horizontal run of d, a rise of d * tan(angle) gives exactly the launch elevation,
    // whatever the height of the target.
    engine::Vector3 direction(horizontal.x, d * std::tan(angle), horizontal.z);
    // With almost no horizontal distance the direction vanishes and could not be normalized.
    if (engine::Magnitude(direction) < 0.00001f) return engine::Vector3Zero();
    return engine::Normalize(direction) * std::sqrt(speedSq);
}

// The result is an offset from the launch point, so the caller adds the source position. An upward
// speed of 10 after 1 second under gravity -9.81 gives 10 - 4.905 = 5.095.
engine::Vector3 TavolinUtils::CalculatePositionAtTime(engine::Vector3 initialVelocity, float time) {
    return {initialVelocity.x * time, initialVelocity.y * time + 0.5f * GravityY() * time * time,
            initialVelocity.z * time};
}

engine::Vector3 TavolinUtils::CalculateVelocityAtTime(engine::Vector3 initialVelocity, float time, float angle) {
    return {initialVelocity.x * std::cos(angle), initialVelocity.y * std::sin(angle) + GravityY() * time,
            initialVelocity.z * std::cos(angle)};
}

// --- Texts ---------------------------------------------------------------------------------

std::vector<std::string> TavolinUtils::GetLinesFromFile(std::string_view path) {
    std::vector<std::string> lines;
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return lines;
    // `rest` and `line` are views into `text`, which therefore has to outlive the loop;
    // emplace_back makes the copies that are returned.
    std::string_view rest = *text;
    while (true) {
        size_t end = rest.find(newLine);
        std::string_view line = rest.substr(0, end);
        if (!line.empty()) lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + newLine.size());
    }
    return lines;
}

std::string TavolinUtils::Md5Sum(std::string_view text) {
    Md5 hasher;
    // Two digits a byte already give 32; the padding is kept from the old
    // code, which printed bytes without their leading zero.
    std::string hex = GetMd5Hash(hasher, text);
    if (hex.size() < 32) hex.insert(0, 32 - hex.size(), '0');
    return hex;
}

// Writes the high half of each byte first, so 0x0A becomes "0a" with its zero. Md5Sum makes a new
// hasher for each text.
std::string TavolinUtils::GetMd5Hash(Md5& hasher, std::string_view text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    hasher.Update(text);
    std::string hex;
    for (uint8_t byte : hasher.Final()) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

// Accepts a comma as the decimal mark, so "1,5" gives 1.5. Grouped digits are refused: "1,234.5"
// turns into "1.234.5", which does not parse to its end and throws.
float TavolinUtils::StringToFloat(std::string_view text) {
    std::string replaced(text);
    std::replace(replaced.begin(), replaced.end(), ',', '.');
    return ParseInvariantFloat(replaced, text);
}

std::string TavolinUtils::FloatToString(float value) {
    // Handled before std::to_chars, which would write "nan" and "inf" instead.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    // Without a format or precision, std::to_chars gives the shortest text that reads back as the
    // same float, whatever the locale: 0.1f gives "0.1". A large value such as 1e20f gives
    // "1e+20", and the exponent letter is then made a capital.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error;  // 32 characters hold any float
    std::string text(buffer, end);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

std::string TavolinUtils::DecodeString(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    size_t i = 0;
    while (i < str.size()) {
        char c = str[i];
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != '\\' || i + 1 >= str.size()) {
            out += c;
            ++i;
            continue;
        }
        char next = str[i + 1];
        if (next == 'u' || next == 'U') {
            std::optional<uint32_t> unit = ReadHex(str, i + 2, 4);
            if (!unit) {
                // Not an escape we know: left as it stands.
                out += c;
                // Only the backslash is consumed, so the letter and whatever follows it are read
                // again as ordinary text.
                ++i;
                continue;
            }
            // Moves past the whole escape before looking for the second half, so `i` stands at the
            // next possible backslash. If no matching low half is there, that text is left for the
            // next turn of the loop.
            i += 6;
            uint32_t codePoint = *unit;
            if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
                // A high surrogate joins the low one that follows it.
                if (i + 1 < str.size() && str[i] == '\\' && (str[i + 1] == 'u' || str[i + 1] == 'U')) {
                    std::optional<uint32_t> low = ReadHex(str, i + 2, 4);
                    if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
                        // Each half carries ten bits: D83D followed by DE00 gives 0x10000 + (0x3D
                        // << 10) + 0x200 = 0x1F600, written as one four-byte character.
                        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (*low - 0xDC00);
                        i += 6;
                    }
                }
            }
            if (codePoint >= 0xD800 && codePoint <= 0xDFFF) codePoint = 0xFFFD;  // a lone half
            AppendUtf8(out, codePoint);
            continue;
        }
        if (next == 'x') {
            std::optional<uint32_t> byte = ReadHex(str, i + 2, 2);
            if (!byte) {
                out += c;
                ++i;
                continue;
            }
            // The two digits name a code point, not a raw byte: \\xE9 adds the two bytes C3 A9, so
            // the output stays UTF-8.
            AppendUtf8(out, *byte);
            i += 4;
            continue;
        }
        if (next >= '0' && next <= '7') {
            uint32_t value = 0;
            size_t digits = 0;
            // Takes up to three octal digits and stops at the first other character: \\101 is 65,
            // the letter A, while \\08 is a zero character followed by a plain 8.
            while (digits < 3 && i + 1 + digits < str.size() && str[i + 1 + digits] >= '0' &&
                   str[i + 1 + digits] <= '7') {
                value = value * 8 + static_cast<uint32_t>(str[i + 1 + digits] - '0');
                ++digits;
            }
            // Three digits can reach 511, so only the low eight bits are kept: \\777 becomes 255.
            AppendUtf8(out, value & 0xFF);
            i += 1 + digits;
            continue;
        }
        switch (next) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'v': out += '\v'; break;
            case 'a': out += '\a'; break;
            case 'e': out += '\x1B'; break;
            default: out += next; break;  // \\ \" \/ and the like: the character itself
        }
        i += 2;
    }
    return out;
}

std::string TavolinUtils::RemoveSpecialCharacters(std::string_view text, bool removeAllSpecialCharacters) {
    std::string kept;
    kept.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        size_t length;
        std::optional<uint32_t> codePoint = DecodeUtf8(text, pos, length);
        // `length` is set even when decoding fails, so the loop always moves on; a broken byte is
        // skipped alone and the text after it is still read.
        if (codePoint) {
            CharKind kind = Classify(*codePoint);
            if (kind == CharKind::LetterOrDigit || (kind == CharKind::Other && !removeAllSpecialCharacters))
                kept.append(text.substr(pos, length));
        }
        // Characters are copied as their original bytes, so whatever is kept comes out unchanged.
        // With the flag set, spaces go as well as punctuation.
        pos += length;
    }
    return kept;
}

std::string TavolinUtils::RemoveAllSpecialCharacters(std::string_view text) {
    return RemoveSpecialCharacters(text, true);
}

std::string TavolinUtils::GenerateRandomWord(int32_t length) {
    static constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    if (length < 0) throw std::invalid_argument("GenerateRandomWord needs a length of 0 or more.");
    std::string word;
    word.reserve(static_cast<size_t>(length));
    for (int32_t i = 0; i < length; ++i) {
        // The upper bound of Range is exclusive, so the size of the alphabet itself is passed and
        // the index stays inside it.
        char c = kCharacters[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(kCharacters.size())))];
        // Drawn for digits too, though case does not change them. Each character thus uses two
        // draws, and changing that would alter the words a given random sequence produces.
        bool lower = engine::Random::Range(0, 2) == 0;
        word += lower ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c;
    }
    return word;
}

// --- Random, input, tweens, network ----------------------------------------------------------

bool TavolinUtils::Lotery(float percentage) { return engine::Random::Range(0.0f, 100.0f) <= percentage; }

// One finger resting or moving is enough; touches in other phases do not count, and without
// touches the answer is false.
bool TavolinUtils::CheckTouchHold() {
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.phase == engine::TouchPhase::Stationary || touch.phase == engine::TouchPhase::Moved) return true;
    return false;
}

void TavolinUtils::StopTweener(engine::Tween tween) { tween.Kill(false); }

std::optional<std::string> TavolinUtils::GetHtmlFromUri(std::string_view uri) {
    std::optional<HttpResponse> response;
    try {
        response = CurrentHttpTransport().Get(uri);
    } catch (const std::exception&) {
        // A transport that throws counts as no answer, as any error did.
        return std::nullopt;
    }
    // Statuses 200 to 298 count as an answer. Anything else gives the same nullopt as a failed
    // request, so callers cannot tell the two apart.
    if (!response || response->status < 200 || response->status > 298) return std::nullopt;
    return std::move(response->body);
}

bool TavolinUtils::CheckInternet() {
    std::optional<std::string> page = GetHtmlFromUri(kConnectivityUri);
    // A page alone is not proof of a connection: a network's login page may answer any address
    // with success, so the expected marker must be in the text.
    return page && !page->empty() && page->find(kConnectivityMarker) != std::string::npos;
}

// --- Pixels ---------------------------------------------------------------------------------------

std::vector<engine::Color32> TavolinUtils::rotateTextureGrid(std::span<const engine::Color32> pixels, int32_t wid,
                                                             int32_t hi, bool reverse) {
    // Negative sizes are refused first, as -2 * -3 would match six pixels. The product is taken in
    // 64 bits, because 65536 * 65536 does not fit in 32.
    if (wid < 0 || hi < 0 || pixels.size() != size_t(int64_t(wid) * hi))
        throw std::invalid_argument("rotateTextureGrid: " + std::to_string(pixels.size()) + " pixels are not a " +
                                    std::to_string(wid) + " x " + std::to_string(hi) + " grid.");
    std::vector<engine::Color32> rotated(pixels.size());
    for (int64_t i = 0; i < hi; ++i) {
        for (int64_t j = 0; j < wid; ++j) {
            // Rows and columns swap, so the result is `hi` wide and `wid` high. The 3 x 2 grid 0 1
            // 2 / 3 4 5 becomes 3 0 / 4 1 / 5 2, or 2 5 / 1 4 / 0 3 with `reverse`. With row 0 at
            // the top the first is a clockwise turn; with row 0 at the bottom it is anticlockwise.
            int64_t target = reverse ? int64_t(hi) * (wid - 1) + i - j * hi : int64_t(hi) * j + hi - 1 - i;
            rotated[size_t(target)] = pixels[size_t(i * wid + j)];
        }
    }
    return rotated;
}

}  // namespace game

// --- World, bodies and meshes ------------------------------------------------

namespace game {

namespace {

// Below this the ray is taken as running along the plane: the hit would be
// so far away that it means nothing on screen.
constexpr float kParallelEpsilon = 1e-6f;

// Half the length of the cross product, so the order of the corners does not change the area.
float TriangleArea(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) {
    return 0.5f * engine::Magnitude(engine::Cross(b - a, c - a));
}

// The unit quad facing -z, as two triangles, in the unit shape's space.
constexpr engine::Vector3 kQuadCorners[4] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};

// The triangles of a flat primitive, each as three corners in its space.
std::vector<std::array<engine::Vector3, 3>> FlatTriangles(engine::MeshKind kind) {
    std::vector<std::array<engine::Vector3, 3>> triangles;
    // The corners must follow the outline, since both triangles share the diagonal from `a` to
    // `c`; another order would give overlapping triangles and a wrong area.
    auto addQuad = [&](engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d) {
        triangles.push_back({a, b, c});
        triangles.push_back({a, c, d});
    };
    switch (kind) {
        case engine::MeshKind::Quad:
            addQuad(kQuadCorners[0], kQuadCorners[1], kQuadCorners[2], kQuadCorners[3]);
            break;
        case engine::MeshKind::Plane:
            addQuad({-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5});
            break;
        case engine::MeshKind::Box: {
            const float h = 0.5f;
            // Two faces per axis, each a quad.
            addQuad({-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});
            addQuad({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});
            addQuad({-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h});
            addQuad({h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});
            addQuad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});
            addQuad({-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});
            break;
        }
        // Curved shapes and models have no flat triangles here and give an empty list;
        // PrimitiveArea asks only for Box, Quad and Plane.
        default:
            break;
    }
    return triangles;
}

// The tolerance is relative, so it suits small and large scales alike: 1 and 1.000005 match, 1 and
// 1.0001 do not, and two zeros do.
bool NearlyEqual(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max(std::fabs(a), std::fabs(b)); }

// One primitive placed by a scale and a rotation (a translation moves no area).
float PrimitiveArea(engine::MeshKind kind, engine::Vector3 scale, engine::Quaternion rotation) {
    using engine::MeshKind;
    // A mirrored axis has a negative scale but the same area. Without the absolute values it would
    // fail the uniformity checks or make a side area negative.
    engine::Vector3 s(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
    auto refuse = [&](const char* shape) {
        throw std::invalid_argument(std::string("CalculateSurfaceArea: a ") + shape +
                                    " stretched by a non-uniform scale has no exact area.");
    };
    switch (kind) {
        case MeshKind::Box:
        case MeshKind::Quad:
        case MeshKind::Plane: {
            float area = 0.0f;
            // Flat shapes take any scale, because each triangle is measured after it has been
            // stretched. A box scaled by (2,1,1) gives 2 * (2 + 2 + 1) = 10.
            for (const auto& tri : FlatTriangles(kind))
                area += TriangleArea(rotation * (tri[0] * scale), rotation * (tri[1] * scale),
                                     rotation * (tri[2] * scale));
            return area;
        }
        case MeshKind::Sphere: {
            // A stretched sphere is an ellipsoid, for which the formula below does not hold. At
            // scale 1 the radius is 0.5 and the area is pi.
            if (!NearlyEqual(s.x, s.y) || !NearlyEqual(s.x, s.z)) refuse("sphere");
            float r = 0.5f * s.x;
            return 4.0f * engine::kPi * r * r;
        }
        case MeshKind::Cylinder: {
            // Only x and z must agree, which keeps the ends round; the height may scale freely. At
            // scale 1 the side is 2 * pi and the two ends 0.5 * pi, together 2.5 * pi.
            if (!NearlyEqual(s.x, s.z)) refuse("cylinder");
            float r = 0.5f * s.x;
            float height = 2.0f * s.y;
            return 2.0f * engine::kPi * r * height + 2.0f * engine::kPi * r * r;
        }
        case MeshKind::Capsule: {
            if (!NearlyEqual(s.x, s.y) || !NearlyEqual(s.x, s.z)) refuse("capsule");
            // Height 2 end to end: two half spheres of radius 0.5 around a
            // tube of length 1, all scaled alike.
            float r = 0.5f * s.x;
            float tube = 2.0f * s.y - 2.0f * r;
            return 4.0f * engine::kPi * r * r + 2.0f * engine::kPi * r * tube;
        }
        case MeshKind::Model:
            break;
    }
    // A Model kind lands here, so a model nested as a part is refused instead of being counted as
    // zero.
    throw std::invalid_argument("CalculateSurfaceArea: a model part must be a primitive.");
}

}  // namespace

std::optional<engine::Vector3> TavolinUtils::GetWorldPos(engine::Vector3 screenPoint) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    // Also keeps the division below away from zero. GetWorldPos finds where the ray meets the
    // plane z = 0: from z = -10 with a z direction of 0.5 the distance is 20.
    if (std::fabs(ray.direction.z) < kParallelEpsilon) return std::nullopt;
    float distance = -ray.origin.z / ray.direction.z;
    // The plane lies behind the ray's start, so the screen point shows no part of it.
    if (distance < 0.0f) return std::nullopt;
    engine::Vector3 point = ray.GetPoint(distance);
    point.z = 0.0f;  // exactly on the plane, whatever the rounding
    return point;
}

// Stops the body before it is placed, so no old speed carries it away from `position`. Its
// rotation is lost as well, since Reset sets it to identity.
void TavolinUtils::ResetToPos(engine::Rigidbody& rigidbody, engine::Vector3 position) {
    Reset(rigidbody);
    rigidbody.transform().SetPosition(position);
}

void TavolinUtils::Reset(engine::Rigidbody& rigidbody) {
    rigidbody.velocity = engine::Vector3Zero();
    rigidbody.angularVelocity = engine::Vector3Zero();
    rigidbody.transform().SetRotation(engine::QuaternionIdentity());
}

float TavolinUtils::CalculateSurfaceArea(const engine::Mesh& mesh) {
    // A plain primitive is measured at its unit size; the scale of an object that shows the mesh
    // is not included.
    if (mesh.kind() != engine::MeshKind::Model)
        return PrimitiveArea(mesh.kind(), engine::Vector3One(), engine::QuaternionIdentity());
    float area = 0.0f;
    // The areas are simply added, so faces hidden where parts touch or overlap still count. Part
    // positions play no role, and one stretched round part makes the whole call throw.
    for (const engine::MeshPart& part : mesh.parts()) area += PrimitiveArea(part.primitive, part.scale, part.rotation);
    return area;
}

std::string TavolinUtils::GetAndroidAdMobID() {
    std::string hex = Md5Sum(engine::Device::secureDeviceIdentifier());
    // The cast matters because std::toupper is undefined for negative values other than EOF.
    std::transform(hex.begin(), hex.end(), hex.begin(), [](char c) { return char(std::toupper((unsigned char)c)); });
    return hex;
}

engine::Ref<engine::Texture2D> TavolinUtils::rotateTexture(const engine::Texture2D& texture, bool reverse) {
    std::vector<engine::Color32> pixels = texture.GetPixels32();
    std::vector<engine::Color32> rotated = rotateTextureGrid(pixels, texture.width(), texture.height(), reverse);
    engine::Ref<engine::Texture2D> result =
        engine::Texture2D::Create(texture.height(), texture.width(), engine::TextureFormat::ARGB32);
    result->SetPixels32(rotated);
    result->Apply();
    return result;
}

engine::Ref<engine::Texture2D> TavolinUtils::ToTexture2D(engine::RenderTexture& texture) {
    // Holding a reference keeps the earlier target available until it is made active again.
    engine::Ref<engine::RenderTexture> previous = engine::RenderTexture::active();
    engine::Ref<engine::Texture2D> result =
        engine::Texture2D::Create(texture.width(), texture.height(), engine::TextureFormat::RGB24);
    // ReadPixels takes its pixels from the active target, so `texture` has to be active during the
    // call. The result is created beforehand, so a failure there leaves the active target as it
    // was.
    engine::RenderTexture::SetActive(engine::Ref<engine::RenderTexture>(texture));
    try {
        result->ReadPixels(engine::Rect{0.0f, 0.0f, float(texture.width()), float(texture.height())}, 0, 0);
    } catch (...) {
        // The active target is shared by the whole engine, so it is put back on failure too before
        // the exception goes on.
        engine::RenderTexture::SetActive(previous);
        throw;
    }
    engine::RenderTexture::SetActive(previous);
    result->Apply();
    return result;
}


}  // namespace game
