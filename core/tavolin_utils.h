#pragma once
// Small functions used all over the game. The ones with conventions that
// the rest of the code relies on: ToTimeSpanSeconds (every timed wait),
// FormatTime (countdown texts), TextDate/SetDate (the start stamps of the
// saved timers) and GetColorWithAlpha. The logging routines write nothing
// on purpose: the shipped game keeps its log quiet. Most of the rest has no
// caller and is kept as part of the library.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/binary_serializer.h"
#include "core/coin_type.h"
#include "core/md5.h"
#include "engine/color.h"
#include "engine/core/game_object.h"
#include "engine/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/time/date_time.h"
#include "engine/time/time_span.h"
#include "engine/tween/tween.h"

namespace game {

class TavolinUtils {
public:
    TavolinUtils() = delete;

    static constexpr std::string_view newLine = "\r\n";

    // --- Time and dates -------------------------------------------------
    // Whole seconds plus whole milliseconds: 1.2345 gives 1.234 s.
    static engine::TimeSpan ToTimeSpanSeconds(float seconds);
    // "59s", "1m 0s", "1h 5m", "24h" (24 h to 25 h inclusive), "1d 1h".
    static std::string FormatTime(engine::TimeSpan t);
    // "yyyy-MM-dd HH:mm:ss".
    static std::string TextDate(engine::DateTime date);
    // Reads what TextDate writes, or the older "yyyy - MM - dd HH: mm:ss";
    // no text or anything else gives 0001-01-01 00:00:00, which reads as a
    // start long past. Never fails.
    static void SetDate(std::string_view date, engine::DateTime& outDate);
    // The text is a date that SetDate reads (in either form).
    static bool IsTextDate(std::string_view date);
    // ISO 8601 week of the date (weeks start on Monday; the first days of
    // January may belong to the last week of the year before).
    static int GetYearWeek(engine::DateTime date);
    // The same ISO week of the same ISO week year.
    static bool DatesAreInTheSameWeek(engine::DateTime a, engine::DateTime b);
    // "yyyy - MM - dd HH: mm:ss".
    static std::string ToStringDate(engine::DateTime date);
    // 2024-03-07 gives 20240307.
    static int32_t DateToInt(engine::DateTime date);
    // One gem per started ten minutes.
    static int32_t CalculateGemCost(engine::TimeSpan time);
    static int32_t CalculateGemCost(int32_t minutes);

    // --- Colours ------------------------------------------------------------
    static engine::Color GetColorWithAlpha(engine::Color color, float alpha);
    // "FF8000" or, with alpha, "FF8000CC".
    static std::string RGBToHex(engine::Color color, bool includeAlpha);
    // The engine's HTML colour text; anything unreadable is all zeros.
    static engine::Color HexToColor(std::string_view text);

    // --- Quiet logging --------------------------------------------------------
    static void Log(std::string_view text);
    static void Log(std::string_view text, engine::Color color);
    static void Log(std::string_view text, const engine::GameObject& context);
    static void LogError(std::string_view text);
    static void ShowMessage(std::string_view title, std::string_view msg);
    static void ShowNoAdAvailable();
    static void DrawLine(engine::Vector3 startPos, engine::Vector3 endPos, engine::Color color, float duration);

    // --- Angles and vectors -------------------------------------------------
    // Angles above 180 become negative, are clamped to ±clamp per axis and
    // make the rotation.
    static engine::Quaternion ClampRotation(engine::Vector3 rot, engine::Vector3 clamp);
    static engine::Vector3 SimplifyEuler(engine::Vector3 euler);
    static float SimplifyAngle(float angle);
    // "(1.5, -2)" or "1.5,-2"; a part that is not a number throws std::invalid_argument.
    static engine::Vector2 StringToVector2(std::string_view text);
    // Halves to the even neighbour.
    static engine::Vector2 RoundVector(engine::Vector2 v);
    // floor(r * decimals) / decimals: `decimals` is a scale such as 100.
    static float RoundFloatDecimals(float r, float decimals);
    static engine::Vector2 RoundVector2(engine::Vector2 v, float decimals);
    static engine::Vector3 RoundVector3(engine::Vector3 v, float decimals);
    // The point at `radius` right of the centre, turned t degrees about forward.
    static engine::Vector3 FindPointInRadius(engine::Vector3 centre, float radius, float t);
    // The foot of the perpendicular from the point to the line origin-end;
    // `origin` when the two are the same point.
    static engine::Vector2 GetProjectionPointRay(engine::Vector2 point, engine::Vector2 origin, engine::Vector2 end);
    // The same, kept on the segment.
    static engine::Vector2 GetProjectionPointSegment(engine::Vector2 point, engine::Vector2 origin,
                                                     engine::Vector2 end);
    static bool IsLeft(engine::Vector2 a, engine::Vector2 b);
    static float DistanceLerp(engine::Vector3 a, engine::Vector3 b, float step);
    static float InverseLerp(engine::Vector3 a, engine::Vector3 b, engine::Vector3 value);
    // Distance in the x-z plane.
    static float Distance2D(engine::Vector3 a, engine::Vector3 b);
    static float FloatDistance(float a, float b);

