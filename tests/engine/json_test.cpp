/*
 * Pins the JSON text of floats and records, in both directions. Records registered with
 * FROSTWORKS_RECORD are written by ToJson and read by FromJson, which starts from defaults, or by
 * FromJsonOverwrite, which starts from the record it is given. Sample nests the other records and
 * lists so that one value exercises them together, and Filled() supplies it with mostly
 * non-default contents. The float table serves both the round-trip tests and the later comparison
 * of the direct writer with the dumped tree.
 */
#include "engine/json/json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// The fixed int32_t base sets the range accepted on reading: 2147483648, one above its maximum, is
// refused in kBadCases.
enum class CoinType : int32_t { IceCream = 0, Money = 1, Gems = 2 };

struct StorageData {
    CoinType coin = CoinType::IceCream;
    int32_t amount = 0;
};
// The fields are listed in the order of the struct, and the expected texts below depend on that
// order.
FROSTWORKS_RECORD(StorageData, coin, amount)

struct ConsumerData {
    std::vector<StorageData> remaining;
    bool completed = false;
    bool active = false;
};
FROSTWORKS_RECORD(ConsumerData, remaining, completed, active)

// Declared out of alphabetical order on purpose: the document follows the
// declaration, not the key names.
struct Sample {
    std::string name = "You";
    float speed = 0.1f;
    double ratio = 0.25;
    int64_t stamp = 0;
    CoinType coin = CoinType::Money;
    StorageData storage;
    std::vector<ConsumerData> consumers;
    std::vector<int32_t> steps;
    bool flag = false;
    // The narrowest integer field, so that 255, 256 and -1 can probe both ends of a small range.
    uint8_t small = 0;
};
FROSTWORKS_RECORD(Sample, name, speed, ratio, stamp, coin, storage, consumers, steps, flag, small)

struct Empty {};
FROSTWORKS_RECORD(Empty)

Sample Filled() {
    Sample sample;
    sample.name = "Zoé";
    sample.speed = 1.5f;
    // Far beyond 32 bits, so a stamp cut to a narrower integer would show in the expected text.
    sample.stamp = 638000000000000000;
    sample.coin = CoinType::Gems;
    sample.storage = {CoinType::Money, 42};
    // The first consumer holds two entries and the second holds only defaults, so both a filled
    // and an empty inner list get written.
    sample.consumers = {{{{CoinType::Gems, 3}, {CoinType::IceCream, 7}}, true, false}, {}};
    sample.steps = {1, -2, 3};
    sample.flag = true;
    sample.small = 200;
    return sample;
}

// Compares bit patterns because == calls 0.0 and -0.0 equal, and a lost sign would go unnoticed.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

struct FloatCase {
    float value;
    const char* text;
};
// Whole values keep a ".0" so that they still read as floating point, and the zero keeps its sign.
// The extremes are here too: the largest float, the smallest normal one (1.1754944e-38) and the
// smallest denormal (1e-45).
constexpr FloatCase kFloatCases[] = {
    {0.1f, "0.1"},           {1.5f, "1.5"},      {1e-7f, "1e-07"}, {3.4028235e38f, "3.4028235e+38"},
    {1.0f, "1.0"},           {100.0f, "100.0"},  {0.0f, "0.0"},    {-0.0f, "-0.0"},
    {16777216.0f, "16777216.0"}, {0.3f, "0.3"},  {1.1754944e-38f, "1.1754944e-38"},
    {1e-45f, "1e-45"},       {-2.75f, "-2.75"},  {123456.79f, "123456.79"},
};

}  // namespace

