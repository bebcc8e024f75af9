/*
 * Checks SuperJson's own reader and writer, and the typed conversions offered beside them. Untyped
 * data travels as dictionaries and lists: scalars are written as quoted text and so come back as
 * strings, and a dictionary keyed from "0" comes back as a list. Between the round trips, other
 * cases fix what the reader tolerates, what it refuses and how deeply it will nest. The typed
 * cases convert records declared with FROSTWORKS_RECORD, either as whole lists or from a
 * dictionary of texts.
 */
#include "core/super_json.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using game::SuperJson;
using Dictionary = SuperJson::Dictionary;
using List = SuperJson::List;

// Lets nested dictionaries be written as one expression, since entries are added one by one
// through Add.
Dictionary Dic(std::initializer_list<std::pair<const char*, SuperJson::Value>> entries) {
    Dictionary d;
    for (const auto& [k, v] : entries) d.Add(k, v);
    return d;
}

TEST(SuperJson, WritesEveryScalarAsQuotedTextAndKeyedZeroAsAnArray) {
    // An empty dictionary is written as no text, not as "{}". The reader accepts both and gives an
    // empty dictionary for either.
    EXPECT_EQ(SuperJson::ToJson(Dictionary{}), "");
    Dictionary d = Dic({{"a", 1}, {"b", Dic({{"c", "x"}})}, {"l", Dic({{"0", "p"}, {"1", "q"}})}});
    EXPECT_EQ(SuperJson::ToJson(d), R"({"a":"1","b":{"c":"x"},"l":["p","q"]})");
}

TEST(SuperJson, ReadsWhatItWrites) {
    // The two sides are not equal as a whole: the number 1 returns as the text "1", and the
    // dictionary keyed "0" and "1" returns as a list. The checks therefore name the read forms.
    Dictionary read = SuperJson::JsonToDictionary(SuperJson::ToJson(Dic({{"a", 1}, {"l", Dic({{"0", "p"}, {"1", "q"}})}})));
    EXPECT_EQ(read.at("a"), SuperJson::Value("1"));
    EXPECT_EQ(read.at("l").AsList(), (List{"p", "q"}));

    // The entry after the nested part shows that the reader finds its way back to the outer object
    // once two inner ones have closed.
    Dictionary nested = Dic({{"b", Dic({{"c", "x"}, {"d", Dic({{"e", "y"}})}})}, {"after", "z"}});
    EXPECT_EQ(SuperJson::GetDictionaryFromJson(SuperJson::ToJson(nested)), nested);
}

TEST(SuperJson, QuotesBackslashesAndControlCharactersRoundTrip) {
    // The texts include characters with a meaning in JSON, which must not be taken for structure
    // inside quotes, and a literal backslash followed by u0041, which must not turn into "A".
    const char* texts[] = {
        "say \"hi\"", "C:\\path\\", "line\nbreak\ttab\r", "\x01\x1f bell\a", " padded ", "\\u0041 literal",
        "comma, colon: {brace} [bracket]", "", "caf\xC3\xA9",
    };
    Dictionary d;
    int i = 0;
    // The counter keeps the keys distinct, and the quote and newline in them make keys go through
    // the same escaping as values.
    for (const char* text : texts) d.Add("key " + std::to_string(i++) + " \"q\"\n", text);
    d.Add("list", List{"a\"b", "c\\d", "e\nf"});
    std::string json = SuperJson::ToJson(d);
    EXPECT_EQ(json.find('\n'), std::string::npos) << "control characters are escaped";
    EXPECT_EQ(SuperJson::JsonToDictionary(json), d) << json;
}

