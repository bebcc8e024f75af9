#pragma once
// A small JSON writer and reader over string-keyed dictionaries of texts,
// lists and nested dictionaries, and list wrapping for the engine's JSON
// records. Every scalar is a text: the writer quotes numbers too, and the
// reader hands back texts. The writer escapes quotes, backslashes and
// control characters, so whatever it writes reads back as the same texts.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/json/json.h"

namespace game {

class SuperJson {
public:
    SuperJson() = delete;

    class Value;
    using List = std::vector<Value>;

    // Entries in insertion order, which is the order the writer uses.
    class Dictionary {
    public:
        size_t size() const { return keyList.size(); }
        bool empty() const { return keyList.empty(); }
        bool Contains(std::string_view key) const;
        // A key already present throws std::invalid_argument.
        void Add(std::string key, Value value);
        // Adds or replaces.
        void Set(std::string key, Value value);
        const Value* Find(std::string_view key) const;
        // std::out_of_range for a missing key.
        const Value& at(std::string_view key) const;
        const std::string& KeyAt(size_t index) const { return keyList[index]; }
        const Value& ValueAt(size_t index) const;

        friend bool operator==(const Dictionary& a, const Dictionary& b);

    private:
        std::vector<std::string> keyList;
        std::vector<Value> valueList;
    };

    class Value {
    public:
        Value() = default;
        Value(std::string text) : data(std::move(text)) {}  // NOLINT: texts are the common case
        Value(const char* text) : data(std::string(text)) {}  // NOLINT
        Value(std::string_view text) : data(std::string(text)) {}  // NOLINT
        Value(List list) : data(std::move(list)) {}  // NOLINT
        Value(Dictionary dictionary) : data(std::move(dictionary)) {}  // NOLINT
        // Numbers and bools become their ordinary text ("5", "0.1", "true").
        template <class N>
            requires(std::is_arithmetic_v<N>)
        Value(N number) : data(NumberText(number)) {}  // NOLINT

        bool IsText() const { return std::holds_alternative<std::string>(data); }
        bool IsList() const { return std::holds_alternative<List>(data); }
        bool IsDictionary() const { return std::holds_alternative<Dictionary>(data); }
        // Each throws std::invalid_argument when the value is of another kind.
        const std::string& Text() const;
        const List& AsList() const;
        const Dictionary& AsDictionary() const;

        friend bool operator==(const Value& a, const Value& b) { return a.data == b.data; }

    private:
        template <class N>
        static std::string NumberText(N number) {
            if constexpr (std::is_same_v<N, bool>) {
                return number ? "true" : "false";
            } else if constexpr (std::is_floating_point_v<N>) {
                char buffer[40];
                auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
                return std::string(buffer, result.ptr);
            } else {
                return std::to_string(number);
            }
        }

        std::variant<std::string, List, Dictionary> data;
    };

    static inline const std::string seedListJson = "{\"list\":[#]}";

    // The record that the engine's JSON writes for a list: {"list":[...]}.
    template <class T>
    struct ContentList {
        std::vector<T> list;

        template <class V>
        friend void FrostworksVisitFields(const ContentList& record, V&& visit) {
            visit("list", record.list);
        }
        template <class V>
        friend void FrostworksVisitFields(ContentList& record, V&& visit) {
            visit("list", record.list);
        }
    };

    // "" for an empty dictionary. A dictionary value that holds the key "0"
    // is written as an array of its values; a List as an array too.
    static std::string ToJson(const Dictionary& dic);

    // The reader: reads back what ToJson writes, lists inside lists too. A
    // repeated key, a nested object without a key, a ']' without its '[', a
    // text that does not begin with "{" (white space included) and objects
    // and lists nested deeper than kMaxDepth throw std::invalid_argument. An
    // empty text reads as an empty dictionary; unterminated text gives what
    // was read.
    static Dictionary GetDictionaryFromJson(std::string_view json);
    static Dictionary JsonToDictionary(std::string_view json);
    // Reads the object that begins at `start`; `end` is where it ended.
    static Dictionary ParseJSON(std::string_view json, size_t start, size_t& end);
    static constexpr int kMaxDepth = 200;

    // The same decoding as TavolinUtils::DecodeString.
    static std::string DecodeString(std::string_view text);

