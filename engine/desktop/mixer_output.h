#pragma once
// Plays the engine mixer's decisions through SDL2_mixer: each source's clip
// and one-shots on free mixer channels. The game clock stays in charge (the
// engine's mixer says when a clip starts and stops); this only makes it heard.
// Clips are converted to the device's format once and kept.

#include <map>
#include <memory>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/audio_output.h"

namespace engine::desktop {

class MixerOutput : public AudioOutput {
public:
    // Starts SDL's audio and opens the device; nullptr (and one warning) when
    // there is none. The sound libraries' own complaints on the way (a
    // machine without a sound card gets a page of them) are kept off the
    // terminal.
    static std::shared_ptr<MixerOutput> Open();
    ~MixerOutput() override;

    void OnPlay(const AudioSource& source, const AudioClip& clip, float offsetSeconds) override;
    void OnPlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) override;
    void OnStop(const AudioSource& source) override;
    void OnPause(const AudioSource& source) override;
    void OnUnPause(const AudioSource& source) override;
    void OnChange(const AudioSource& source) override;

    MixerOutput(int frequency, Uint16 format, int channels);

private:
    struct Converted {
        std::vector<Uint8> bytes;  // the chunk points into these
        Mix_Chunk* chunk = nullptr;
    };
    struct Playing {
        int channel;
        Mix_Chunk* chunk;
        float volumeScale;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int Start(const AudioSource& source, const AudioClip& clip, bool loop, float volumeScale);
    // The channels still playing what this source started on them.
    std::vector<Playing>& Live(const AudioSource& source);

    int frequency;
    Uint16 format;
    int channels;
    std::map<int32_t, std::unique_ptr<Converted>> clips;  // by instance id
    std::map<const AudioSource*, std::vector<Playing>> playing;
};

}  // namespace engine::desktop
