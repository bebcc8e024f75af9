#include "engine/audio/audio_mixer.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

AudioMixerSystem::AudioMixerSystem() {
    Engine::Current().Hook(FramePhase::AfterUpdate, [this] { Step(); });
}

void AudioMixerSystem::Track(AudioSource& source) {
    for (const auto& ref : sources)
        if (ref == &source) return;
    sources.emplace_back(&source);
}

std::vector<AudioSource*> AudioMixerSystem::ActiveSources() const {
    std::vector<AudioSource*> found;
    for (const auto& ref : sources)
        if (AudioSource* s = ref.TryGet(); s && (s->clipPlaying || s->paused || !s->oneShots.empty())) found.push_back(s);
    return found;
}

void AudioMixerSystem::Step() {
    double seconds = Time::deltaTime();
    // A copy: an output's callback may start another source.
    auto current = sources;
    for (const auto& ref : current) {
        AudioSource* source = ref.TryGet();
        if (!source) continue;
        // Deactivation stops a source through OnDisable; this only guards a
        // source whose object went inactive without its callbacks running.
        if (!source->isActiveAndEnabled())
            source->StopPlayback(true);
        else
            source->Advance(seconds);
    }
    std::erase_if(sources, [](const Ref<AudioSource>& ref) {
        AudioSource* s = ref.TryGet();
        return !s || (!s->clipPlaying && !s->paused && s->oneShots.empty());
    });
}

}  // namespace engine