namespace engine::json {

TEST(JsonFloat, WritesTheShortestTextThatReadsBackAsTheSameFloat) {
    for (const auto& c : kFloatCases) {
        EXPECT_EQ(ShortestFloat(c.value), c.text) << c.text;
        float back = 0.0f;
        ASSERT_TRUE(FloatFromJson(Json::parse(ShortestFloat(c.value)), back)) << c.text;
        EXPECT_TRUE(SameBits(back, c.value)) << c.text;
    }
}

TEST(JsonFloat, RoundTripsEveryFloatInASweepOfBitPatterns) {
    // A stride through all finite floats, denormals and the largest
    // exponents included.
    for (uint64_t bits = 0; bits < 0x7f800000u; bits += 9973) {
        // The bound 0x7f800000 is the pattern of positive infinity, so each value here is finite
        // with the sign bit clear. A step of 9973 gives about 214,000 samples.
        const float value = std::bit_cast<float>(static_cast<uint32_t>(bits));
        float back = 0.0f;
        ASSERT_TRUE(FloatFromJson(Json::parse(ShortestFloat(value)), back)) << bits;
        ASSERT_TRUE(SameBits(back, value)) << bits;
    }
}

TEST(JsonFloat, RefusesNumbersBeyondTheFloatRange) {
    // A recognisable start value: the three refused conversions must leave it at 5.
    float out = 5.0f;
    EXPECT_FALSE(FloatFromJson(Json::parse("1e39"), out));
    // One unit in the last digit above the largest float, 3.4028235e38, and already too far to
    // round back down to it.
    EXPECT_FALSE(FloatFromJson(Json::parse("3.4028236e38"), out));
    EXPECT_FALSE(FloatFromJson(Json::parse("\"1\""), out));
    EXPECT_EQ(out, 5.0f);
    // A JSON integer is accepted for a float; only the string form above is refused.
    ASSERT_TRUE(FloatFromJson(Json::parse("3"), out));
    EXPECT_EQ(out, 3.0f);
    // Too small is not treated like too large: 1e-60 underflows to zero and still succeeds.
    ASSERT_TRUE(FloatFromJson(Json::parse("1e-60"), out));
    EXPECT_EQ(out, 0.0f);
}

TEST(JsonRecord, WritesFieldsInDeclaredOrderCompactWithEnumsAsIntegers) {
    EXPECT_EQ(ToJson(Filled()),
              R"({"name":"Zoé","speed":1.5,"ratio":0.25,"stamp":638000000000000000,"coin":2,)"
              R"("storage":{"coin":1,"amount":42},)"
              R"("consumers":[{"remaining":[{"coin":2,"amount":3},{"coin":0,"amount":7}],"completed":true,"active":false},)"
              R"({"remaining":[],"completed":false,"active":false}],)"
              R"("steps":[1,-2,3],"flag":true,"small":200})");
    EXPECT_EQ(ToJson(Sample{}),
              R"({"name":"You","speed":0.1,"ratio":0.25,"stamp":0,"coin":1,"storage":{"coin":0,"amount":0},)"
              R"("consumers":[],"steps":[],"flag":false,"small":0})");
    EXPECT_EQ(ToJson(Empty{}), "{}");
}

TEST(JsonRecord, ReadsBackWhatItWrote) {
    const Sample original = Filled();
    const auto read = FromJson<Sample>(ToJson(original));
    ASSERT_TRUE(read);
    // Comparing the two texts covers all the fields at once and needs no equality operator on the
    // records.
    EXPECT_EQ(ToJson(*read), ToJson(original));
    EXPECT_EQ(read->consumers.at(0).remaining.at(1).amount, 7);
    EXPECT_EQ(read->coin, CoinType::Gems);
}

TEST(JsonRecord, OverwriteKeepsAbsentKeysAndIgnoresUnknownOnes) {
    Sample sample = Filled();
    std::string error;
    // "amount" at the top level is an unknown key even though StorageData has a field of that
    // name: keys are matched only against the record at their own level.
    ASSERT_TRUE(FromJsonOverwrite(R"({"amount":1,"storage":{"amount":5},"steps":[9],"unknown":{"x":[1]}})", sample,
                                  &error))
        << error;
    EXPECT_EQ(sample.name, "Zoé");
    EXPECT_EQ(sample.storage.coin, CoinType::Money);  // nested absent key kept too
    EXPECT_EQ(sample.storage.amount, 5);
    EXPECT_EQ(sample.steps, std::vector<int32_t>{9});  // a list is replaced whole
    EXPECT_EQ(sample.consumers.size(), 2u);
}

TEST(JsonRecord, FromJsonStartsFromTheDeclaredDefaults) {
    Sample out = Filled();
    // The target is filled beforehand to show that absent keys fall back to the declared defaults
    // here: name becomes "You", where FromJsonOverwrite would have kept "Zoé".
    ASSERT_TRUE(FromJson(R"({"flag":true})", out));
    EXPECT_EQ(out.name, "You");
    EXPECT_TRUE(out.flag);
    EXPECT_TRUE(out.consumers.empty());
}

// The test looks for errorPart inside the message, so the wording around it may change without
// breaking a case.
struct BadCase {
    const char* text;
    const char* errorPart;
};
// Field errors carry the path to the value, with list indexes counted from zero, as in
// consumers[1].remaining[0].amount. That last row also supplies a valid new name ahead of the bad
// value, which proves that nothing is applied when a later field fails.
constexpr BadCase kBadCases[] = {
    {"not json", "not JSON"},
    {"", "not JSON"},
    {R"({"name":"x",)", "not JSON"},
    {"[1,2]", "expected an object, found an array"},
    {R"({"name":3})", "name: expected a string, found an integer"},
    {R"({"name":"x","stamp":"12"})", "stamp: expected an integer, found a string"},
    {R"({"coin":1.5})", "coin: expected an integer, found a number"},
    {R"({"coin":2147483648})", "coin: the value 2147483648 is out of range"},
    {R"({"small":256})", "small: the value 256 is out of range"},
    {R"({"small":-1})", "small: the value -1 is out of range"},
    {R"({"stamp":9223372036854775808})", "stamp: the value 9223372036854775808 is out of range"},
    {R"({"speed":1e40})", "speed: the value 1e+40 is out of range"},
    {R"({"speed":true})", "speed: expected a number, found a boolean"},
    {R"({"flag":1})", "flag: expected a boolean, found an integer"},
    {R"({"steps":{}})", "steps: expected an array, found an object"},
    {R"({"name":"changed","consumers":[{},{"remaining":[{"amount":"7"}]}]})",
     "consumers[1].remaining[0].amount: expected an integer, found a string"},
};

TEST(JsonRecord, BadTextFailsAndLeavesTheRecordUnchanged) {
    for (const auto& c : kBadCases) {
        Sample sample = Filled();
        // The whole record is captured as text, so a partial write to any of its fields would make
        // the comparison after the failed read differ.
        const std::string before = ToJson(sample);
        std::string error;
        EXPECT_FALSE(FromJsonOverwrite(c.text, sample, &error)) << c.text;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.text << " gave: " << error;
        EXPECT_EQ(ToJson(sample), before) << c.text;
        // The same text must also fail through the returning form, here without an error string to
        // fill.
        EXPECT_FALSE(FromJson<Sample>(c.text)) << c.text;
    }
}

TEST(JsonRecord, ReadsIntegersAtTheEdgesOfTheirRange) {
    Sample sample;
    // The lowest int64_t, the highest uint8_t and the lowest int32_t are still accepted; kBadCases
    // holds 256 for small, one step further.
    ASSERT_TRUE(FromJsonOverwrite(R"({"stamp":-9223372036854775808,"small":255,"storage":{"amount":-2147483648}})",
                                  sample));
    EXPECT_EQ(sample.stamp, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(sample.small, 255);
    EXPECT_EQ(sample.storage.amount, std::numeric_limits<int32_t>::min());
}

TEST(JsonRecord, WritesTextThatIsNotUtf8WithoutThrowing) {
    Sample sample;
    // The length is given explicitly; byte 0xFF cannot occur in UTF-8.
    sample.name = std::string("a\xff", 2);
    // The bad byte is replaced by U+FFFD, which is EF BF BD in UTF-8. The 14 bytes compared are
    // nine up to the opening quote of the value, the letter a, the three replacement bytes and the
    // closing quote.
    EXPECT_EQ(ToJson(sample).substr(0, 14), "{\"name\":\"a\xEF\xBF\xBD\"");
}

TEST(JsonRecord, NonFiniteFloatsAreWrittenAsNullAndReadAsNaN) {
    Sample sample;
    sample.speed = std::numeric_limits<float>::infinity();
    const std::string text = ToJson(sample);
    EXPECT_NE(text.find(R"("speed":null)"), std::string::npos);
    // JSON has no infinity or NaN, so the round trip is lossy: infinity goes out as null and comes
    // back as NaN.
    ASSERT_TRUE(FromJsonOverwrite(text, sample));
    EXPECT_TRUE(std::isnan(sample.speed));
}

}  // namespace engine::json

namespace engine::json {

namespace {

// Writes the value along both routes, appending straight to a string and dumping a tree built
// first, and requires equal bytes. A change to the format must therefore be made in both routes.
template <class T>
void ExpectWrittenAsDumped(const T& value, const std::string& what) {
    std::string written;
    AppendJson(written, value);
    EXPECT_EQ(written, Dump(ToJsonValue(value))) << what;
}

}  // namespace

// The direct writer and the tree's Dump give the same bytes: stored
// documents must not change with the way they are written.
TEST(JsonWriter, WritesTheSameBytesAsTheDumpedTree) {
    // Covers quotes, backslashes, control characters, DEL, valid multi-byte text, a stray 0xFF and
    // a sequence cut after two of its three bytes. The string with a NUL inside needs its length
    // of 6, or it would end at the NUL.
    const std::string strings[] = {
        "",          "plain text 123", "quote \" here", "back\\slash", "tab\tnew\nline\r", "\b\f",
        "\x01\x1f",  "\x7f",           "Zoé ¡hola! 雪",  "a\xff",       std::string("nul\0in", 6),
        "\xe2\x82",  "{\"k\":[1]}",
    };
    for (const auto& text : strings)
        ExpectWrittenAsDumped(text, text);

    for (const auto& c : kFloatCases)
        ExpectWrittenAsDumped(c.value, c.text);
    for (const float value : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::denorm_min()})
        ExpectWrittenAsDumped(value, "float special");
    // This bound is the pattern of negative infinity, so unlike the sweep above it also passes
    // through the positive NaN patterns and the finite negative values.
    for (uint64_t bits = 0; bits < 0xff800000u; bits += 99991) {
        const float value = std::bit_cast<float>(static_cast<uint32_t>(bits));
        ExpectWrittenAsDumped(value, std::to_string(bits));
    }
    for (const double value : {0.0, -0.0, 0.25, 1e300, -1e-300, 1.0 / 3.0, 123456789.0,
                               std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        ExpectWrittenAsDumped(value, std::to_string(value));

    ExpectWrittenAsDumped(std::numeric_limits<int64_t>::min(), "int64 min");
    ExpectWrittenAsDumped(std::numeric_limits<int64_t>::max(), "int64 max");
    // This value does not fit in int64_t, so a route that went through a signed integer would show
    // here.
    ExpectWrittenAsDumped(std::numeric_limits<uint64_t>::max(), "uint64 max");
    // The 8-bit integers are usually character types in C++, which makes them easy to write as
    // characters instead of numbers.
    ExpectWrittenAsDumped(std::numeric_limits<int8_t>::min(), "int8 min");
    ExpectWrittenAsDumped(uint8_t{200}, "uint8");
    ExpectWrittenAsDumped(true, "true");
    ExpectWrittenAsDumped(CoinType::Gems, "enum");

    ExpectWrittenAsDumped(Filled(), "filled record");
    ExpectWrittenAsDumped(Sample{}, "default record");
    ExpectWrittenAsDumped(Empty{}, "empty record");
    ExpectWrittenAsDumped(std::vector<Sample>{}, "empty list");
    ExpectWrittenAsDumped(std::vector<std::vector<int32_t>>{{}, {1, 2}, {-3}}, "nested lists");
}

}  // namespace engine::json
