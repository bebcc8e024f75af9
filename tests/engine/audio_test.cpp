/*
 * Tests audio playback, clip synthesis and WAV loading through the engine's public classes. The
 * playback tests get a source from MakeSource, move the game clock with Frame or Advance, then
 * read the source's state back, so the order of those calls is what each test is about. The
 * synthesis tests run tables of text descriptions and check the length and level of the samples,
 * or the error. The WAV tests describe a file in a WavLayout, turn it into bytes with MakeWav,
 * write it to a temporary directory and load it; Failure turns a refused load into its reason
 * text, which the tests then search.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;
namespace fs = std::filesystem;

namespace {

// Records what the mixer tells a back end, one word per call.
class RecordingOutput : public AudioOutput {
public:
    // Kept in call order, so one comparison with an expected list checks order, arguments and the
    // absence of extra calls.
    std::vector<std::string> calls;
    void OnPlay(const AudioSource&, const AudioClip& clip, float offset) override {
        // The offset is written as whole hundredths of a second, which keeps float noise out of
        // the text: 0.05 becomes "5". Rounding matters here, since a plain cast would turn 4.9999
        // into 4.
        calls.push_back("play " + clip.name() + " " + std::to_string(static_cast<int>(std::lround(offset * 100))));
    }
    void OnPlayOneShot(const AudioSource&, const AudioClip& clip, float) override { calls.push_back("shot " + clip.name()); }
    void OnStop(const AudioSource&) override { calls.push_back("stop"); }
    void OnPause(const AudioSource&) override { calls.push_back("pause"); }
    void OnUnPause(const AudioSource&) override { calls.push_back("unpause"); }
    void OnChange(const AudioSource&) override { calls.push_back("change"); }
};

// Owns the clips that the sources play. Sources get raw pointers, so a clip has to outlive its use
// unless the test destroys it on purpose, as the one that resets `tenth` does.
class AudioTest : public EngineTest {
protected:
    std::unique_ptr<AudioClip> halfSecond = AudioClip::Synthesize("half", "sine 440 0.5");
    std::unique_ptr<AudioClip> tenth = AudioClip::Synthesize("tenth", "noise 0.1");

    // Makes a new game object on each call, so several sources can exist within one test. The clip
    // is set before the loop flag and nothing here calls Play.
    AudioSource& MakeSource(const AudioClip& clip, bool loop = false) {
        AudioSource& source = GameObject::Create("channel").AddComponent<AudioSource>();
        // SetClip takes a pointer to a non-const clip; the cast lets tests pass their clips by
        // const reference.
        source.SetClip(const_cast<AudioClip*>(&clip));
        source.SetLoop(loop);
        return source;
    }
};

// One row: play the half-second clip at `pitch` for `seconds` of game time, then expect `playing`
// and the position `time` within the clip.
struct PlaybackCase {
    float pitch;
    bool loop;
    float seconds;
    bool playing;
    float time;
};
// The position is seconds times pitch, so 0.9 s at pitch 0.5 gives 0.45. Without looping, reaching
// 0.5 ends playback and puts the time back to 0. With looping it wraps: 0.6 s at pitch 2 is 1.2,
// less two lengths of 0.5, which leaves 0.2. Pitch 0 stands still but still counts as playing.
constexpr PlaybackCase kPlaybackCases[] = {
    {1.0f, false, 0.45f, true, 0.45f},  {1.0f, false, 0.5f, false, 0.0f}, {1.0f, false, 2.0f, false, 0.0f},
    {2.0f, false, 0.2f, true, 0.4f},    {2.0f, false, 0.25f, false, 0.0f}, {0.5f, false, 0.9f, true, 0.45f},
    {0.0f, false, 1.0f, true, 0.0f},    {1.0f, true, 0.5f, true, 0.0f},   {1.0f, true, 0.7f, true, 0.2f},
    {2.0f, true, 0.6f, true, 0.2f},     {1.0f, true, 10.1f, true, 0.1f},
};

}  // namespace

TEST_F(AudioTest, PlaybackFollowsTheGameClockTimesPitch) {
    for (const auto& c : kPlaybackCases) {
        AudioSource& source = MakeSource(*halfSecond, c.loop);
        source.SetPitch(c.pitch);
        source.Play();
        Advance(c.seconds);
        EXPECT_EQ(source.isPlaying(), c.playing) << c.pitch << " " << c.loop << " " << c.seconds;
        // The tolerance leaves room for rounding that builds up over the frame steps; the 10.1 s
        // row alone takes about 606 of them at 60 frames a second.
        EXPECT_NEAR(source.time(), c.time, 1e-3f) << c.pitch << " " << c.loop << " " << c.seconds;
        // Looping sources and the one at pitch 0 would not end by themselves, so each row stops
        // its source before the next row begins.
        source.Stop();
    }
}

TEST_F(AudioTest, AClipThatDoesNotLoopEndsOnTheFrameItsTimeRunsOut) {
    AudioSource& source = MakeSource(*halfSecond);
    source.Play();
    // Frames last 1/60 s, so this is 27 frames. Two more make 29, or 0.4833 s, and the 30th
    // reaches exactly 0.5 s, where the clip has to end rather than one frame later.
    Advance(0.45f);
    EXPECT_TRUE(source.isPlaying());
    Frame(2);
    EXPECT_TRUE(source.isPlaying()) << "0.4833 s";
    Frame();
    EXPECT_FALSE(source.isPlaying()) << "0.5 s";
    EXPECT_EQ(source.time(), 0.0f);
    // A finished source must also leave the mixer's active list, not just report that it has
    // stopped.
    EXPECT_TRUE(AudioMixerSystem::Current().ActiveSources().empty());
}

namespace {
// Plays its source from Update on the first frame, as game code does.
class PlaysInUpdate : public Behaviour {
public:
    void Update() override {
        // The frame check makes this a single start; without it Play would run on every update and
        // keep setting the time back to 0.
        if (Time::frameCount() == 1) GetComponent<AudioSource>()->Play();
    }
};
}  // namespace

TEST_F(AudioTest, AClipStartedInUpdateCountsFromTheNextFrame) {
    AudioSource& source = MakeSource(*tenth);
    source.gameObject().AddComponent<PlaysInUpdate>();
    // Play is called during this frame's Update, and the frame's own 1/60 s must not be added to
    // the clip. The 0.1 s clip therefore lasts six further frames: still playing after five
    // (0.0833 s), finished after the sixth.
    Frame();
    EXPECT_EQ(source.time(), 0.0f) << "the frame it started in had already passed";
    Frame(5);
    EXPECT_TRUE(source.isPlaying());
    Frame();
    EXPECT_FALSE(source.isPlaying()) << "0.1 s after the frame it started in";
}

TEST_F(AudioTest, PauseHoldsTheTimeAndFreesTheChannel) {
    AudioSource& source = MakeSource(*halfSecond);
    source.Play();
    Advance(0.2f);
    source.Pause();
    EXPECT_FALSE(source.isPlaying()) << "a paused channel counts as free";
    EXPECT_TRUE(source.isPaused());
    // A full second passes, twice the clip's length, so a pause that let time run on would show as
    // an ended or moved clip.
    Advance(1.0f);
    EXPECT_NEAR(source.time(), 0.2f, 1e-4f);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    Advance(0.2f);
    EXPECT_NEAR(source.time(), 0.4f, 1e-4f);

    // Play on a paused source is not a resume. The position was 0.4 and goes back to 0, whereas
    // UnPause above carried on from 0.2.
    source.Pause();
    source.Play();
    EXPECT_EQ(source.time(), 0.0f) << "Play starts over";
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, ATimeSetWhileStoppedIsWhereTheNextPlayStarts) {
    AudioSource& source = MakeSource(*halfSecond);
    source.SetTime(0.3f);
    EXPECT_EQ(source.timeSamples(), static_cast<int32_t>(0.3 * AudioClip::kSynthFrequency));
    source.Play();
    EXPECT_NEAR(source.time(), 0.3f, 1e-6f);
    // Starting at 0.3, another 0.2 s reaches the clip's end at 0.5, so the preset time shortens
    // what is left to play.
    Advance(0.2f);
    EXPECT_FALSE(source.isPlaying());

    // Out-of-range times are refused instead of clamped, unlike volume and pitch. The clip is 0.5
    // s long, so 0.6 is past its end; NaN needs its own row because it compares false with both
    // limits.
    EXPECT_THROW(source.SetTime(-0.1f), std::out_of_range);
    EXPECT_THROW(source.SetTime(0.6f), std::out_of_range);
    EXPECT_THROW(source.SetTime(NAN), std::out_of_range);
    EXPECT_THROW(source.SetTimeSamples(halfSecond->samplesPerChannel() + 1), std::out_of_range);
    // A tenth of the sample rate is 0.1 s, which shows that the sample position and the time in
    // seconds are two views of one value.
    source.SetTimeSamples(AudioClip::kSynthFrequency / 10);
    EXPECT_NEAR(source.time(), 0.1f, 1e-6f);
}

TEST_F(AudioTest, VolumeAndPitchAreClamped) {
    AudioSource& source = MakeSource(*halfSecond);
    struct Case { float set, volume, pitch; };
    // Each value is given to both setters, and the rows show the two ranges: volume stays within 0
    // to 1 and pitch within 0 to 3. So 2 becomes volume 1 but remains pitch 2.
    for (Case c : {Case{-1.0f, 0.0f, 0.0f}, Case{0.5f, 0.5f, 0.5f}, Case{2.0f, 1.0f, 2.0f}, Case{9.0f, 1.0f, 3.0f}}) {
        source.SetVolume(c.set);
        source.SetPitch(c.set);
        EXPECT_EQ(source.volume(), c.volume) << c.set;
        EXPECT_EQ(source.pitch(), c.pitch) << c.set;
    }
    // NaN has no nearest limit to clamp to, so it is an error.
    EXPECT_THROW(source.SetVolume(NAN), std::invalid_argument);
}

TEST_F(AudioTest, DeactivatingOrDisablingStopsAndPlayOnAwakeStartsAgain) {
    AudioSource& source = MakeSource(*halfSecond, true);
    GameObject& object = source.gameObject();
    source.Play();
    Advance(0.2f);
    object.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    // Playing on an inactive object is not an exception: the call leaves the source stopped and
    // logs a warning.
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(log.Contains("inactive or it is disabled", LogLevel::Warning));

    object.SetActive(true);
    EXPECT_TRUE(source.isPlaying()) << "play on awake plays on each enable";
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    // Play on awake was on until here, as the restart after SetActive(true) showed. Switching it
    // off while the source is disabled must hold for the very next enable.
    source.SetPlayOnAwake(false);
    source.SetEnabled(true);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ASourceStopsWhenItsClipIsReplacedOrGone) {
    AudioSource& source = MakeSource(*halfSecond);
    source.Play();
    source.SetClip(tenth.get());
    EXPECT_FALSE(source.isPlaying());

    source.Play();
    // The clip is destroyed while the source is playing it. The next frame has to notice this and
    // stop, and a later Play must find no clip instead of using the dead pointer.
    tenth.reset();
    Frame();
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_TRUE(log.Contains("has no clip", LogLevel::Warning));
}

TEST_F(AudioTest, AOneShotSoundsOverTheClipWithoutTouchingIt) {
    AudioSource& source = MakeSource(*halfSecond);
    source.PlayOneShot(tenth.get(), 0.5f);
    // isPlaying also covers one-shots, although the source's own clip was never started and its
    // time stays at 0. Once the 0.1 s one-shot runs out, the source is idle again.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    Advance(0.05f);
    EXPECT_TRUE(source.isPlaying());
    Advance(0.05f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.clip(), halfSecond.get());

    EXPECT_THROW(source.PlayOneShot(nullptr), std::invalid_argument);
    EXPECT_THROW(source.PlayOneShot(tenth.get(), -1.0f), std::invalid_argument);
}

TEST_F(AudioTest, TheOutputHearsWhatStartsAndStops) {
    auto output = std::make_shared<RecordingOutput>();
    // The output is installed before the source exists, so setup calls would be recorded too. The
    // exact list at the end shows that setting the clip, loop flag and time of a stopped source
    // sends nothing.
    AudioMixerSystem::Current().SetOutput(output);
    AudioSource& source = MakeSource(*tenth);
    source.SetTime(0.05f);
    source.Play();
    source.Pause();
    source.UnPause();
    source.SetVolume(0.5f);
    // Playback began at 0.05 of a 0.1 s clip, so it ends partway through this advance. That
    // natural end gives the first "stop" in the list.
    Advance(0.1f);
    source.PlayOneShot(halfSecond.get());
    source.Stop();
    // Stopping an idle source is silent: the two Stop calls add just one "stop".
    source.Stop();
    EXPECT_EQ(output->calls, (std::vector<std::string>{"play tenth 5", "pause", "unpause", "change", "stop", "shot half", "stop"}));
}

struct SynthCase {
    const char* description;
    float length;
    float peak;
};
// Each row gives a description, its length in seconds and its highest level. The last one adds
// stray spaces and an envelope: 0.05 s of attack and 0.1 s of decay in 0.2 s leave 0.05 s at the
// full 0.8.
constexpr SynthCase kSynthCases[] = {
    {"sine 440 0.2", 0.2f, 1.0f},
    {"square 220 0.1 vol 0.5", 0.1f, 0.5f},
    {"triangle 330 0.25", 0.25f, 1.0f},
    {"saw 110 0.5 vol 0.25", 0.5f, 0.25f},
    {"noise 0.05", 0.05f, 1.0f},
    {"sweep 200 800 0.3", 0.3f, 1.0f},
    {"silence 1", 1.0f, 0.0f},
    {"  sine   440  0.2  attack 0.05 decay 0.1 vol 0.8 ", 0.2f, 0.8f},
};

// Refused descriptions: unknown waveforms, missing, non-numeric or infinite numbers, values out of
// range, an attack longer than the clip, and options that are unknown, repeated or lack a value.
constexpr const char* kBadSynth[] = {
    "",          "beep 440 1",          "sine 440",          "sine abc 1",         "sine 440 0",
    "sine -5 1", "sine 30000 1",        "sine 440 1000",     "sine 440 1 vol 2",   "sine 440 1 vol",
    "noise",     "sine 440 1 attack 2", "sine 440 1 loud 1", "sine 440 1 vol 1 vol 1", "sweep 200 0.3",
    "sine inf 1",
};

TEST(AudioClip, SynthesisGivesTheDescribedLengthAndLevel) {
    for (const auto& c : kSynthCases) {
        auto clip = AudioClip::Synthesize("s", c.description);
        EXPECT_FLOAT_EQ(clip->length(), c.length) << c.description;
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->samplesPerChannel(), static_cast<int32_t>(std::lround(c.length * AudioClip::kSynthFrequency)));
        float peak = 0.0f;
        for (float s : clip->samples()) peak = std::max(peak, std::abs(s));
        EXPECT_LE(peak, c.peak + 1e-6f) << c.description;
        // Samples need not land exactly on a wave's crest, so 90% of the level is enough. For
        // silence both limits come down to about 0.
        EXPECT_GE(peak, c.peak * 0.9f) << c.description;
    }
    auto faded = AudioClip::Synthesize("f", "square 220 0.2 attack 0.05 decay 0.05");
    EXPECT_EQ(faded->samples().front(), 0.0f) << "the attack starts from silence";
    EXPECT_NEAR(faded->samples().back(), 0.0f, 1e-3f) << "the decay ends in silence";
    EXPECT_EQ(AudioClip::Synthesize("a", "noise 0.1")->samples(), AudioClip::Synthesize("b", "noise 0.1")->samples())
        << "the same description always sounds the same";
}

TEST(AudioClip, ABadDescriptionThrowsNamingIt) {
    for (const char* bad : kBadSynth) {
        try {
            AudioClip::Synthesize("bad", bad);
            ADD_FAILURE() << "accepted: '" << bad << "'";
        } catch (const std::invalid_argument& e) {
            // The message must quote the whole description, so that whoever wrote it can find the
            // bad one.
            EXPECT_NE(std::string(e.what()).find("'" + std::string(bad) + "'"), std::string::npos) << e.what();
        }
    }
}

namespace {

// WAV numbers are little-endian, so the low byte goes first: 0x1234 is written as 0x34, 0x12. Bits
// above the low 16 are dropped.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
void PutId(std::vector<uint8_t>& b, const char* id) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(id[i]));
}

// Describes the file MakeWav builds; the defaults give plain 16-bit mono PCM at 8000 Hz. Nothing
// checks that the fields agree, which lets tests build files that contradict themselves.
struct WavLayout {
    uint16_t tag = 1;
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    std::vector<uint8_t> data;
    bool extensible = false;
    bool extraChunk = false;  // an odd-sized chunk before the data, padded as files do
};

std::vector<uint8_t> MakeWav(const WavLayout& s) {
    std::vector<uint8_t> b;
    PutId(b, "RIFF");
    Put32(b, 0);  // fixed below
    PutId(b, "WAVE");
    PutId(b, "fmt ");
    // The extensible form adds 24 bytes to the basic 16: a 2-byte size field and the 22 bytes it
    // announces. Its outer tag is 0xFFFE, and the real tag moves into the subformat.
    Put32(b, s.extensible ? 40 : 16);
    Put16(b, s.extensible ? 0xFFFE : s.tag);
    Put16(b, s.channels);
    Put32(b, s.rate);
    uint16_t align = static_cast<uint16_t>(s.channels * s.bits / 8);
    Put32(b, s.rate * align);
    Put16(b, align);
    Put16(b, s.bits);
    if (s.extensible) {
        // The 22 bytes are valid bits (2), channel mask (4) and a 16-byte subformat, which starts
        // with the real tag and is filled up with 14 zeros.
        Put16(b, 22);
        Put16(b, s.bits);
        Put32(b, 0);
        Put16(b, s.tag);
        b.insert(b.end(), 14, 0);
    }
    if (s.extraChunk) {
        PutId(b, "LIST");
        // The stated size is 3 but four bytes follow, because the pad byte is not counted. A
        // reader that skips just 3 bytes would look for the next chunk one byte too early.
        Put32(b, 3);
        b.insert(b.end(), {'a', 'b', 'c', 0});
    }
    PutId(b, "data");
    Put32(b, static_cast<uint32_t>(s.data.size()));
    b.insert(b.end(), s.data.begin(), s.data.end());
    // The RIFF size leaves out its own 8-byte header and is known only now. Four 16-bit mono
    // samples make a 52-byte file, so 44 is written over the placeholder at bytes 4 to 7.
    uint32_t riff = static_cast<uint32_t>(b.size() - 8);
    for (int i = 0; i < 4; ++i) b[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
    return b;
}

std::vector<uint8_t> Pcm16(std::initializer_list<int16_t> values) {
    std::vector<uint8_t> b;
    for (int16_t v : values) Put16(b, static_cast<uint16_t>(v));
    return b;
}

class WavTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "frostworks-wav-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and `pattern`
        // then holds the real directory name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload does not throw for file system errors, so a failed clean-up
        // cannot fail the test.
        fs::remove_all(dir, ignored);
    }
    fs::path Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        fs::path path = dir / name;
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // file before a caller loads the path. Opening also truncates, which lets Failure reuse
        // one name.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // The reason LoadWav gives, or "" when it loads.
    std::string Failure(const std::vector<uint8_t>& bytes) {
        try {
            AudioClip::LoadWav(Write("bad.wav", bytes));
            return "";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("bad.wav"), std::string::npos) << e.what();
            return e.reason();
        }
    }
};

}  // namespace

TEST_F(WavTest, SixteenBitStereoRoundTrips) {
    WavLayout layout;
    layout.channels = 2;
    layout.rate = 22050;
    // Six values in two channels make three frames. Samples are divided by 32768, so -32768 gives
    // exactly -1 while 32767 stays just below 1.
    layout.data = Pcm16({0, 16384, -32768, 32767, -16384, 0});
    layout.extraChunk = true;
    auto clip = AudioClip::LoadWav(Write("step.wav", MakeWav(layout)));
    EXPECT_EQ(clip->name(), "step");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samplesPerChannel(), 3);
    EXPECT_FLOAT_EQ(clip->length(), 3.0f / 22050.0f);
    EXPECT_EQ(clip->samples(), (std::vector<float>{0.0f, 0.5f, -1.0f, 32767.0f / 32768.0f, -0.5f, 0.0f}));
}

TEST_F(WavTest, EightBitAndFloatSamplesLoad) {
    WavLayout eight;
    eight.bits = 8;
    // Eight-bit samples are unsigned with silence at 128: 255 gives (255 - 128) / 128 and 64 gives
    // -0.5.
    eight.data = {128, 255, 0, 64};
    EXPECT_EQ(AudioClip::LoadWav(Write("eight.wav", MakeWav(eight)))->samples(),
              (std::vector<float>{0.0f, 127.0f / 128.0f, -1.0f, -0.5f}));

    WavLayout floating;
    // Tag 3 is IEEE float. As the file is extensible, the loader has to take the tag from the
    // subformat.
    floating.tag = 3;
    floating.bits = 32;
    floating.extensible = true;
    for (float v : {0.25f, -0.75f}) Put32(floating.data, std::bit_cast<uint32_t>(v));
    EXPECT_EQ(AudioClip::LoadWav(Write("float.wav", MakeWav(floating)))->samples(), (std::vector<float>{0.25f, -0.75f}));
}

TEST_F(WavTest, DamagedOrUnsupportedFilesGiveAClearError) {
    WavLayout good;
    good.data = Pcm16({1, 2, 3, 4});
    std::vector<uint8_t> bytes = MakeWav(good);

    // The data chunk promises 8 bytes and 5 remain. The 30-byte cut below ends inside the format
    // chunk, and the 12-byte one straight after "WAVE".
    std::vector<uint8_t> truncated(bytes.begin(), bytes.end() - 3);
    EXPECT_NE(Failure(truncated).find("truncated"), std::string::npos);
    std::vector<uint8_t> headerOnly(bytes.begin(), bytes.begin() + 30);
    EXPECT_NE(Failure(headerOnly).find("truncated"), std::string::npos);
    EXPECT_NE(Failure({'R', 'I', 'F', 'F'}).find("not a WAV file"), std::string::npos);
    EXPECT_NE(Failure(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 12)).find("no format chunk"), std::string::npos);

    struct Case { WavLayout layout; const char* reason; };
    // Each variant breaks one rule, with its data sized to suit: 6 bytes are two whole 24-bit
    // frames and 12 bytes are one six-channel frame. Only `ragged` has a partial frame, 6 bytes at
    // 4 per frame.
    WavLayout deep = good;
    deep.bits = 24;
    deep.data.resize(6);
    WavLayout surround = good;
    surround.channels = 6;
    surround.data.resize(12);
    WavLayout compressed = good;
    compressed.tag = 2;
    WavLayout ragged = good;
    ragged.channels = 2;
    ragged.data.resize(6);
    WavLayout notFinite = good;
    notFinite.tag = 3;
    notFinite.bits = 32;
    notFinite.data.clear();
    Put32(notFinite.data, std::bit_cast<uint32_t>(INFINITY));
    for (const auto& c : {Case{deep, "not 8- or 16-bit PCM"}, Case{surround, "6 channels"}, Case{compressed, "tag 2"},
                          Case{ragged, "whole number of frames"}, Case{notFinite, "not a finite number"}})
        EXPECT_NE(Failure(MakeWav(c.layout)).find(c.reason), std::string::npos) << c.reason;

    try {
        AudioClip::LoadWav(dir / "none.wav");
        ADD_FAILURE();
    } catch (const AssetError& e) {
        EXPECT_EQ(e.reason(), "the file can't be opened");
    }
}

TEST_F(WavTest, EveryCutOfAFileLoadsOrFailsCleanly) {
    WavLayout layout;
    layout.tag = 3;
    layout.bits = 32;
    layout.channels = 2;
    layout.extensible = true;
    layout.extraChunk = true;
    for (int i = 0; i < 8; ++i) Put32(layout.data, std::bit_cast<uint32_t>(0.125f * static_cast<float>(i)));
    std::vector<uint8_t> bytes = MakeWav(layout);
    // The file has 112 bytes, and cuts from 0 to 111 go through every header, the padded chunk and
    // the samples. Each must give a reason, and the uncut file must load, which proves that the
    // cut was to blame.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        std::string reason = Failure(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)));
        EXPECT_FALSE(reason.empty()) << "a file cut at " << cut << " of " << bytes.size() << " bytes loaded";
    }
    EXPECT_EQ(Failure(bytes), "");
}