TEST(SuperJson, ReaderEdgeCases) {
    // Lists without a key are stored under names counted from zero: array0, array1.
    Dictionary arrays = SuperJson::JsonToDictionary(R"({["a"],["b","c"]})");
    EXPECT_EQ(arrays.at("array0").AsList(), List{"a"});
    EXPECT_EQ(arrays.at("array1").AsList(), (List{"b", "c"}));

    // Spaces between tokens are skipped, and bare numbers are kept as text.
    Dictionary spaced = SuperJson::JsonToDictionary("{ \"n\" : 5 , \"l\" : [ 1 , 2 ], \"o\": [{\"k\":\"v\"}] }");
    EXPECT_EQ(spaced.at("n"), SuperJson::Value("5"));
    EXPECT_EQ(spaced.at("l").AsList(), (List{"1", "2"}));
    EXPECT_EQ(spaced.at("o").AsList(), List{Dic({{"k", "v"}})});

    EXPECT_TRUE(SuperJson::JsonToDictionary("").empty());
    // The value of "b" has no closing quote, so that entry is dropped and the finished "a"
    // remains.
    Dictionary cut = SuperJson::JsonToDictionary(R"({"a":"1","b":"2)");
    EXPECT_EQ(cut.size(), 1u) << "unterminated text gives what was read";

    EXPECT_THROW(SuperJson::JsonToDictionary(R"({"a":"1","a":"2"})"), std::invalid_argument);
    // Space is tolerated inside the object but not in front of it.
    EXPECT_THROW(SuperJson::JsonToDictionary(R"( {"a":"1"})"), std::invalid_argument);
    EXPECT_THROW(SuperJson::JsonToDictionary(std::string(5000, '{')), std::invalid_argument);

    size_t end = 0;
    std::string two = R"({"x":"1"}{"y":"2"})";
    SuperJson::ParseJSON(two, 0, end);
    // The reader reports the index of the closing brace. The first object takes up characters 0 to
    // 8, so end is 8 and the next object begins at end + 1.
    EXPECT_EQ(end, 8u);
    EXPECT_EQ(SuperJson::ParseJSON(two, end + 1, end).at("y"), SuperJson::Value("2"));
}

// Values whose lists hold lists and objects, at several depths; each must
// read back as itself.
Dictionary NestedCase(int which) {
    switch (which) {
        case 0: return Dic({{"grid", List{List{"a", "b"}, List{"c"}}}});
        case 1: return Dic({{"empty", List{List{}, List{}}}, {"after", "x"}});
        // Depth changes in both directions here: a list four levels down is followed by plain
        // texts on the levels above it.
        case 2: return Dic({{"deep", List{List{List{List{"core"}}, "mid"}, "top"}}});
        case 3: return Dic({{"rows", List{Dic({{"cells", List{List{"1", "2"}, List{}}}}), List{Dic({{"k", "v"}})}}}});
        // Commas and brackets inside quoted texts must not split or close the surrounding list.
        case 4: return Dic({{"a", List{"x"}}, {"b", Dic({{"c", List{List{"y,z", "[w]"}}}})}, {"d", "e"}});
        // Kept out of the equality loop below, because a dictionary keyed by index reads back as a
        // list and so differs from what was written.
        default: return Dic({{"keyed", Dic({{"0", List{"p", "q"}}, {"1", List{}}})}});
    }
}

TEST(SuperJson, ListsInsideListsReadBackAsWritten) {
    EXPECT_EQ(SuperJson::ToJson(NestedCase(0)), R"({"grid":[["a","b"],["c"]]})");
    for (int which = 0; which <= 4; ++which) {
        const Dictionary written = NestedCase(which);
        const std::string json = SuperJson::ToJson(written);
        Dictionary read;
        ASSERT_NO_THROW(read = SuperJson::JsonToDictionary(json)) << json;
        EXPECT_EQ(read, written) << json;
    }
    // A dictionary keyed "0", "1"... is handed over as an array and reads back as one.
    const Dictionary read = SuperJson::JsonToDictionary(SuperJson::ToJson(NestedCase(5)));
    EXPECT_EQ(read.at("keyed").AsList(), (List{List{"p", "q"}, List{}}));
    // A list left open by a cut text folds into the outermost one.
    EXPECT_EQ(SuperJson::JsonToDictionary(R"({"l":[["a"],["b"})").at("l").AsList(), (List{List{"a"}, List{"b"}}));
}

TEST(SuperJson, NestingIsBoundedForListsAndObjectsAlike) {
    // Builds an object holding that many nested empty lists; a depth of 2 gives {"l":[[]]}.
    auto lists = [](int depth) {
        return "{\"l\":" + std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']') +
               "}";
    };
    // The limit itself is still allowed, and one level more is refused.
    EXPECT_NO_THROW(SuperJson::JsonToDictionary(lists(SuperJson::kMaxDepth)));
    EXPECT_THROW(SuperJson::JsonToDictionary(lists(SuperJson::kMaxDepth + 1)), std::invalid_argument);
    // A million open brackets must end in an exception, not in an exhausted stack.
    EXPECT_THROW(SuperJson::JsonToDictionary("{\"l\":" + std::string(1'000'000, '[')), std::invalid_argument);

    std::string mixed = "{\"a\":";
    // Each round opens a list and an object, so the text goes past the limit without a long run of
    // either kind.
    for (int i = 0; i < SuperJson::kMaxDepth; ++i) mixed += "[{\"a\":";
    EXPECT_THROW(SuperJson::JsonToDictionary(mixed), std::invalid_argument);
}