    // --- Ballistics (the engine's gravity, (0, -9.81, 0)) ---------------------
    // The launch velocity that carries a body from source to target at the
    // launch angle in radians; zero when there is no horizontal direction.
    static engine::Vector3 CalculateVelocityToPosition(engine::Vector3 source, engine::Vector3 target, float angle);
    static engine::Vector3 CalculatePositionAtTime(engine::Vector3 initialVelocity, float time);
    static engine::Vector3 CalculateVelocityAtTime(engine::Vector3 initialVelocity, float time, float angle);

    // --- Texts --------------------------------------------------------------
    // The text asset at `path` split on "\r\n", empty lines dropped; no
    // lines when the asset is missing.
    static std::vector<std::string> GetLinesFromFile(std::string_view path);
    // MD5 of the UTF-8 bytes in lower-case hex, 32 digits.
    static std::string Md5Sum(std::string_view text);
    static std::string GetMd5Hash(Md5& hasher, std::string_view text);
    // "," read as the decimal point; not a number throws std::invalid_argument.
    static float StringToFloat(std::string_view text);
    // The shortest text that reads back as the same float ("0.1", "1E-07").
    static std::string FloatToString(float value);
    // "\uXXXX" (exactly four hex digits) becomes that character in UTF-8
    // (a surrogate pair one character), the single-letter escapes (\n, \t,
    // \r, \b, \f, \v, \a, \e), "\xHH", up to three octal digits and a
    // backslash before any other character become what they stand for, in
    // one pass; "\u" or "\x" without their hex digits and a trailing lone
    // backslash stay as they stand.
    static std::string DecodeString(std::string_view str);
    // Keeps letters and digits and, unless removeAllSpecialCharacters, white
    // space, symbols and punctuation; control and format characters and
    // bytes that are not UTF-8 are dropped.
    static std::string RemoveSpecialCharacters(std::string_view text, bool removeAllSpecialCharacters);
    static std::string RemoveAllSpecialCharacters(std::string_view text);
    // `length` letters and digits in random case; a negative length throws.
    static std::string GenerateRandomWord(int32_t length);

    // --- Random, input, tweens, network ----------------------------------------
    // True with `percentage` percent chance (one draw in [0, 100]).
    static bool Lotery(float percentage);
    // A finger is down and not lifting this frame.
    static bool CheckTouchHold();
    // Kills the tween without completing it; an empty handle is ignored.
    static void StopTweener(engine::Tween tween);
    // The whole body of a 200-298 answer from the installed HttpTransport;
    // nullopt for any other status or no answer.
    static std::optional<std::string> GetHtmlFromUri(std::string_view uri);
    // Whether kConnectivityUri answers with a body that holds kConnectivityMarker.
    static bool CheckInternet();
    static constexpr std::string_view kConnectivityUri = "https://frostworks.invalid/online.txt";
    static constexpr std::string_view kConnectivityMarker = "frostworks-online";

    // --- World, bodies and meshes -----------------------------------------------
    // Where the main camera's ray through the screen point (pixels from the
    // lower-left) meets the plane z = 0. nullopt when there is no main
    // camera, when the ray runs parallel to the plane, or when the plane
    // lies behind the camera: none of those has a point to give.
    static std::optional<engine::Vector3> GetWorldPos(engine::Vector3 screenPoint);
    // Still, upright and at `position`, at once (not at the next fixed step).
    static void ResetToPos(engine::Rigidbody& rigidbody, engine::Vector3 position);
    // Still and upright, where it is.
    static void Reset(engine::Rigidbody& rigidbody);
    // The area of the mesh's surface. Flat shapes (box, quad, plane) are
    // summed from their triangles as any scale places them; curved ones
    // (sphere, cylinder, capsule) have no triangles headless, so their exact
    // area is computed instead, which needs a uniform scale (for a
    // cylinder: the same scale on x and z). A curved part stretched
    // otherwise has no closed form and throws std::invalid_argument.
    static float CalculateSurfaceArea(const engine::Mesh& mesh);

    // --- Device -------------------------------------------------------------------
    // The upper-case MD5 of the device's secure identifier (32 hex digits).
    static std::string GetAndroidAdMobID();

    // --- Pixels ---------------------------------------------------------------
    // A quarter turn of a row-major wid x hi grid (the result is hi wide and
    // wid high); the pixel count must be wid x hi.
    static std::vector<engine::Color32> rotateTextureGrid(std::span<const engine::Color32> pixels, int32_t wid,
                                                          int32_t hi, bool reverse);
    // A new ARGB32 texture, `texture` turned a quarter (width and height swapped).
    static engine::Ref<engine::Texture2D> rotateTexture(const engine::Texture2D& texture, bool reverse);
    // A new RGB24 texture of the same size holding the render texture's
    // pixels; the render texture that was active before is active again after.
    static engine::Ref<engine::Texture2D> ToTexture2D(engine::RenderTexture& texture);

    // --- Byte arrays ------------------------------------------------------------
    // The closed binary format of BinarySerializer.
    template <class T>
    static std::vector<uint8_t> ToByteArray(const T& object) {
        return BinarySerializer::Serialize(object);
    }
    // No bytes give no object; bytes that do not hold a T throw SerializationError.
    template <class T>
    static std::optional<T> FromByteArray(std::span<const uint8_t> bytes) {
        if (bytes.empty()) return std::nullopt;
        return BinarySerializer::Deserialize<T>(bytes);
    }
};

}  // namespace game
