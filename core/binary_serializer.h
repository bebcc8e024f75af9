#pragma once
// The binary object format of the utility library's byte arrays and
// serialised-object files. It is closed and typed: it holds bool, int32,
// int64, float, double, text, enumerations, lists of these and records
// declared with FROSTWORKS_RECORD, and a read produces only the type it was
// asked for. Anything else in the bytes (another type, another record shape,
// a foreign or newer file, a cut-off or padded one) is a SerializationError,
// never a crash or a half-filled object.
//
// Layout: "FWOB", a version byte, then one tagged value. Numbers are
// little-endian; texts and lists carry a 32-bit count; a record lists its
// field count and then each field's name and value in declared order.

#include <bit>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/json.h"

namespace game {

class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace binary {

enum class Tag : uint8_t { Bool = 1, Int32 = 2, Int64 = 3, Float = 4, Double = 5, Text = 6, List = 7, Record = 8, Enum = 9 };

class Writer {
public:
    void PutTag(Tag tag) { bytes.push_back(static_cast<uint8_t>(tag)); }
    void PutByte(uint8_t value) { bytes.push_back(value); }
    void PutU32(uint32_t value);
    void PutU64(uint64_t value);
    void PutText(std::string_view text);
    // Texts and lists longer than 32 bits can count are refused.
    void PutCount(size_t count);

    std::vector<uint8_t> bytes;
};

class Reader {
public:
    explicit Reader(std::span<const uint8_t> data) : bytes(data) {}

    // Throws SerializationError naming `what` unless the next tag is `tag`.
    void ExpectTag(Tag tag, const char* what);
    uint8_t TakeByte();
    uint32_t TakeU32();
    uint64_t TakeU64();
    std::string TakeText();
    // A count that the remaining bytes cannot possibly hold is corrupt.
    uint32_t TakeCount(size_t minBytesEach);
    void ExpectEnd() const;
    [[noreturn]] static void Corrupt(const std::string& why);

private:
    std::span<const uint8_t> bytes;
    size_t position = 0;
};

template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};

template <class T>
inline constexpr bool kSupported =
    std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_enum_v<T> || IsList<T>::value ||
    engine::json::Record<T>;

template <class T>
void Write(Writer& out, const T& value);
template <class T>
void Read(Reader& in, T& value);

template <class T>
void Write(Writer& out, const T& value) {
    static_assert(kSupported<T>, "the binary format holds bool, int32, int64, float, double, text, enums, lists and records");
    if constexpr (std::is_same_v<T, bool>) {
        out.PutTag(Tag::Bool);
        out.PutByte(value ? 1 : 0);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        out.PutTag(Tag::Int32);
        out.PutU32(static_cast<uint32_t>(value));
    } else if constexpr (std::is_same_v<T, int64_t>) {
        out.PutTag(Tag::Int64);
        out.PutU64(static_cast<uint64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        out.PutTag(Tag::Float);
        out.PutU32(std::bit_cast<uint32_t>(value));
    } else if constexpr (std::is_same_v<T, double>) {
        out.PutTag(Tag::Double);
        out.PutU64(std::bit_cast<uint64_t>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.PutTag(Tag::Text);
        out.PutText(value);
    } else if constexpr (std::is_enum_v<T>) {
        out.PutTag(Tag::Enum);
        out.PutU64(static_cast<uint64_t>(static_cast<int64_t>(value)));
    } else if constexpr (IsList<T>::value) {
        out.PutTag(Tag::List);
        out.PutCount(value.size());
        for (const auto& element : value) Write(out, static_cast<const typename T::value_type&>(element));
    } else {
        out.PutTag(Tag::Record);
        size_t count = 0;
        FrostworksVisitFields(value, [&](const char*, const auto&) { ++count; });
        out.PutCount(count);
        FrostworksVisitFields(value, [&](const char* name, const auto& field) {
            out.PutText(name);
            Write(out, field);
        });
    }
}

template <class T>
void Read(Reader& in, T& value) {
    static_assert(kSupported<T>, "the binary format holds bool, int32, int64, float, double, text, enums, lists and records");
    if constexpr (std::is_same_v<T, bool>) {
        in.ExpectTag(Tag::Bool, "a bool");
        uint8_t raw = in.TakeByte();
        if (raw > 1) Reader::Corrupt("a bool that is neither 0 nor 1");
        value = raw == 1;
    } else if constexpr (std::is_same_v<T, int32_t>) {
        in.ExpectTag(Tag::Int32, "an int32");
        value = static_cast<int32_t>(in.TakeU32());
    } else if constexpr (std::is_same_v<T, int64_t>) {
        in.ExpectTag(Tag::Int64, "an int64");
        value = static_cast<int64_t>(in.TakeU64());
    } else if constexpr (std::is_same_v<T, float>) {
        in.ExpectTag(Tag::Float, "a float");
        value = std::bit_cast<float>(in.TakeU32());
    } else if constexpr (std::is_same_v<T, double>) {
        in.ExpectTag(Tag::Double, "a double");
        value = std::bit_cast<double>(in.TakeU64());
    } else if constexpr (std::is_same_v<T, std::string>) {
        in.ExpectTag(Tag::Text, "a text");
        value = in.TakeText();
    } else if constexpr (std::is_enum_v<T>) {
        in.ExpectTag(Tag::Enum, "an enumeration");
        auto raw = static_cast<int64_t>(in.TakeU64());
        using U = std::underlying_type_t<T>;
        if (raw < int64_t(std::numeric_limits<U>::min()) ||
            (raw > 0 && uint64_t(raw) > uint64_t(std::numeric_limits<U>::max())))
            Reader::Corrupt("an enumeration value out of its type's range");
        value = static_cast<T>(static_cast<U>(raw));
    } else if constexpr (IsList<T>::value) {
        in.ExpectTag(Tag::List, "a list");
        // Every element takes at least its tag and one byte.
        uint32_t count = in.TakeCount(2);
        T list;
        list.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
            typename T::value_type element{};
            Read(in, element);
            list.push_back(std::move(element));
        }
        value = std::move(list);
    } else {
        in.ExpectTag(Tag::Record, "a record");
        size_t expected = 0;
        FrostworksVisitFields(value, [&](const char*, auto&) { ++expected; });
        uint32_t count = in.TakeU32();
        if (count != expected) Reader::Corrupt("a record with another number of fields");
        FrostworksVisitFields(value, [&](const char* name, auto& field) {
            if (in.TakeText() != name) Reader::Corrupt(std::string("a record without the field '") + name + "'");
            Read(in, field);
        });
    }
}

inline constexpr char kMagic[4] = {'F', 'W', 'O', 'B'};
inline constexpr uint8_t kVersion = 1;

void WriteHeader(Writer& out);
void ReadHeader(Reader& in);

}  // namespace binary

class BinarySerializer {
public:
    BinarySerializer() = delete;

    template <class T>
    static std::vector<uint8_t> Serialize(const T& value) {
        binary::Writer out;
        binary::WriteHeader(out);
        binary::Write(out, value);
        return std::move(out.bytes);
    }

    // The value the bytes hold, or SerializationError saying what is wrong.
    template <class T>
    static T Deserialize(std::span<const uint8_t> bytes) {
        binary::Reader in(bytes);
        binary::ReadHeader(in);
        T value{};
        binary::Read(in, value);
        in.ExpectEnd();
        return value;
    }
};

}  // namespace game
