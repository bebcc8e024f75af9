/*
 * Builds audio clips from two sources: a one-line sound description rendered by a small
 * synthesizer, and a WAV file decoded to floats. Either way the frame count and the length in
 * seconds are fixed when the clip is constructed. A description is parsed and checked at once, but
 * its waveform is rendered when the samples are first asked for; a WAV file is read, checked and
 * converted in full before its clip exists. Bad input ends in an exception, so no half-built clip
 * comes out.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <numbers>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {

// Sounds of the game are short; a longer one is a typo that would allocate
// minutes of samples.
constexpr double kMaximumSynthSeconds = 600.0;
// WAV files beyond this are not sound effects or a loop of music.
constexpr std::uintmax_t kMaximumWavBytes = 256u * 1024u * 1024u;

// The words are views into text, which must outlive them. Blank text gives an empty list.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        // After trailing white space i equals start, and no empty word is added.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

enum class Wave { Sine, Square, Triangle, Saw, Sweep, Noise, Silence };

// A steady tone has from equal to to. An attack or decay of 0 means no ramp.
struct Synth {
    Wave wave = Wave::Sine;
    double from = 0.0;
    double to = 0.0;
    double seconds = 0.0;
    double volume = 1.0;
    double attack = 0.0;
    double decay = 0.0;
};

// Expects the waveform, its frequencies, the duration, then pairs of option and value. In "sweep
// 200 800 0.5 vol 0.3" words 1 and 2 are the frequencies, word 3 the duration, and the options
// start at word 4.
Synth ParseDescription(std::string_view description) {
    // Always throws, which the code after each call relies on: words[0], for one, is read without
    // another check.
    auto fail = [&](const std::string& why) -> void {
        throw std::invalid_argument("Bad sound description '" + std::string(description) + "': " + why);
    };
    auto words = Words(description);
    if (words.empty()) fail("it is empty");

    Synth s;
    std::string_view wave = words[0];
    // Index of the duration word, and so also the count of words before the options less one.
    size_t numbers = 2;
    if (wave == "sine") s.wave = Wave::Sine;
    else if (wave == "square") s.wave = Wave::Square;
    else if (wave == "triangle") s.wave = Wave::Triangle;
    else if (wave == "saw") s.wave = Wave::Saw;
    else if (wave == "sweep") s.wave = Wave::Sweep, numbers = 3;
    else if (wave == "noise") s.wave = Wave::Noise, numbers = 1;
    else if (wave == "silence") s.wave = Wave::Silence, numbers = 1;
    else fail("unknown waveform '" + std::string(wave) + "' (sine, square, triangle, saw, sweep, noise or silence)");

    auto number = [&](size_t index, const char* what) {
        if (index >= words.size()) fail(std::string(what) + " is missing");
        double value = 0.0;
        std::string_view w = words[index];
        auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), value);
        // The whole word has to be used up, so "440hz" is refused. from_chars accepts "inf" and
        // "nan", hence the separate test for finite values.
        if (error != std::errc() || end != w.data() + w.size() || !std::isfinite(value))
            fail(std::string(what) + " '" + std::string(w) + "' is not a number");
        return value;
    };
    const double nyquist = AudioClip::kSynthFrequency / 2.0;
    auto frequency = [&](size_t index) {
        double hz = number(index, "the frequency");
        // A tone above half the sample rate can't be represented and would fold back to a lower
        // pitch.
        if (hz <= 0.0 || hz > nyquist)
            fail("the frequency " + std::string(words[index]) + " is outside 0 to " + std::to_string(static_cast<int>(nyquist)) + " Hz");
        return hz;
    };
    // Sets both ends, so a steady tone needs no case of its own when rendered; a sweep then
    // replaces the second. Noise and silence keep 0.
    if (numbers >= 2) s.from = s.to = frequency(1);
    if (numbers == 3) s.to = frequency(2);
    s.seconds = number(numbers, "the duration");
    if (s.seconds <= 0.0 || s.seconds > kMaximumSynthSeconds)
        fail("the duration " + std::string(words[numbers]) + " is outside 0 to 600 seconds");

    bool seen[3] = {false, false, false};
    // Steps over option and value together. An option left without its value is caught by number,
    // which finds no word at i + 1.
    for (size_t i = numbers + 1; i < words.size(); i += 2) {
        std::string_view option = words[i];
        int which = option == "vol" ? 0 : option == "attack" ? 1 : option == "decay" ? 2 : -1;
        if (which < 0) fail("unknown option '" + std::string(option) + "' (vol, attack or decay)");
        if (seen[which]) fail("'" + std::string(option) + "' is given twice");
        seen[which] = true;
        double value = number(i + 1, option == "vol" ? "the volume" : option == "attack" ? "the attack" : "the decay");
        if (which == 0) {
            if (value < 0.0 || value > 1.0) fail("the volume must be from 0 to 1");
            s.volume = value;
        } else {
            // Attack and decay are each limited to the duration but not their sum, so the two
            // ramps may overlap.
            if (value < 0.0 || value > s.seconds) fail("the " + std::string(option) + " must be from 0 to the duration");
            (which == 1 ? s.attack : s.decay) = value;
        }
    }
    return s;
}

}  // namespace

// Takes finished samples, with the channels interleaved. The channel count is checked before it
// serves as a divisor, and name is moved from only after the last message that needs it.
AudioClip::AudioClip(std::string name, int32_t channels, int32_t frequency, std::vector<float> samples)
    : channelCount(channels), sampleRate(frequency), data(std::move(samples)) {
    if (channels != 1 && channels != 2)
        throw std::invalid_argument("An audio clip has 1 or 2 channels, not " + std::to_string(channels));
    if (frequency <= 0) throw std::invalid_argument("An audio clip's frequency must be positive, not " + std::to_string(frequency));
    if (data.size() % static_cast<size_t>(channels) != 0)
        throw std::invalid_argument("The samples of audio clip '" + name + "' are not a whole number of frames");
    SetName(std::move(name));
    // A frame holds one sample per channel: 1000 stereo samples make 500 frames.
    frames = static_cast<int32_t>(data.size() / static_cast<size_t>(channelCount));
    lengthSeconds = static_cast<float>(static_cast<double>(frames) / sampleRate);
}

// Makes a mono clip whose samples come later. The length is known without them, so make has to
// return exactly frameCount samples.
AudioClip::AudioClip(std::string name, int32_t frequency, int32_t frameCount, std::function<std::vector<float>()> make)
    : channelCount(1), sampleRate(frequency), makeSamples(std::move(make)), frames(frameCount) {
    SetName(std::move(name));
    lengthSeconds = static_cast<float>(static_cast<double>(frames) / sampleRate);
}

// The first call on a deferred clip renders into data, despite the const; later calls return the
// same vector. makeSamples is cleared after it succeeds, so if it throws the next call tries
// again.
const std::vector<float>& AudioClip::samples() const {
    if (makeSamples) {
        data = makeSamples();
        makeSamples = nullptr;
    }
    return data;
}

std::unique_ptr<AudioClip> AudioClip::Synthesize(std::string name, std::string_view description) {
    const Synth s = ParseDescription(description);
    const double rate = kSynthFrequency;
    // A duration under half a sample period rounds to 0 frames, which gives an empty clip.
    const size_t frames = static_cast<size_t>(std::llround(s.seconds * rate));
    // Captures by value, because it runs after Synthesize has returned.
    auto make = [s, rate, frames] {
        std::vector<float> samples(frames);
        // A fixed seed: the same description always sounds the same.
        uint32_t noise = 0x9E3779B9u;
        // Added up frame by frame instead of computed as hz * t, so the wave stays continuous
        // while a sweep changes its frequency.
        double phase = 0.0;  // in cycles
        for (size_t i = 0; i < frames; ++i) {
            double t = static_cast<double>(i) / rate;
            // Reaches exactly 1 on the last frame; a single frame would divide by zero.
            double progress = frames > 1 ? static_cast<double>(i) / static_cast<double>(frames - 1) : 0.0;
            double hz = s.from + (s.to - s.from) * progress;
            double cycle = phase - std::floor(phase);
            double value = 0.0;
            switch (s.wave) {
                case Wave::Sine:
                case Wave::Sweep: value = std::sin(2.0 * std::numbers::pi * cycle); break;
                case Wave::Square: value = cycle < 0.5 ? 1.0 : -1.0; break;
                // Rises from -1 at cycle 0 through 0 at 0.25 to 1 at 0.5, then falls back.
                case Wave::Triangle: value = 1.0 - 4.0 * std::abs(cycle - 0.5); break;
                case Wave::Saw: value = 2.0 * cycle - 1.0; break;
                case Wave::Noise:
                    // A xorshift step: it never reaches 0 from a nonzero state, where it would
                    // stay stuck.
                    noise ^= noise << 13;
                    noise ^= noise >> 17;
                    noise ^= noise << 5;
                    // Maps the 32-bit state to the range from -1 to just under 1.
                    value = static_cast<double>(noise) / 2147483648.0 - 1.0;
                    break;
                case Wave::Silence: break;
            }
            phase += hz / rate;
            // The lower ramp wins where they overlap. With 1 second, attack 0.5 and decay 0.25,
            // the gain is 0.5 at t = 0.25 and 0.4 at t = 0.9.
            double envelope = 1.0;
            if (s.attack > 0.0) envelope = std::min(envelope, t / s.attack);
            if (s.decay > 0.0) envelope = std::min(envelope, (s.seconds - t) / s.decay);
            samples[i] = static_cast<float>(value * s.volume * std::clamp(envelope, 0.0, 1.0));
        }
        return samples;
    };
    return std::unique_ptr<AudioClip>(
        new AudioClip(std::move(name), kSynthFrequency, static_cast<int32_t>(frames), std::move(make)));
}

namespace {

// These readers take little-endian bytes whatever the machine's own order, and don't check bounds:
// the caller makes sure the bytes are there.
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    // Widened before shifting, so that the top byte doesn't land in the sign bit of an int. The
    // bytes 44 AC 00 00 (hex) read as 44100.
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 | static_cast<uint32_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(b[at + 3]) << 24;
}
bool IdIs(const std::vector<uint8_t>& b, size_t at, const char* id) {
    return b[at] == id[0] && b[at + 1] == id[1] && b[at + 2] == id[2] && b[at + 3] == id[3];
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

struct WavFormat {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
};

}  // namespace

// Reads the whole file, walks its chunks up to the sample data, checks the format, then converts
// to floats. The clip is named after the file without its extension.
std::unique_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
    auto fail = [&](const std::string& why) -> void { throw AssetError(path, {}, why); };

    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) fail("the file can't be opened");
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaximumWavBytes) fail("the file is larger than 256 MB");
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    std::ifstream file(path, std::ios::binary);
    if (!file) fail("the file can't be opened");
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<size_t>(file.gcount()) != bytes.size()) fail("the file can't be read");

    // The length test comes first because IdIs would read past the end of a shorter file.
    if (bytes.size() < 12 || !IdIs(bytes, 0, "RIFF") || !IdIs(bytes, 8, "WAVE")) fail("it is not a WAV file");

    std::optional<WavFormat> format;
    size_t dataAt = 0;
    size_t dataSize = 0;
    bool haveData = false;
    // The RIFF size in the header is often wrong in files written by
    // streaming tools, so chunks are walked against the real file size.
    size_t at = 12;
    // Needs a full 8-byte chunk header, and stops at the first data chunk; whatever follows it is
    // ignored.
    while (at + 8 <= bytes.size() && !haveData) {
        size_t chunkSize = U32(bytes, at + 4);
        size_t body = at + 8;
        bool isData = IdIs(bytes, at, "data");
        // The loop condition keeps body within the file, so the subtraction can't wrap. In a
        // 100-byte file a chunk at 36 has its body at 44 and 56 bytes left.
        if (chunkSize > bytes.size() - body) {
            fail(std::string("the file is truncated: the '") + (isData ? "data" : "chunk") + "' chunk needs " +
                 std::to_string(chunkSize) + " bytes but " + std::to_string(bytes.size() - body) + " remain");
        }
        if (IdIs(bytes, at, "fmt ")) {
            // 16 bytes cover every field read below, the last being bits at offset 14.
            if (chunkSize < 16) fail("the format chunk is too short");
            WavFormat f;
            f.tag = U16(bytes, body);
            f.channels = U16(bytes, body + 2);
            f.rate = U32(bytes, body + 4);
            f.blockAlign = U16(bytes, body + 12);
            f.bits = U16(bytes, body + 14);
            if (f.tag == kFormatExtensible) {
                // The real format is the first two bytes of the sub-format.
                if (chunkSize < 40) fail("the extensible format chunk is too short");
                // The sub-format follows the 16 basic bytes and 8 bytes of extension fields; its
                // first two bytes use the same codes as a plain tag.
                f.tag = U16(bytes, body + 24);
            }
            format = f;
        } else if (isData) {
            if (!format) fail("the data chunk comes before the format chunk");
            dataAt = body;
            dataSize = chunkSize;
            haveData = true;
        }
        // A chunk of 5 bytes takes up 6. If the padding byte is missing at the end of the file, at
        // passes the end and the loop stops.
        at = body + chunkSize + (chunkSize & 1);  // chunks are padded to an even size
    }
    if (!format) fail("there is no format chunk");
    if (!haveData) fail("there is no data chunk");

    const WavFormat& f = *format;
    bool pcm = f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16);
    bool floating = f.tag == kFormatFloat && f.bits == 32;
    if (!pcm && !floating)
        fail("the sample format (tag " + std::to_string(f.tag) + ", " + std::to_string(f.bits) +
             " bits) is not 8- or 16-bit PCM or 32-bit float");
    if (f.channels != 1 && f.channels != 2) fail("it has " + std::to_string(f.channels) + " channels; 1 or 2 are supported");
    if (f.rate == 0 || f.rate > 384000) fail("the sample rate " + std::to_string(f.rate) + " is not supported");
    size_t bytesPerSample = f.bits / 8u;
    // The conversion steps by bytesPerSample, so samples must be packed without gaps: 16-bit
    // stereo needs a block of 4. This also rules out a block size of 0 before the division below.
    if (f.blockAlign != bytesPerSample * f.channels) fail("the block size does not match the channels and bits");
    if (dataSize % f.blockAlign != 0) fail("the data is not a whole number of frames");

    // Counts the samples of all channels, which stay interleaved as in the file.
    size_t count = dataSize / bytesPerSample;
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) {
        size_t p = dataAt + i * bytesPerSample;
        if (f.bits == 8) {
            // 8-bit samples are unsigned with silence at 128: 0 becomes -1 and 255 about 0.992.
            samples[i] = (static_cast<float>(bytes[p]) - 128.0f) / 128.0f;
        } else if (f.bits == 16) {
            // The cast to int16_t brings back the sign: 0x8000 becomes -1, where the unsigned
            // value would give +1.
            samples[i] = static_cast<float>(static_cast<int16_t>(U16(bytes, p))) / 32768.0f;
        } else {
            float v = std::bit_cast<float>(U32(bytes, p));
            // A finite value beyond -1 to 1 is kept as it is.
            if (!std::isfinite(v)) fail("sample " + std::to_string(i) + " is not a finite number");
            samples[i] = v;
        }
    }
    return std::make_unique<AudioClip>(path.stem().string(), f.channels, static_cast<int32_t>(f.rate), std::move(samples));
}

}  // namespace engine