    // A list of records or plain values as a JSON array, through the engine's JSON.
    template <class T>
    static std::string ToJson(const std::vector<T>& list) {
        std::string text = engine::json::ToJson(ContentList<T>{list});
        static constexpr std::string_view kPrefix = "{\"list\":";
        text.erase(0, kPrefix.size());
        text.pop_back();
        return text;
    }

    // The reverse; text that is not such an array throws std::invalid_argument.
    template <class T>
    static std::vector<T> GetListFromJson(std::string_view json) {
        std::string text = seedListJson;
        text.replace(text.find("[#]"), 3, json);
        std::string error;
        ContentList<T> content;
        if (!engine::json::FromJson(text, content, &error))
            throw std::invalid_argument("GetListFromJson: " + error);
        return std::move(content.list);
    }

    // A new record with each field named by a key set from its value (texts
    // parsed into numbers, lists into vectors, dictionaries into records).
    // A key that names no field, or a value that does not fit its field,
    // throws std::invalid_argument.
    template <class T>
        requires engine::json::Record<T>
    static T GetObject(const Dictionary& dic) {
        T object{};
        for (size_t i = 0; i < dic.size(); ++i) {
            const std::string& key = dic.KeyAt(i);
            bool found = false;
            FrostworksVisitFields(object, [&](const char* name, auto& field) {
                if (found || key != name) return;
                found = true;
                AssignField(field, dic.ValueAt(i), key);
            });
            if (!found) throw std::invalid_argument("GetObject: the record has no field '" + key + "'.");
        }
        return object;
    }

    // "{a: 1, b: {c: x}}", or "Dic vacio!" for an empty dictionary.
    static std::string ReadDic(const Dictionary& dic);

    template <class T>
    static constexpr bool IsGenericList() {
        return engine::json::IsVector<std::remove_cvref_t<T>>::value;
    }
    static bool IsGenericList(const Value& value) { return value.IsList(); }
    template <class T>
    static constexpr bool IsObjectDictionary() {
        return IsDictionaryType<std::remove_cvref_t<T>>::value;
    }
    static bool IsObjectDictionary(const Value& value) { return value.IsDictionary(); }

private:
    template <class T>
    struct IsDictionaryType : std::is_same<T, Dictionary> {};
    template <class K, class V, class C, class A>
    struct IsDictionaryType<std::map<K, V, C, A>> : std::true_type {};
    template <class K, class V, class H, class E, class A>
    struct IsDictionaryType<std::unordered_map<K, V, H, E, A>> : std::true_type {};

    [[noreturn]] static void Misfit(const std::string& key, const char* wanted);

    template <class F>
    static void AssignField(F& field, const Value& value, const std::string& key) {
        if constexpr (std::is_same_v<F, std::string>) {
            if (!value.IsText()) Misfit(key, "a text");
            field = value.Text();
        } else if constexpr (std::is_same_v<F, bool>) {
            if (!value.IsText()) Misfit(key, "true or false");
            const std::string& text = value.Text();
            if (text == "true" || text == "True") field = true;
            else if (text == "false" || text == "False") field = false;
            else Misfit(key, "true or false");
        } else if constexpr (std::is_arithmetic_v<F> || std::is_enum_v<F>) {
            using N = typename std::conditional_t<std::is_enum_v<F>, std::underlying_type<F>, std::type_identity<F>>::type;
            if (!value.IsText()) Misfit(key, "a number");
            const std::string& text = value.Text();
            N number{};
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (text.empty() || error != std::errc() || end != text.data() + text.size()) Misfit(key, "a number");
            field = static_cast<F>(number);
        } else if constexpr (engine::json::IsVector<F>::value) {
            if (!value.IsList()) Misfit(key, "a list");
            F list;
            for (const Value& element : value.AsList()) {
                typename F::value_type item{};
                AssignField(item, element, key);
                list.push_back(std::move(item));
            }
            field = std::move(list);
        } else if constexpr (engine::json::Record<F>) {
            if (!value.IsDictionary()) Misfit(key, "an object");
            field = GetObject<F>(value.AsDictionary());
        } else {
            static_assert(sizeof(F) == 0, "GetObject fills texts, numbers, enums, lists and records");
        }
    }

    static Dictionary Parse(std::string_view json, size_t start, size_t& end, int depth);
};

}  // namespace game
