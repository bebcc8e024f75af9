#pragma once
// A sound the game can play: interleaved float samples at a sample rate.
// The sound bank's clips are synthesised from short descriptions, so the game
// has its sounds without shipping recordings; WAV files load as well.
//
// A description is a waveform, its numbers and options in any order:
//   sine|square|triangle|saw <hz> <seconds>
//   sweep <from hz> <to hz> <seconds>      (a sine gliding between the two)
//   noise <seconds>
//   silence <seconds>
//   options: vol <0..1>  attack <seconds>  decay <seconds>
// e.g. "sine 440 0.2", "square 220 0.1 vol 0.5", "sweep 200 800 0.3 decay 0.1".
// Attack fades the start in and decay fades the end out, both linearly.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <functional>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    // `samples` interleaved, channels 1 or 2, frequency in Hz; a sample count
    // that is not a whole number of frames throws std::invalid_argument.
    AudioClip(std::string name, int32_t channels, int32_t frequency, std::vector<float> samples);

    // Throws std::invalid_argument naming the description when it is bad.
    // The samples are made the first time they are asked for: a headless run
    // plays by length alone and never makes them.
    static std::unique_ptr<AudioClip> Synthesize(std::string name, std::string_view description);
    // 8- or 16-bit PCM or 32-bit float, mono or stereo. Anything else, or a
    // damaged file, throws AssetError naming the file and what is wrong.
    static std::unique_ptr<AudioClip> LoadWav(const std::filesystem::path& path);

    // Seconds.
    float length() const { return lengthSeconds; }
    int32_t channels() const { return channelCount; }
    int32_t frequency() const { return sampleRate; }
    // Frames: one sample per channel.
    int32_t samplesPerChannel() const { return frames; }
    const std::vector<float>& samples() const;

    // The rate of synthesised clips.
    static constexpr int32_t kSynthFrequency = 44100;

private:
    // A mono clip of `frames` frames whose samples `make` makes when first asked for.
    AudioClip(std::string name, int32_t frequency, int32_t frames, std::function<std::vector<float>()> make);

    int32_t channelCount;
    int32_t sampleRate;
    mutable std::vector<float> data;
    mutable std::function<std::vector<float>()> makeSamples;
    int32_t frames;
    float lengthSeconds;
};

}  // namespace engine