TEST(SuperJson, TextThatDoesNotBeginAnObjectIsRefused) {
    const char* texts[] = {"abc", "a:b}", " {\"a\":\"1\"}", "[\"a\"]", "\"a\":\"b\"", "\n{}", "}"};
    for (const char* text : texts)
        EXPECT_THROW(SuperJson::JsonToDictionary(text), std::invalid_argument) << text;
    size_t end = 0;
    EXPECT_THROW(SuperJson::ParseJSON(R"(x{"a":"1"})", 0, end), std::invalid_argument);
    // The same text is accepted from index 1, where the brace stands: the rule applies to the
    // starting position, not to the whole string.
    EXPECT_EQ(SuperJson::ParseJSON(R"(x{"a":"1"})", 1, end).at("a"), SuperJson::Value("1"));
    EXPECT_TRUE(SuperJson::JsonToDictionary("{}").empty());
}

struct Station {
    std::string name;
    int32_t level = 0;
    float speed = 0;
    bool open = false;
    std::vector<int32_t> slots;
};
FROSTWORKS_RECORD(Station, name, level, speed, open, slots)

TEST(SuperJson, ListsAndObjectsThroughTheEngineJson) {
    // The second station has no slots, so an empty list passes through the conversion too.
    std::vector<Station> stations{{"a", 1, 0.5f, true, {1, 2}}, {"b", 2, 1.0f, false, {}}};
    std::string json = SuperJson::ToJson(stations);
    EXPECT_EQ(json.front(), '[');
    EXPECT_EQ(json.back(), ']');
    auto back = SuperJson::GetListFromJson<Station>(json);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].slots, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(SuperJson::GetListFromJson<int32_t>("[3,4]"), (std::vector<int32_t>{3, 4}));
    // An element of the wrong kind fails the whole list instead of being skipped.
    EXPECT_THROW(SuperJson::GetListFromJson<int32_t>("[\"x\"]"), std::invalid_argument);

    // The dictionary holds texts, and GetObject converts them to the type of the field: "3" to an
    // integer, "true" to a bool and the slot texts to a list of integers.
    Station made = SuperJson::GetObject<Station>(
        SuperJson::JsonToDictionary(R"({"name":"zef","level":"3","speed":"1.5","open":"true","slots":["4","5"]})"));
    EXPECT_EQ(made.name, "zef");
    EXPECT_EQ(made.level, 3);
    EXPECT_EQ(made.speed, 1.5f);
    EXPECT_TRUE(made.open);
    EXPECT_EQ(made.slots, (std::vector<int32_t>{4, 5}));
    // A key that matches no field is an error, and so is a text that does not convert to its
    // field's type.
    EXPECT_THROW(SuperJson::GetObject<Station>(Dic({{"colour", "red"}})), std::invalid_argument);
    EXPECT_THROW(SuperJson::GetObject<Station>(Dic({{"level", "high"}})), std::invalid_argument);
}

TEST(SuperJson, DebugTextAndTypeTests) {
    EXPECT_EQ(SuperJson::ReadDic(Dictionary{}), "Dic vacio!");
    EXPECT_EQ(SuperJson::ReadDic(Dic({{"a", 1}, {"b", Dic({{"c", "x"}})}})), "{a: 1, b: {c: x}}");
    // The tests come in two forms, one asking about a C++ type and one about the content of a
    // Value. A string does not count as a list although it is a sequence.
    EXPECT_TRUE(SuperJson::IsGenericList<std::vector<int>>());
    EXPECT_FALSE(SuperJson::IsGenericList<std::string>());
    EXPECT_TRUE((SuperJson::IsObjectDictionary<std::map<std::string, int>>()));
    EXPECT_TRUE(SuperJson::IsObjectDictionary<Dictionary>());
    EXPECT_FALSE(SuperJson::IsObjectDictionary<std::vector<int>>());
    EXPECT_TRUE(SuperJson::IsGenericList(SuperJson::Value(List{})));
    EXPECT_TRUE(SuperJson::IsObjectDictionary(SuperJson::Value(Dictionary{})));
    EXPECT_EQ(SuperJson::seedListJson, "{\"list\":[#]}");
}

}  // namespace
