#pragma once
// Configuration assets: plain C++ structs deriving from Asset, read from the
// JSON files under the asset root by Resources::Load. An asset file that is
// not JSON, misses a required field or holds a value of the wrong type stops
// the start with an AssetError that names the file, the field and the reason.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/json/json.h"

namespace engine {

class Asset : public Object {
public:
    const std::string& name() const { return assetName; }
    void SetName(std::string value) { assetName = std::move(value); }
    std::string GetName() const override { return assetName; }

private:
    std::string assetName;
};

class AssetError : public std::runtime_error {
public:
    // `field` is a key path ("levels[2].price"), empty when the failure is
    // not about one field (the text is not JSON).
    AssetError(std::filesystem::path file, std::string field, std::string reason);

    const std::filesystem::path& file() const { return assetFile; }
    const std::string& field() const { return fieldPath; }
    const std::string& reason() const { return why; }

private:
    std::filesystem::path assetFile;
    std::string fieldPath;
    std::string why;
};

// Thrown by the field helpers below while an asset is read; Resources::Load
// adds the file and turns it into an AssetError.
class AssetFieldError : public std::runtime_error {
public:
    AssetFieldError(std::string field, std::string reason);

    const std::string& field() const { return fieldPath; }
    const std::string& reason() const { return why; }

private:
    std::string fieldPath;
    std::string why;
};

namespace detail {
// The text of a JSON library error without its "[json.exception...] " prefix.
std::string JsonReason(const std::exception& error);
std::string JoinFieldPath(std::string_view key, const std::string& inner);

// Numbers, enumerations and lists of them: the field types whose plain
// nlohmann read casts without a range check (undefined for a float beyond
// an int's or a float's range), so the field readers check them instead.
template <class T>
struct IsCheckedNumber
    : std::bool_constant<(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>> {};
template <class T, class A>
struct IsCheckedNumber<std::vector<T, A>> : IsCheckedNumber<T> {};

[[noreturn]] inline void FailNumber(const std::string& path, std::string reason) {
    throw AssetFieldError(path, std::move(reason));
}

// Reads `value` into `out` or throws AssetFieldError naming `path` (the
// element's place inside the field: "" or "[2]"). `out` is only written
// when the whole value fits.
template <class T>
void ReadCheckedNumber(const nlohmann::ordered_json& value, T& out, const std::string& path) {
    if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        ReadCheckedNumber(value, number, path);
        out = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        const auto range = [] {
            return "a whole number from " + std::to_string(Limits::min()) + " to " + std::to_string(Limits::max());
        };
        if (value.is_number_unsigned()) {
            const auto number = value.get<uint64_t>();
            if (!std::in_range<T>(number)) FailNumber(path, value.dump() + " is not " + range());
            out = static_cast<T>(number);
        } else if (value.is_number_integer()) {
            const auto number = value.get<int64_t>();
            if (!std::in_range<T>(number)) FailNumber(path, value.dump() + " is not " + range());
            out = static_cast<T>(number);
        } else if (value.is_number_float()) {
            // 300.0 is a whole number; 1.5 and 1e100 are not this field's.
            const double number = value.get<double>();
            // max + 1 is a power of two, which a double holds exactly.
            const bool inRange =
                number >= static_cast<double>(Limits::min()) && number < static_cast<double>(Limits::max()) + 1.0;
            if (!inRange || number != static_cast<double>(static_cast<T>(number)))
                FailNumber(path, value.dump() + " is not " + range());
            out = static_cast<T>(number);
        } else {
            FailNumber(path, "expected a number, found " + std::string(value.type_name()));
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) FailNumber(path, "expected a number, found " + std::string(value.type_name()));
        const double number = value.get<double>();
        if (!std::isfinite(number)) FailNumber(path, value.dump() + " is not a finite number");
        if constexpr (std::is_same_v<T, float>) {
            float single = 0.0f;
            if (!json::FloatFromJson(value, single) || !std::isfinite(single))
                FailNumber(path, value.dump() + " is beyond the range of the field (a float, up to about 3.4e38)");
            out = single;
        } else {
            out = static_cast<T>(number);
        }
    } else {
        if (!value.is_array()) FailNumber(path, "expected a list, found " + std::string(value.type_name()));
        T elements;
        elements.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            typename T::value_type element{};
            ReadCheckedNumber(value[i], element, path + "[" + std::to_string(i) + "]");
            elements.push_back(std::move(element));
        }
        out = std::move(elements);
    }
}
}  // namespace detail

// Reads a required key of an asset's JSON object into `out`. Plain
// nlohmann reads do not say which key held a value of the wrong type, so a
// hand-written from_json goes through these to have the field named. A
// number, or a list of numbers, must fit its field: a whole number in an
// integer's range, a finite number in a float's; anything else fails the
// load with the field named.
template <class T>
void RequiredField(const nlohmann::ordered_json& json, std::string_view key, T& out) {
    if (!json.is_object()) throw AssetFieldError({}, "expected an object, found " + std::string(json.type_name()));
    auto it = json.find(std::string(key));
    if (it == json.end()) throw AssetFieldError(std::string(key), "the required field is missing");
    try {
        if constexpr (detail::IsCheckedNumber<T>::value)
            detail::ReadCheckedNumber(*it, out, {});
        else
            it->get_to(out);
    } catch (const AssetFieldError& inner) {
        throw AssetFieldError(detail::JoinFieldPath(key, inner.field()), inner.reason());
    } catch (const nlohmann::ordered_json::exception& error) {
        throw AssetFieldError(std::string(key), detail::JsonReason(error));
    }
}

// The same for a key that may be absent: `out` then keeps its value.
template <class T>
void OptionalField(const nlohmann::ordered_json& json, std::string_view key, T& out) {
    if (json.is_object() && json.find(std::string(key)) == json.end()) return;
    RequiredField(json, key, out);
}

}  // namespace engine
