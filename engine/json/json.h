#pragma once
// Records for the save document and the asset files: a plain struct lists
// its public fields once with FROSTWORKS_RECORD, and that one list drives
// both writing and reading. The text is compact, keys come in declared
// order, enumerations are their integers and floats are written in the
// shortest form that reads back as the same float (0.1f is `0.1`).
//
//     struct StorageData {
//         CoinType coin = CoinType::IceCream;
//         int32_t amount = 0;
//     };
//     FROSTWORKS_RECORD(StorageData, coin, amount)
//
// Field types: bool, integers, enumerations, float, double, std::string,
// other records and std::vector of any of these. Reading never throws:
// text that is not JSON, or a value of the wrong type or out of the field's
// range, is reported and leaves the record untouched. A tolerant read (a
// ReadContext with a damage list) goes on past such a part instead and lists
// it, so that the caller can set up just that part again.

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::json {

using Json = nlohmann::ordered_json;

// The text a record writes for this float: the shortest decimal that reads
// back as the same float, with a ".0" on whole numbers ("0.1", "1.0",
// "1e-07"); "null" for NaN and the infinities, which JSON cannot hold.
std::string ShortestFloat(float value);

// The JSON number for a float field: the double closest to the float's
// shortest decimal, so that the document shows that decimal and not the
// float's exact binary value (0.10000000149011612).
Json FloatToJson(float value);

// Reads a number as a float through its shortest decimal, so a document
// written by FloatToJson gives back the very same float. False when the
// value is not a number or does not fit a float.
bool FloatFromJson(const Json& value, float& out);

// A part of a document that a tolerant read could not take: its path
// ("stations[2].slotConsumer") and why ("absent" for a missing key).
struct Damage {
    std::string path;
    std::string reason;
};

// Where in the document a read is, and where it went wrong
// ("stations[2].level").
struct ReadContext {
    std::string path;
    std::string error;
    // When set, the read is tolerant: an absent key or a value that can't be
    // read leaves its field as it was, an unreadable list element stays a
    // default element (so the others keep their places), each is listed
    // here, and the read goes on.
    std::vector<Damage>* damage = nullptr;

    bool Fail(std::string_view expected, const Json& found);
    bool FailRange(const Json& found);
    // The path and the error together, as a message names them.
    std::string Where() const;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

namespace detail {

struct FieldProbe {
    template <class Field>
    void operator()(const char*, const Field&) const {}
};

}  // namespace detail

// A struct declared with FROSTWORKS_RECORD.
template <class T>
concept Record = std::is_class_v<T> && requires(const T& record) {
    FrostworksVisitFields(record, detail::FieldProbe{});
};

template <class T>
Json ToJsonValue(const T& value);
template <class T>
bool ReadJsonValue(const Json& value, T& out, ReadContext& context);

template <class T>
Json ToJsonValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToJson(value);
    } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, double>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value)
            array.push_back(ToJsonValue(element));
        return array;
    } else {
        static_assert(Record<T>, "a record field must be bool, a number, an enum, std::string, "
                                 "std::vector or a FROSTWORKS_RECORD");
        Json object = Json::object();
        FrostworksVisitFields(value, [&object](const char* name, const auto& field) {
            object[name] = ToJsonValue(field);
        });
        return object;
    }
}

