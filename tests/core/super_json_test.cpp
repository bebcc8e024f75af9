#include "core/super_json.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using game::SuperJson;
using Dictionary = SuperJson::Dictionary;
using List = SuperJson::List;

Dictionary Dic(std::initializer_list<std::pair<const char*, SuperJson::Value>> entries) {
    Dictionary d;
    for (const auto& [k, v] : entries) d.Add(k, v);
    return d;
}

TEST(SuperJson, WritesEveryScalarAsQuotedTextAndKeyedZeroAsAnArray) {
    EXPECT_EQ(SuperJson::ToJson(Dictionary{}), "");
    Dictionary d = Dic({{"a", 1}, {"b", Dic({{"c", "x"}})}, {"l", Dic({{"0", "p"}, {"1", "q"}})}});
    EXPECT_EQ(SuperJson::ToJson(d), R"({"a":"1","b":{"c":"x"},"l":["p","q"]})");
}

TEST(SuperJson, ReadsWhatItWrites) {
    Dictionary read = SuperJson::JsonToDictionary(SuperJson::ToJson(Dic({{"a", 1}, {"l", Dic({{"0", "p"}, {"1", "q"}})}})));
    EXPECT_EQ(read.at("a"), SuperJson::Value("1"));
    EXPECT_EQ(read.at("l").AsList(), (List{"p", "q"}));

    Dictionary nested = Dic({{"b", Dic({{"c", "x"}, {"d", Dic({{"e", "y"}})}})}, {"after", "z"}});
    EXPECT_EQ(SuperJson::GetDictionaryFromJson(SuperJson::ToJson(nested)), nested);
}

TEST(SuperJson, QuotesBackslashesAndControlCharactersRoundTrip) {
    const char* texts[] = {
        "say \"hi\"", "C:\\path\\", "line\nbreak\ttab\r", "\x01\x1f bell\a", " padded ", "\\u0041 literal",
        "comma, colon: {brace} [bracket]", "", "caf\xC3\xA9",
    };
    Dictionary d;
    int i = 0;
    for (const char* text : texts) d.Add("key " + std::to_string(i++) + " \"q\"\n", text);
    d.Add("list", List{"a\"b", "c\\d", "e\nf"});
    std::string json = SuperJson::ToJson(d);
    EXPECT_EQ(json.find('\n'), std::string::npos) << "control characters are escaped";
    EXPECT_EQ(SuperJson::JsonToDictionary(json), d) << json;
}

TEST(SuperJson, ReaderEdgeCases) {
    Dictionary arrays = SuperJson::JsonToDictionary(R"({["a"],["b","c"]})");
    EXPECT_EQ(arrays.at("array0").AsList(), List{"a"});
    EXPECT_EQ(arrays.at("array1").AsList(), (List{"b", "c"}));

    Dictionary spaced = SuperJson::JsonToDictionary("{ \"n\" : 5 , \"l\" : [ 1 , 2 ], \"o\": [{\"k\":\"v\"}] }");
    EXPECT_EQ(spaced.at("n"), SuperJson::Value("5"));
    EXPECT_EQ(spaced.at("l").AsList(), (List{"1", "2"}));
    EXPECT_EQ(spaced.at("o").AsList(), List{Dic({{"k", "v"}})});

    EXPECT_TRUE(SuperJson::JsonToDictionary("").empty());
    Dictionary cut = SuperJson::JsonToDictionary(R"({"a":"1","b":"2)");
    EXPECT_EQ(cut.size(), 1u) << "unterminated text gives what was read";

    EXPECT_THROW(SuperJson::JsonToDictionary(R"({"a":"1","a":"2"})"), std::invalid_argument);
    EXPECT_THROW(SuperJson::JsonToDictionary(R"( {"a":"1"})"), std::invalid_argument);
    EXPECT_THROW(SuperJson::JsonToDictionary(std::string(5000, '{')), std::invalid_argument);

    size_t end = 0;
    std::string two = R"({"x":"1"}{"y":"2"})";
    SuperJson::ParseJSON(two, 0, end);
    EXPECT_EQ(end, 8u);
    EXPECT_EQ(SuperJson::ParseJSON(two, end + 1, end).at("y"), SuperJson::Value("2"));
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
    std::vector<Station> stations{{"a", 1, 0.5f, true, {1, 2}}, {"b", 2, 1.0f, false, {}}};
    std::string json = SuperJson::ToJson(stations);
    EXPECT_EQ(json.front(), '[');
    EXPECT_EQ(json.back(), ']');
    auto back = SuperJson::GetListFromJson<Station>(json);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].slots, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(SuperJson::GetListFromJson<int32_t>("[3,4]"), (std::vector<int32_t>{3, 4}));
    EXPECT_THROW(SuperJson::GetListFromJson<int32_t>("[\"x\"]"), std::invalid_argument);

    Station made = SuperJson::GetObject<Station>(
        SuperJson::JsonToDictionary(R"({"name":"zef","level":"3","speed":"1.5","open":"true","slots":["4","5"]})"));
    EXPECT_EQ(made.name, "zef");
    EXPECT_EQ(made.level, 3);
    EXPECT_EQ(made.speed, 1.5f);
    EXPECT_TRUE(made.open);
    EXPECT_EQ(made.slots, (std::vector<int32_t>{4, 5}));
    EXPECT_THROW(SuperJson::GetObject<Station>(Dic({{"colour", "red"}})), std::invalid_argument);
    EXPECT_THROW(SuperJson::GetObject<Station>(Dic({{"level", "high"}})), std::invalid_argument);
}

TEST(SuperJson, DebugTextAndTypeTests) {
    EXPECT_EQ(SuperJson::ReadDic(Dictionary{}), "Dic vacio!");
    EXPECT_EQ(SuperJson::ReadDic(Dic({{"a", 1}, {"b", Dic({{"c", "x"}})}})), "{a: 1, b: {c: x}}");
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
