#include "engine/json/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace engine::json {

namespace {
std::string_view KindName(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::binary: return "binary data";
    case Json::value_t::discarded: return "nothing";
    }
    return "an unknown value";
}

// The double closest to a finite float's shortest decimal. That decimal has
// at most nine digits, and every such decimal names a distinct double, so
// the double prints back as that very decimal.
double ClosestDouble(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double closest = 0.0;
    std::from_chars(text, written.ptr, closest);
    return closest;
}
}  // namespace

Json FloatToJson(float value) {
    if (!std::isfinite(value))
        return Json(static_cast<double>(value));  // dumped as null
    return Json(ClosestDouble(value));
}

std::string ShortestFloat(float value) { return Dump(FloatToJson(value)); }

bool FloatFromJson(const Json& value, float& out) {
    if (value.is_null()) {
        out = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    if (!value.is_number())
        return false;
    const double number = value.get<double>();
    // Read as decimal text so that the float's range is decided by correct
    // rounding: "3.4028235e+38" is the largest float although its double is
    // above FLT_MAX, and a plain cast of a double beyond the range is
    // undefined.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, number);
    float parsed = 0.0f;
    const auto read = std::from_chars(text, written.ptr, parsed);
    if (read.ec == std::errc()) {
        out = parsed;
    } else if (std::fabs(number) < 1.0) {
        out = static_cast<float>(number);  // below the smallest float: zero
    } else {
        return false;  // beyond the largest float
    }
    return true;
}

bool ReadContext::Fail(std::string_view expected, const Json& found) {
    error = "expected " + std::string(expected) + ", found " + std::string(KindName(found));
    return false;
}

bool ReadContext::FailRange(const Json& found) {
    error = "the value " + Dump(found) + " is out of range";
    return false;
}

std::string ReadContext::Where() const { return path.empty() ? error : path + ": " + error; }

bool Parse(std::string_view text, Json& parsed, std::string& error) {
    try {
        parsed = Json::parse(text.begin(), text.end());
        return true;
    } catch (const Json::exception& failure) {
        error = std::string("not JSON: ") + failure.what();
        return false;
    }
}

std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

void AppendString(std::string& out, std::string_view text) {
    // Printable ASCII without a quote or a backslash is written as it is;
    // anything else (escapes, UTF-8, bytes that are not UTF-8) is left to
    // the JSON library's own writer, so the bytes are always Dump's.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
    });
    if (!plain) {
        out += Dump(Json(std::string(text)));
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

void AppendInteger(std::string& out, int64_t value) {
    char text[24];
    const auto written = std::to_chars(text, text + sizeof text, value);
    out.append(text, written.ptr);
}

void AppendUnsigned(std::string& out, uint64_t value) {
    char text[24];
    const auto written = std::to_chars(text, text + sizeof text, value);
    out.append(text, written.ptr);
}

void AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The JSON library's own shortest form, as its writer prints a double.
    char text[64];
    char* end = nlohmann::detail::to_chars(text, text + sizeof text, value);
    out.append(text, static_cast<size_t>(end - text));
}

void AppendFloat(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    AppendDouble(out, ClosestDouble(value));
}

}  // namespace engine::json