template <class T>
bool ReadJsonValue(const Json& value, T& out, ReadContext& context) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean())
            return context.Fail("a boolean", value);
        out = value.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!ReadJsonValue(value, number, context))
            return false;
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        // Out of range fails instead of wrapping: a count that wrapped would
        // be a wrong save, not a missing one.
        if (value.is_number_unsigned()) {
            const auto number = value.get<uint64_t>();
            if (!std::in_range<T>(number))
                return context.FailRange(value);
            out = static_cast<T>(number);
            return true;
        }
        if (value.is_number_integer()) {
            const auto number = value.get<int64_t>();
            if (!std::in_range<T>(number))
                return context.FailRange(value);
            out = static_cast<T>(number);
            return true;
        }
        return context.Fail("an integer", value);
    } else if constexpr (std::is_same_v<T, float>) {
        if (!value.is_number() && !value.is_null())
            return context.Fail("a number", value);
        if (!FloatFromJson(value, out))
            return context.FailRange(value);
        return true;
    } else if constexpr (std::is_same_v<T, double>) {
        // null is what a NaN or an infinity was written as.
        if (value.is_null()) {
            out = std::numeric_limits<double>::quiet_NaN();
            return true;
        }
        if (!value.is_number())
            return context.Fail("a number", value);
        out = value.get<double>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string())
            return context.Fail("a string", value);
        out = value.get<std::string>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array())
            return context.Fail("an array", value);
        T elements;
        elements.reserve(value.size());
        const size_t pathLength = context.path.size();
        for (size_t i = 0; i < value.size(); ++i) {
            context.path += "[" + std::to_string(i) + "]";
            // Each element starts from a fresh record: a list is replaced
            // whole, its elements are not merged with the old ones.
            typename T::value_type element{};
            if (!ReadJsonValue(value[i], element, context)) {
                if (!context.damage)
                    return false;
                context.damage->push_back({context.path, context.error});
                element = typename T::value_type{};
            }
            context.path.resize(pathLength);
            elements.push_back(std::move(element));
        }
        out = std::move(elements);
        return true;
    } else {
        static_assert(Record<T>, "a record field must be bool, a number, an enum, std::string, "
                                 "std::vector or a FROSTWORKS_RECORD");
        if (!value.is_object())
            return context.Fail("an object", value);
        bool ok = true;
        const size_t pathLength = context.path.size();
        FrostworksVisitFields(out, [&](const char* name, auto& field) {
            if (!ok)
                return;
            if (!context.path.empty())
                context.path += '.';
            context.path += name;
            const auto it = value.find(name);
            if (it == value.end()) {
                // Absent keys keep what the record holds.
                if (context.damage)
                    context.damage->push_back({context.path, "absent"});
                context.path.resize(pathLength);
                return;
            }
            // A failed read leaves the field as it was: scalars and lists are
            // assigned only whole, and a tolerant record read fails only
            // before it writes anything (the value is not an object).
            ok = ReadJsonValue(*it, field, context);
            if (!ok && context.damage) {
                context.damage->push_back({context.path, context.error});
                ok = true;
            }
            if (ok)
                context.path.resize(pathLength);
        });
        return ok;
    }
}

// Parses into `parsed`; false with a message when the text is not JSON.
bool Parse(std::string_view text, Json& parsed, std::string& error);
// Compact text; bytes that are not UTF-8 become U+FFFD instead of throwing.
std::string Dump(const Json& value);

// Appends the text Dump would give for a JSON string, a whole number, a
// double or a float's shortest decimal (FloatToJson), without building a
// Json value.
void AppendString(std::string& out, std::string_view text);
void AppendInteger(std::string& out, int64_t value);
void AppendUnsigned(std::string& out, uint64_t value);
void AppendDouble(std::string& out, double value);
void AppendFloat(std::string& out, float value);

// Appends the very text Dump(ToJsonValue(value)) gives, written straight
// from the value: no tree of Json values is built and taken down, which is
// most of the cost of writing a record.
template <class T>
void AppendJson(std::string& out, const T& value);

// Appends `"name":value`, a member of an object being written.
template <class T>
void AppendMember(std::string& out, std::string_view name, const T& value) {
    AppendString(out, name);
    out += ':';
    AppendJson(out, value);
}

template <class T>
void AppendJson(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        AppendJson(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        AppendFloat(out, value);
    } else if constexpr (std::is_same_v<T, double>) {
        AppendDouble(out, value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        AppendInteger(out, value);
    } else if constexpr (std::is_integral_v<T>) {
        AppendUnsigned(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendString(out, value);
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first)
                out += ',';
            first = false;
            AppendJson(out, element);
        }
        out += ']';
    } else {
        static_assert(Record<T>, "a record field must be bool, a number, an enum, std::string, "
                                 "std::vector or a FROSTWORKS_RECORD");
        out += '{';
        bool first = true;
        FrostworksVisitFields(value, [&out, &first](const char* name, const auto& field) {
            if (!first)
                out += ',';
            first = false;
            AppendMember(out, name, field);
        });
        out += '}';
    }
}

template <Record T>
std::string ToJson(const T& record) {
    std::string text;
    AppendJson(text, record);
    return text;
}

// Fills an existing record from the text: keys present overwrite their
// fields, absent keys keep them, unknown keys are ignored. On failure the
// record is left as it was and `error`, when given, says why.
template <Record T>
bool FromJsonOverwrite(std::string_view text, T& record, std::string* error = nullptr) {
    ReadContext context;
    Json parsed;
    if (!Parse(text, parsed, context.error)) {
        if (error)
            *error = std::move(context.error);
        return false;
    }
    // Read into a copy so that a failure halfway leaves nothing half-written.
    T copy = record;
    if (!ReadJsonValue(parsed, copy, context)) {
        if (error)
            *error = context.Where();
        return false;
    }
    record = std::move(copy);
    return true;
}

