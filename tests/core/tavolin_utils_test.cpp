/*
 * Checks the TavolinUtils helpers, going from plain conversions to those that need a running
 * engine. Text, date, colour, number and geometry helpers are fed values and compared, with tables
 * where many inputs share one rule. The later cases use the engine fixture to step frames or to
 * set up a camera, textures, bodies and meshes. Two pieces of shared state need care: the global
 * random generator is seeded again before draws are compared, and the HTTP transport is replaced
 * within a scope.
 */
#include "core/tavolin_utils.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

#include <memory>

#include "core/http_transport.h"
#include "core/super_json.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using game::TavolinUtils;

struct FormatCase {
    double seconds;
    const char* text;
};
// The text shows at most two units and drops the rest: 3909 seconds are 1 h 5 min 9 s and read "1h
// 5m". From 24 hours the minutes go too, and days appear just after 25 hours, so 90000 seconds
// read "25h" and 90001 read "1d 1h".
constexpr FormatCase kFormatCases[] = {
    {0, "0s"},         {59.9, "59s"},         {60, "1m 0s"},        {90, "1m 30s"},       {3599, "59m 59s"},
    {3600, "1h 0m"},   {3909, "1h 5m"},       {86400, "24h"},       {86400 + 3540, "24h"}, {90000, "25h"},
    {90001, "1d 1h"},  {30 * 3600, "1d 6h"},  {49 * 3600, "2d 1h"},
};

