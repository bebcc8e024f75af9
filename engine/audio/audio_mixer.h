#pragma once
// The engine's audio mixer: advances every playing source on the game clock
// after Update (time moves by deltaTime × pitch), ends a clip at its end or
// wraps it when it loops, and tells the output, when one is attached, what
// starts and stops. Made on first use, one per engine.

#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace engine {

class AudioMixerSystem : public FrameSystem {
public:
    AudioMixerSystem();
    static AudioMixerSystem& Current() { return Engine::Current().System<AudioMixerSystem>(); }

    void SetOutput(std::shared_ptr<AudioOutput> value) { output = std::move(value); }
    AudioOutput* Output() const { return output.get(); }

    // Sources that play or are paused, in the order they started.
    std::vector<AudioSource*> ActiveSources() const;

private:
    friend class AudioSource;

    void Track(AudioSource& source);
    void Step();

    std::shared_ptr<AudioOutput> output;
    std::vector<Ref<AudioSource>> sources;
};

}  // namespace engine