// A new record from the text; fields whose keys are absent keep their
// declared defaults. `out` is assigned only on success.
template <Record T>
bool FromJson(std::string_view text, T& out, std::string* error = nullptr) {
    T fresh{};
    if (!FromJsonOverwrite(text, fresh, error))
        return false;
    out = std::move(fresh);
    return true;
}

template <Record T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
    T fresh{};
    if (!FromJsonOverwrite(text, fresh, error))
        return std::nullopt;
    return fresh;
}

}  // namespace engine::json

// Calls FROSTWORKS_RECORD_FIELD on each argument, over 300 of them; the
// deferred FROSTWORKS_RECORD_AGAIN lets each rescan take one more step.
#define FROSTWORKS_RECORD_PARENS ()
#define FROSTWORKS_RECORD_EXPAND(...) \
    FROSTWORKS_RECORD_EXPAND4(FROSTWORKS_RECORD_EXPAND4(FROSTWORKS_RECORD_EXPAND4(FROSTWORKS_RECORD_EXPAND4(__VA_ARGS__))))
#define FROSTWORKS_RECORD_EXPAND4(...) \
    FROSTWORKS_RECORD_EXPAND3(FROSTWORKS_RECORD_EXPAND3(FROSTWORKS_RECORD_EXPAND3(FROSTWORKS_RECORD_EXPAND3(__VA_ARGS__))))
#define FROSTWORKS_RECORD_EXPAND3(...) \
    FROSTWORKS_RECORD_EXPAND2(FROSTWORKS_RECORD_EXPAND2(FROSTWORKS_RECORD_EXPAND2(FROSTWORKS_RECORD_EXPAND2(__VA_ARGS__))))
#define FROSTWORKS_RECORD_EXPAND2(...) \
    FROSTWORKS_RECORD_EXPAND1(FROSTWORKS_RECORD_EXPAND1(FROSTWORKS_RECORD_EXPAND1(FROSTWORKS_RECORD_EXPAND1(__VA_ARGS__))))
#define FROSTWORKS_RECORD_EXPAND1(...) __VA_ARGS__
#define FROSTWORKS_RECORD_FIELDS(...) __VA_OPT__(FROSTWORKS_RECORD_EXPAND(FROSTWORKS_RECORD_STEP(__VA_ARGS__)))
#define FROSTWORKS_RECORD_STEP(field, ...) \
    visit(#field, record.field);           \
    __VA_OPT__(FROSTWORKS_RECORD_AGAIN FROSTWORKS_RECORD_PARENS(__VA_ARGS__))
#define FROSTWORKS_RECORD_AGAIN() FROSTWORKS_RECORD_STEP

// Defines Visit(const Type&, visitor) and Visit(Type&, visitor), calling
// visit(name, field) on each listed field in order.
#define FROSTWORKS_FIELD_VISITOR(Visit, Type, ...)                                       \
    template <class FrostworksVisitor>                                                   \
    [[maybe_unused]] inline void Visit(const Type& record, FrostworksVisitor&& visit) {  \
        (void)record;                                                                    \
        (void)visit;                                                                     \
        FROSTWORKS_RECORD_FIELDS(__VA_ARGS__)                                            \
    }                                                                                    \
    template <class FrostworksVisitor>                                                   \
    [[maybe_unused]] inline void Visit(Type& record, FrostworksVisitor&& visit) {        \
        (void)record;                                                                    \
        (void)visit;                                                                     \
        FROSTWORKS_RECORD_FIELDS(__VA_ARGS__)                                            \
    }

// Declares a record's fields, in document order, at namespace scope after
// the struct and in the struct's own namespace (or its outer class's, for a
// nested struct): the functions it defines are found by argument-dependent
// lookup.
#define FROSTWORKS_RECORD(Type, ...) FROSTWORKS_FIELD_VISITOR(FrostworksVisitFields, Type, __VA_ARGS__)

// Declares the fields of a struct that its owner reads in its own way (an
// asset whose every field is required, some with readers of their own): the
// same list, visited by FrostworksVisitDeclared, without making the struct a
// record.
#define FROSTWORKS_DECLARED_FIELDS(Type, ...) FROSTWORKS_FIELD_VISITOR(FrostworksVisitDeclared, Type, __VA_ARGS__)