TEST(FormatTime, MatchesTheShortDurationText) {
    for (const auto& c : kFormatCases)
        EXPECT_EQ(TavolinUtils::FormatTime(TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;
}

TEST(ToTimeSpanSeconds, TruncatesToWholeMilliseconds) {
    // 1.2345 seconds are 1234.5 milliseconds, and the half is cut off, not rounded up.
    EXPECT_EQ(TavolinUtils::ToTimeSpanSeconds(1.2345f), TimeSpan::FromMilliseconds(1234));
    EXPECT_EQ(TavolinUtils::ToTimeSpanSeconds(0.5f), TimeSpan::FromMilliseconds(500));
    EXPECT_EQ(TavolinUtils::ToTimeSpanSeconds(2.0f), TimeSpan::FromSeconds(2));
    EXPECT_EQ(TavolinUtils::ToTimeSpanSeconds(0.0f), TimeSpan::Zero());
}

TEST(DateText, SetDateReadsWhatTextDateWritesAndTheOlderForm) {
    // The 750 milliseconds are there to be lost: the text ends at whole seconds, so the date read
    // back has none.
    DateTime stamp(2024, 2, 29, 23, 5, 9, 750);
    std::string text = TavolinUtils::TextDate(stamp);
    EXPECT_EQ(text, "2024-02-29 23:05:09");
    DateTime read;
    TavolinUtils::SetDate(text, read);
    EXPECT_EQ(read, DateTime(2024, 2, 29, 23, 5, 9));

    // The older form has spaces around the dashes and after the first colon, and the reader must
    // accept them.
    TavolinUtils::SetDate("2023 - 07 - 01 08: 30:00", read);
    EXPECT_EQ(read, DateTime(2023, 7, 1, 8, 30, 0));
    TavolinUtils::SetDate(TavolinUtils::ToStringDate(stamp), read);
    EXPECT_EQ(read, DateTime(2024, 2, 29, 23, 5, 9));

    // The third text has the right shape but names a day that does not exist, and the fourth has a
    // month of one digit.
    for (const char* bad : {"", "yesterday", "2024-02-30 00:00:00", "2024-1-01 00:00:00"}) {
        // Filled with a real date first, so the check shows that a failed read overwrites the
        // target with the minimum instead of leaving the old value.
        read = stamp;
        TavolinUtils::SetDate(bad, read);
        EXPECT_EQ(read, DateTime::MinValue()) << '"' << bad << '"';
        EXPECT_EQ(TavolinUtils::TextDate(read), "0001-01-01 00:00:00");
    }
}

TEST(DateText, WeeksAreIsoWeeksOfTheRightYear) {
    // 2021-01-03 is a Sunday in week 53 of 2020; 2021-01-04 begins week 1.
    EXPECT_EQ(TavolinUtils::GetYearWeek(DateTime(2021, 1, 3)), 53);
    EXPECT_EQ(TavolinUtils::GetYearWeek(DateTime(2021, 1, 4)), 1);
    // 28 December 2020 is the Monday of the week that ends on 3 January 2021, so the two dates
    // share a week although their calendar years differ.
    EXPECT_TRUE(TavolinUtils::DatesAreInTheSameWeek(DateTime(2020, 12, 28), DateTime(2021, 1, 3)));
    EXPECT_FALSE(TavolinUtils::DatesAreInTheSameWeek(DateTime(2021, 1, 3), DateTime(2021, 1, 4)));
    // Week 1 of two different years is not the same week.
    EXPECT_FALSE(TavolinUtils::DatesAreInTheSameWeek(DateTime(2021, 1, 5), DateTime(2022, 1, 5)));
    // The digits are year, month and day: 2024 * 10000 + 3 * 100 + 7.
    EXPECT_EQ(TavolinUtils::DateToInt(DateTime(2024, 3, 7)), 20240307);
    // A started step is charged in full, so 10.5 minutes already cost 2, while no time costs
    // nothing.
    EXPECT_EQ(TavolinUtils::CalculateGemCost(TimeSpan::FromMinutes(10.5)), 2);
    EXPECT_EQ(TavolinUtils::CalculateGemCost(20), 2);
    EXPECT_EQ(TavolinUtils::CalculateGemCost(0), 0);
}

TEST(TavolinUtilsColor, AlphaAndHexTexts) {
    EXPECT_EQ(TavolinUtils::GetColorWithAlpha(engine::Color::Red(), 0.5f), engine::Color(1, 0, 0, 0.5f));
    // Channels are scaled to 255 and rounded: 0.5 gives 127.5, hence 128 or 80 in hex. The alpha
    // of 0.8 gives 204, which is CC, and is added just when asked for.
    EXPECT_EQ(TavolinUtils::RGBToHex(engine::Color(1, 0.5f, 0, 0.8f), false), "FF8000");
    EXPECT_EQ(TavolinUtils::RGBToHex(engine::Color(1, 0.5f, 0, 0.8f), true), "FF8000CC");
    EXPECT_EQ(TavolinUtils::HexToColor("#00FF00"), engine::Color::Green());
    // A text that is no colour gives transparent black instead of an exception.
    EXPECT_EQ(TavolinUtils::HexToColor("not a colour"), engine::Color(0, 0, 0, 0));
}

struct DecodeCase {
    const char* in;
    const char* out;
};
// Backslashes are doubled for C++, so the decoder sees one for each pair. Two surrogate escapes
// join into one character of four UTF-8 bytes. An escaped backslash is used up first, which leaves
// the u0041 after it as plain text. Hex 41 and octal 101 are both 65, the letter A. Escapes with
// bad or too few digits stay as written.
constexpr DecodeCase kDecodeCases[] = {
    {"caf\\u00e9", "caf\xC3\xA9"},
    {"\\U0041\\u0062", "Ab"},
    {"\\uD83D\\uDE00", "\xF0\x9F\x98\x80"},
    {"line\\nnext\\ttab", "line\nnext\ttab"},
    {"quote \\\" and \\\\", "quote \" and \\"},
    {"\\uzzzz stays", "\\uzzzz stays"},
    {"\\u12 short", "\\u12 short"},
    {"\\\\u0041", "\\u0041"},
    {"\\x41\\101", "AA"},
    {"ends with \\", "ends with \\"},
    {"plain", "plain"},
};

TEST(DecodeString, DecodesFourHexDigitsAndLeavesOtherTextAsItStands) {
    for (const auto& c : kDecodeCases) {
        // Both classes offer this decoder, and sharing one table keeps them in agreement.
        EXPECT_EQ(TavolinUtils::DecodeString(c.in), c.out) << c.in;
        EXPECT_EQ(game::SuperJson::DecodeString(c.in), c.out) << c.in;
    }
}

TEST(TavolinUtilsText, NumbersVectorsAndHashes) {
    // The brackets are optional, but two numbers are required.
    EXPECT_EQ(TavolinUtils::StringToVector2("(1.5, -2)"), engine::Vector2(1.5f, -2.0f));
    EXPECT_EQ(TavolinUtils::StringToVector2("3,4"), engine::Vector2(3, 4));
    EXPECT_THROW(TavolinUtils::StringToVector2("(1.5)"), std::invalid_argument);
    EXPECT_THROW(TavolinUtils::StringToVector2("a,b"), std::invalid_argument);
    // A comma is read as a decimal point, and a text with two points is refused.
    EXPECT_FLOAT_EQ(TavolinUtils::StringToFloat("3,25"), 3.25f);
    EXPECT_THROW(TavolinUtils::StringToFloat("3.2.5"), std::invalid_argument);
    // Compared exactly on purpose: the text has to carry enough digits to give back the same
    // float.
    for (float f : {0.1f, 1.0f, -2.5e-7f, 123456.7f})
        EXPECT_EQ(TavolinUtils::StringToFloat(TavolinUtils::FloatToString(f)), f);
    EXPECT_EQ(TavolinUtils::FloatToString(1e-7f), "1E-07");

    EXPECT_EQ(TavolinUtils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(TavolinUtils::Md5Sum("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    game::Md5 hasher;
    EXPECT_EQ(TavolinUtils::GetMd5Hash(hasher, "abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(TavolinUtils::GetMd5Hash(hasher, "abc"), "900150983cd24fb0d6963f7d28e17f72") << "the hasher starts over";

    EXPECT_EQ(TavolinUtils::RemoveAllSpecialCharacters("Zef"), "Zef");
    // The expected literal is split before 2024 because digits directly after \xA9 would be read
    // as part of the hex escape. Accented letters stay, while the space and the exclamation mark
    // go.
    EXPECT_EQ(TavolinUtils::RemoveAllSpecialCharacters("\xC3\xA9t\xC3\xA9 2024!"), "\xC3\xA9t\xC3\xA9" "2024");
    // This variant is milder: spaces and punctuation stay, and the control character and the stray
    // byte are removed.
    EXPECT_EQ(TavolinUtils::RemoveSpecialCharacters("a b, c!\x01\xFF", false), "a b, c!");
}

TEST(TavolinUtilsText, RandomWordsDrawFromTheGlobalGenerator) {
    EXPECT_EQ(TavolinUtils::GenerateRandomWord(0), "");
    EXPECT_THROW(TavolinUtils::GenerateRandomWord(-1), std::invalid_argument);
    engine::Random::InitState(11);
    std::string word = TavolinUtils::GenerateRandomWord(12);
    EXPECT_EQ(word.size(), 12u);
    // The cast keeps isalnum defined, since a negative char is outside the range it accepts.
    for (char c : word) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << word;
    // Going back to the same seed must reproduce the word, which shows that the draws come from
    // the global generator.
    engine::Random::InitState(11);
    EXPECT_EQ(TavolinUtils::GenerateRandomWord(12), word);

    engine::Random::InitState(1);
    // The argument acts as a percentage: 100 wins and a negative chance loses, whatever is drawn.
    EXPECT_TRUE(TavolinUtils::Lotery(100.0f));
    EXPECT_FALSE(TavolinUtils::Lotery(-1.0f));
}

TEST(TavolinUtilsGeometry, ProjectionsAnglesAndBallistics) {
    engine::Engine engine;  // the ballistics read the physics gravity
    // The ray form follows the line past its second point, to x = 2, while the segment form stops
    // at the nearer end, (1, 0) or (0, 0).
    EXPECT_EQ(TavolinUtils::GetProjectionPointRay({2, 5}, {0, 0}, {1, 0}), engine::Vector2(2, 0));
    EXPECT_EQ(TavolinUtils::GetProjectionPointSegment({2, 5}, {0, 0}, {1, 0}), engine::Vector2(1, 0));
    EXPECT_EQ(TavolinUtils::GetProjectionPointSegment({-2, 5}, {0, 0}, {1, 0}), engine::Vector2(0, 0));
    // Equal points give no direction to project on, so the answer is that point and not a division
    // by zero.
    EXPECT_EQ(TavolinUtils::GetProjectionPointRay({2, 5}, {1, 1}, {1, 1}), engine::Vector2(1, 1));
    EXPECT_TRUE(TavolinUtils::IsLeft({0, 1}, {-1, 0}));
    EXPECT_FLOAT_EQ(TavolinUtils::SimplifyAngle(270), -90);
    // Halves go to the even neighbour: 0.5 becomes 0 and 1.5 becomes 2.
    EXPECT_EQ(TavolinUtils::RoundVector({0.5f, 1.5f}), engine::Vector2(0, 2));
    // The factor sets the number of decimals, and the rest is cut: 1.239 * 100 is 123.9, kept as
    // 123, which gives 1.23.
    EXPECT_FLOAT_EQ(TavolinUtils::RoundFloatDecimals(1.239f, 100), 1.23f);
    // Height is ignored, so the legs are 3 and 4 and the distance is 5.
    EXPECT_FLOAT_EQ(TavolinUtils::Distance2D({0, 5, 0}, {3, -5, 4}), 5);
    // The sideways offset of 7 does not count, just the 2.5 out of 10 along the line.
    EXPECT_FLOAT_EQ(TavolinUtils::InverseLerp({0, 0, 0}, {10, 0, 0}, {2.5f, 7, 0}), 0.25f);
    // At 90 degrees the point lies straight above the centre, from y = 1 to y = 3. The comparison
    // has a tolerance because the cosine of 90 degrees is not exactly zero in floats.
    engine::Vector3 turned = TavolinUtils::FindPointInRadius({1, 1, 1}, 2, 90);
    EXPECT_NEAR(engine::Distance(turned, engine::Vector3(1, 3, 1)), 0.0f, 1e-5f);
    // The bounds apply on both sides of zero, so 350 is first taken as -10 and then held at -5,
    // while 100 is held at 45.
    engine::Quaternion clamped = TavolinUtils::ClampRotation({350, 100, 0}, {5, 45, 0});
    EXPECT_NEAR(engine::Angle(clamped, engine::Euler(-5, 45, 0)), 0.0f, 1e-2f);

    // The velocity found for a target lands on it at the matching time.
    engine::Vector3 v = TavolinUtils::CalculateVelocityToPosition({0, 0, 0}, {10, 0, 0}, engine::kPi / 4);
    // Horizontal speed does not change in flight, so the distance of 10 divided by it gives the
    // landing time.
    float flight = 10.0f / v.x;
    engine::Vector3 landed = TavolinUtils::CalculatePositionAtTime(v, flight);
    EXPECT_NEAR(landed.x, 10.0f, 1e-3f);
    EXPECT_NEAR(landed.y, 0.0f, 1e-3f);
    // A target straight above cannot be reached by a level throw, and the answer is a zero
    // velocity.
    EXPECT_EQ(TavolinUtils::CalculateVelocityToPosition({0, 0, 0}, {0, 5, 0}, 0.0f), engine::Vector3(0, 0, 0));
}

TEST(TavolinUtilsPixels, QuarterTurnsOfAGrid) {
    using engine::Color32;
    // 3 wide, 2 high, row-major: row 0 = a b c, row 1 = d e f.
    auto px = [](uint8_t v) { return Color32(v, 0, 0, 255); };
    std::vector<Color32> grid{px(1), px(2), px(3), px(4), px(5), px(6)};
    auto turned = TavolinUtils::rotateTextureGrid(grid, 3, 2, false);
    // The result is 2 wide and 3 high. Its first row is the source's first column read from the
    // last row up, 4 then 1; the reverse turn below starts with the last column read downwards, 3
    // then 6.
    EXPECT_EQ(turned, (std::vector<Color32>{px(4), px(1), px(5), px(2), px(6), px(3)}));
    auto back = TavolinUtils::rotateTextureGrid(grid, 3, 2, true);
    EXPECT_EQ(back, (std::vector<Color32>{px(3), px(6), px(2), px(5), px(1), px(4)}));
    // Four by two needs 8 pixels and the grid has 6.
    EXPECT_THROW(TavolinUtils::rotateTextureGrid(grid, 4, 2, false), std::invalid_argument);
}

struct ByteRecord {
    std::string name;
    int32_t level = 0;
    std::vector<float> times;
};
FROSTWORKS_RECORD(ByteRecord, name, level, times)

TEST(TavolinUtilsBytes, ByteArraysRoundTripAndNoBytesGiveNoObject) {
    ByteRecord record{"zef", 3, {0.5f, 2.0f}};
    auto bytes = TavolinUtils::ToByteArray(record);
    auto back = TavolinUtils::FromByteArray<ByteRecord>(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->name, "zef");
    EXPECT_EQ(back->level, 3);
    EXPECT_EQ(back->times, record.times);
    EXPECT_FALSE(TavolinUtils::FromByteArray<ByteRecord>({}).has_value());
    // Bytes written from a record must not be read as a bare integer, so the type mismatch ends in
    // an exception.
    EXPECT_THROW(TavolinUtils::FromByteArray<int32_t>(bytes), game::SerializationError);
}

// Gives the prepared response to whatever is asked, with no value standing for a failed request,
// and keeps the addresses for checking.
class FakeTransport : public game::HttpTransport {
public:
    std::optional<game::HttpResponse> Get(std::string_view uri) override {
        // The view is copied into a string, because it may not be valid after the call.
        asked.emplace_back(uri);
        return response;
    }
    std::optional<game::HttpResponse> response;
    std::vector<std::string> asked;
};

TEST(TavolinUtilsNetwork, WholeBodyOrFailureFromTheInstalledTransport) {
    EXPECT_FALSE(TavolinUtils::GetHtmlFromUri("http://127.0.0.1/").has_value()) << "offline by default";
    EXPECT_FALSE(TavolinUtils::CheckInternet());

    auto fake = std::make_shared<FakeTransport>();
    // The fake is installed for the lifetime of this object, so the offline default checked above
    // applies until this line.
    game::ScopedHttpTransport scope(fake);
    std::string longBody(500, 'x');
    fake->response = game::HttpResponse{200, longBody};
    EXPECT_EQ(TavolinUtils::GetHtmlFromUri("http://a/"), longBody) << "the whole body, not 80 characters";
    // A reply with an error status counts as a failure, just like no reply, and its body is not
    // passed on.
    fake->response = game::HttpResponse{404, "missing"};
    EXPECT_FALSE(TavolinUtils::GetHtmlFromUri("http://a/").has_value());
    fake->response = std::nullopt;
    EXPECT_FALSE(TavolinUtils::GetHtmlFromUri("http://a/").has_value());

    fake->response = game::HttpResponse{200, "<p>frostworks-online</p>"};
    EXPECT_TRUE(TavolinUtils::CheckInternet());
    EXPECT_EQ(fake->asked.back(), TavolinUtils::kConnectivityUri);
    // A captive portal also answers with status 200, so the check has to look for the expected
    // text in the body.
    fake->response = game::HttpResponse{200, "captive portal"};
    EXPECT_FALSE(TavolinUtils::CheckInternet());
}

class TavolinUtilsEngineTest : public testing_support::EngineTest {};

TEST_F(TavolinUtilsEngineTest, TouchHoldSeesStationaryAndMovingFingers) {
    EXPECT_FALSE(TavolinUtils::CheckTouchHold());
    // The finger is seen as just begun in the first frame and as resting in the second, and
    // holding starts with the second.
    engine::Input::BeginTouch(0, {10, 10});
    Frame();
    EXPECT_FALSE(TavolinUtils::CheckTouchHold()) << "a finger that just began is not held yet";
    Frame();
    EXPECT_TRUE(TavolinUtils::CheckTouchHold());
    engine::Input::EndTouch(0);
    Frame();
    EXPECT_FALSE(TavolinUtils::CheckTouchHold());
}

TEST_F(TavolinUtilsEngineTest, StopTweenerKillsWithoutCompleting) {
    float value = 0.0f;
    bool completed = false;
    engine::Tween tween = engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                              .OnComplete([&] { completed = true; });
    TavolinUtils::StopTweener(tween);
    // An empty handle, which refers to no running tween, has to be accepted.
    TavolinUtils::StopTweener(engine::Tween());
    // Runs for twice the tween's duration, so a tween that was still alive would have moved the
    // value and reported completion.
    Advance(2.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TavolinUtilsEngineTest, WorldPointsOnThePlaneZeroThroughTheMainCamera) {
    using engine::Vector3;
    // Makes (270, 480) the centre of the screen, which the first case below relies on.
    engine::Screen::SetResolution(540, 960);
    EXPECT_FALSE(TavolinUtils::GetWorldPos({270, 480, 0})) << "no main camera";

    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    // The tag is what makes this camera the main one.
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<engine::Camera>();  // 60 degrees high, looking along +z

    struct Case { Vector3 screen; Vector3 world; };
    // Half the visible height at distance 10 with a 60 degree view: 10 * tan(30°), about 5.77.
    const float top = 10.0f * std::tan(engine::kDeg2Rad * 30.0f);
    // The centre meets the origin and the upper edge meets half the height. The left edge lies at
    // 5.77 * 540 / 960, about 3.25, to the negative side, and its screen depth of 5 makes no
    // difference.
    const Case cases[] = {
        {{270, 480, 0}, {0, 0, 0}},
        {{270, 960, 0}, {0, top, 0}},
        {{0, 480, 5}, {-top * 540.0f / 960.0f, 0, 0}},
    };
    for (const auto& c : cases) {
        std::optional<Vector3> point = TavolinUtils::GetWorldPos(c.screen);
        ASSERT_TRUE(point);
        EXPECT_NEAR(point->x, c.world.x, 1e-3f);
        EXPECT_NEAR(point->y, c.world.y, 1e-3f);
        EXPECT_EQ(point->z, 0.0f);
    }

    // A quarter turn about the y axis points the camera along x, parallel to the plane z = 0.
    cameraObject.transform().SetRotation(engine::Euler(0, 90, 0));
    EXPECT_FALSE(TavolinUtils::GetWorldPos({270, 480, 0})) << "a ray along the plane meets it nowhere";
    cameraObject.transform().SetPositionAndRotation({0, 0, 10}, engine::QuaternionIdentity());
    EXPECT_FALSE(TavolinUtils::GetWorldPos({270, 480, 0})) << "the plane is behind the camera";
}

TEST_F(TavolinUtilsEngineTest, QuarterTurnOfATwoByThreeTexture) {
    using engine::Color32;
    auto source = engine::Texture2D::Create(2, 3);
    std::vector<Color32> p;
    // Red equals the pixel's index, which is why comparing red alone is enough below.
    for (uint8_t i = 0; i < 6; ++i) p.push_back(Color32(i, uint8_t(10 * i), 0, 255));
    source->SetPixels32(p);

    struct Case { bool reverse; std::vector<Color32> expected; };
    // The source rows are 0 1, 2 3 and 4 5. The plain turn gives the rows 4 2 0 and 5 3 1, and the
    // reverse one gives 1 3 5 and 0 2 4.
    const Case cases[] = {{false, {p[4], p[2], p[0], p[5], p[3], p[1]}}, {true, {p[1], p[3], p[5], p[0], p[2], p[4]}}};
    for (const auto& c : cases) {
        engine::Ref<engine::Texture2D> turned = TavolinUtils::rotateTexture(*source, c.reverse);
        EXPECT_EQ(turned->width(), 3);
        EXPECT_EQ(turned->height(), 2);
        EXPECT_EQ(turned->format(), engine::TextureFormat::ARGB32);
        std::vector<Color32> got = turned->GetPixels32();
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].r, c.expected[i].r) << c.reverse << " at " << i;
    }
}

TEST_F(TavolinUtilsEngineTest, RenderTextureCopyKeepsTheActiveOne) {
    auto picture = engine::RenderTexture::Create(3, 2, 0);
    picture->Fill(engine::Color32(10, 20, 30, 40));
    // Index 4 is the middle pixel of the second row. Its alpha of 0 shows that the copy drops
    // alpha instead of carrying it over.
    picture->colorBuffer()[4] = engine::Color32(200, 100, 50, 0);
    auto other = engine::RenderTexture::Create(1, 1, 0);

    // Runs once with another texture active and once with none, since both states have to be
    // restored after the copy.
    for (engine::Ref<engine::RenderTexture> before : {other, engine::Ref<engine::RenderTexture>()}) {
        engine::RenderTexture::SetActive(before);
        engine::Ref<engine::Texture2D> copy = TavolinUtils::ToTexture2D(*picture);
        EXPECT_EQ(engine::RenderTexture::active().TryGet(), before.TryGet());
        EXPECT_EQ(copy->format(), engine::TextureFormat::RGB24);
        ASSERT_EQ(copy->width(), 3);
        ASSERT_EQ(copy->height(), 2);
        std::vector<engine::Color32> pixels = copy->GetPixels32();
        EXPECT_EQ(pixels[0].g, 20);
        EXPECT_EQ(pixels[4].r, 200);
        EXPECT_EQ(pixels[4].a, 255) << "RGB24 has no alpha";
    }
    engine::RenderTexture::SetActive({});
}

TEST_F(TavolinUtilsEngineTest, ResetStopsAndStraightensABody) {
    auto& body = engine::GameObject::Create("crate").AddComponent<engine::Rigidbody>();
    body.velocity = {1, 2, 3};
    body.angularVelocity = {0, 4, 0};
    body.transform().SetPositionAndRotation({5, 5, 5}, engine::Euler(10, 20, 30));
    TavolinUtils::Reset(body);
    EXPECT_EQ(body.velocity, engine::Vector3(0, 0, 0));
    EXPECT_EQ(body.angularVelocity, engine::Vector3(0, 0, 0));
    // Reset clears motion and rotation but leaves the body where it is; ResetToPos below also
    // moves it.
    EXPECT_EQ(body.transform().position(), engine::Vector3(5, 5, 5));
    EXPECT_NEAR(engine::Angle(body.transform().rotation(), engine::QuaternionIdentity()), 0.0f, 1e-3f);
    body.velocity = {1, 0, 0};
    TavolinUtils::ResetToPos(body, {0, 1, 0});
    EXPECT_EQ(body.velocity, engine::Vector3(0, 0, 0));
    EXPECT_EQ(body.transform().position(), engine::Vector3(0, 1, 0));
}

TEST_F(TavolinUtilsEngineTest, SurfaceAreasOfPrimitivesAndModels) {
    using engine::MeshKind;
    const float pi = 3.14159265f;
    struct Case { MeshKind kind; float area; };
    // The areas follow from the primitives' sizes. The cylinder has radius 0.5 and height 2, so
    // its side is 2π and its two caps add 0.5π. The capsule is a side of π and two half spheres
    // that make another π.
    const Case cases[] = {{MeshKind::Box, 6.0f},           {MeshKind::Quad, 1.0f},    {MeshKind::Plane, 100.0f},
                          {MeshKind::Sphere, pi},          {MeshKind::Cylinder, 2.5f * pi},
                          {MeshKind::Capsule, 2.0f * pi}};
    for (const auto& c : cases)
        EXPECT_NEAR(TavolinUtils::CalculateSurfaceArea(*engine::Mesh::Primitive(c.kind)), c.area, 1e-4f)
            << int(c.kind);

    engine::Mesh model("crate", {{MeshKind::Box, {3, 0, 0}, engine::Euler(0, 35, 10), {2, 3, 4}},
                                 {MeshKind::Sphere, {0, 0, 0}, engine::QuaternionIdentity(), {2, 2, 2}},
                                 {MeshKind::Quad, {0, 0, 0}, engine::QuaternionIdentity(), {-2, 3, 1}}});
    // The box of 2, 3 and 4 has 2 * (6 + 8 + 12) = 52, the sphere doubled to radius 1 has 4π, and
    // the quad has 6 despite its negative scale. Position and rotation do not change an area.
    EXPECT_NEAR(TavolinUtils::CalculateSurfaceArea(model), 52.0f + 4.0f * pi + 6.0f, 1e-3f);

    // Uneven scaling makes the sphere an ellipsoid, which is refused instead of being given a
    // wrong area.
    engine::Mesh egg("egg", {{MeshKind::Sphere, {0, 0, 0}, engine::QuaternionIdentity(), {1, 2, 1}}});
    EXPECT_THROW(TavolinUtils::CalculateSurfaceArea(egg), std::invalid_argument);
}

TEST_F(TavolinUtilsEngineTest, AdIdIsTheUpperCaseHashOfAStableDeviceId) {
    std::string id = engine::Device::secureDeviceIdentifier();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(engine::Device::secureDeviceIdentifier(), id);
    std::string adId = TavolinUtils::GetAndroidAdMobID();
    EXPECT_EQ(adId, TavolinUtils::GetAndroidAdMobID());
    // An MD5 sum written in hex has 32 digits.
    ASSERT_EQ(adId.size(), 32u);
    EXPECT_EQ(adId.find_first_not_of("0123456789ABCDEF"), std::string::npos) << adId;
    // Recomputed here from the device id, so the test ties the result to that id and not just to
    // its format.
    std::string lower = TavolinUtils::Md5Sum(id);
    for (char& c : lower) c = char(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(adId, lower);
    EXPECT_FALSE(log.Contains(id)) << "the device id is never logged";
}

}  // namespace
