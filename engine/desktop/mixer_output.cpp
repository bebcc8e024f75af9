/*
 * Plays the engine's audio sources through SDL_mixer, which mixes a fixed number of channels. Open
 * starts the device and records the format it really got; each clip is converted to that format on
 * first use and kept until the output is destroyed. The play, stop, pause and change calls go
 * through a per-source list of channels, pruned by Live before use because SDL_mixer reuses
 * channels once their sound ends.
 */
#include "engine/desktop/mixer_output.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace engine::desktop {

namespace {
// The most sounds that can be heard at once; Start drops any beyond it.
constexpr int kMixChannels = 32;

// While it lives, whatever the process writes to its standard error goes
// nowhere: the audio back ends print straight to it, not through SDL.
class QuietStandardError {
public:
    QuietStandardError() {
        // Text buffered before the switch still belongs on the real standard error.
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Redirects only when the original was saved, since otherwise it could not be restored.
        if (saved >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    ~QuietStandardError() {
        // Flushes while the redirection still holds, so text buffered in the meantime is discarded
        // rather than printed after the restore.
        std::fflush(stderr);
        if (saved >= 0) {
            dup2(saved, STDERR_FILENO);
            close(saved);
        }
    }
    // A copy would restore and close the same saved descriptor a second time.
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved = -1;
};

}  // namespace

std::shared_ptr<MixerOutput> MixerOutput::Open() {
    std::string whyNot;
    {
        // The inner block ends the silence before the warning below is logged.
        QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            whyNot = SDL_GetError();
        else if (Mix_OpenAudio(AudioClip::kSynthFrequency, AUDIO_S16SYS, 2, 1024) != 0)
            whyNot = Mix_GetError();
    }
    if (!whyNot.empty()) {
        Log::Warning("desktop: no sound (" + whyNot + "); playing silently");
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may open with another rate or layout than requested, so the actual values are
    // what ChunkFor converts to.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kMixChannels);
    return std::make_shared<MixerOutput>(frequency, format, channels);
}

MixerOutput::MixerOutput(int f, Uint16 fmt, int ch) : frequency(f), format(fmt), channels(ch) {}

MixerOutput::~MixerOutput() {
    // Channels read straight from the chunks, so all of them stop before any chunk is freed. The
    // sample bytes belong to the clips entries, not to the chunks.
    Mix_HaltChannel(-1);
    for (auto& [clip, converted] : clips) Mix_FreeChunk(converted->chunk);
    Mix_CloseAudio();
}

// Returns null when the clip is empty or can't be converted. Failures aren't stored, so the next
// play tries again.
Mix_Chunk* MixerOutput::ChunkFor(const AudioClip& clip) {
    auto found = clips.find(clip.GetInstanceID());
    if (found != clips.end()) return found->second->chunk;

    // Float samples to 16 bits at the clip's own rate and layout, then SDL
    // converts to whatever the device opened with.
    std::vector<Sint16> pcm(clip.samples().size());
    std::transform(clip.samples().begin(), clip.samples().end(), pcm.begin(), [](float s) {
        // Clamping first keeps loud samples from wrapping around: 1.5 becomes 32767, and 0.5
        // becomes 16384 after rounding.
        return static_cast<Sint16>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels()), clip.frequency(), format,
                          static_cast<Uint8>(channels), frequency) < 0)
        return nullptr;
    auto converted = std::make_unique<Converted>();
    const int length = static_cast<int>(pcm.size() * sizeof(Sint16));
    // SDL converts in place and the data may grow on the way, for example from mono to stereo, so
    // the buffer is len_mult times the input.
    converted->bytes.resize(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(converted->bytes.data(), pcm.data(), static_cast<size_t>(length));
    cvt.buf = converted->bytes.data();
    cvt.len = length;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    const int convertedLength = cvt.needed ? cvt.len_cvt : length;
    if (convertedLength <= 0) return nullptr;
    // Shrinking leaves the bytes where they are. The chunk made next only points into this vector,
    // so it must not be resized or freed while the chunk is in use.
    converted->bytes.resize(static_cast<size_t>(convertedLength));
    converted->chunk = Mix_QuickLoad_RAW(converted->bytes.data(), static_cast<Uint32>(convertedLength));
    Mix_Chunk* chunk = converted->chunk;
    clips.emplace(clip.GetInstanceID(), std::move(converted));
    return chunk;
}

std::vector<MixerOutput::Playing>& MixerOutput::Live(const AudioSource& source) {
    // Creates an empty list for a source not seen before. Paused channels still count as playing
    // for SDL_mixer, so they are kept.
    auto& list = playing[&source];
    // A channel that finished may since carry another source's sound.
    std::erase_if(list, [](const Playing& p) { return !Mix_Playing(p.channel) || Mix_GetChunk(p.channel) != p.chunk; });
    return list;
}

int MixerOutput::Start(const AudioSource& source, const AudioClip& clip, bool loop, float volumeScale) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return -1;  // every channel busy: this sound is dropped
    const float volume = source.mute() ? 0.0f : source.volume() * volumeScale;
    // A channel keeps the volume of its previous sound, so it is set on each start. Volume 0.5
    // with scale 0.5 gives 0.25 * 128 = 32.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // Removes old records of the reused channel. If the same clip plays on it again, the chunk
    // matches and Live can't tell the difference, so another source's stop would silence this
    // sound.
    for (auto& [other, list] : playing)
        std::erase_if(list, [channel](const Playing& p) { return p.channel == channel; });
    playing[&source].push_back({channel, chunk, volumeScale});
    return channel;
}

void MixerOutput::OnPlay(const AudioSource& source, const AudioClip& clip, float) {
    // Ends everything the source still plays, one-shots included, before the new clip starts.
    OnStop(source);
    Start(source, clip, source.loop(), 1.0f);
}

// Layers over what the source already plays, and never loops even if the source does.
void MixerOutput::OnPlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) {
    Start(source, clip, false, volumeScale);
}

void MixerOutput::OnStop(const AudioSource& source) {
    for (const Playing& p : Live(source)) Mix_HaltChannel(p.channel);
    // The key is the source's address, so the entry goes once its channels have stopped.
    playing.erase(&source);
}

void MixerOutput::OnPause(const AudioSource& source) {
    for (const Playing& p : Live(source)) Mix_Pause(p.channel);
}

void MixerOutput::OnUnPause(const AudioSource& source) {
    for (const Playing& p : Live(source)) Mix_Resume(p.channel);
}

void MixerOutput::OnChange(const AudioSource& source) {
    for (const Playing& p : Live(source)) {
        // Uses the scale stored at the start, so a one-shot keeps its relative loudness. Muting
        // only sets the volume to 0; the sound runs on and is heard again from its current
        // position.
        const float volume = source.mute() ? 0.0f : source.volume() * p.volumeScale;
        Mix_Volume(p.channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
}

}  // namespace engine::desktop
