#include "services/sound_manager.h"

#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

void SoundManager::Awake() {
    if (instance && instance.TryGet() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = engine::Ref<SoundManager>(this);
    engine::DontDestroyOnLoad(gameObject());
    if (!soundBank) soundBank = engine::Resources::Load<SoundBank>("SoundBank");
    sources.clear();
    musicSources.clear();
    for (int32_t i = 0; i < sourceCount; ++i) {
        auto& source = gameObject().AddComponent<engine::AudioSource>();
        source.SetPlayOnAwake(false);
        sources.emplace_back(&source);
    }
    for (int32_t i = 0; i < kMusicChannels; ++i) {
        auto& source = gameObject().AddComponent<engine::AudioSource>();
        source.SetPlayOnAwake(false);
        musicSources.emplace_back(&source);
    }
}

void SoundManager::OnDestroy() {
    if (instance.TryGet() == this) instance = {};
}

int32_t SoundManager::PlaySfx(const std::string& c, bool loop, float volume) {
    // The player's sound setting lives with the game manager, which switches
    // the channels' volumes when it changes; effects are on while it is absent.
    return PlayClip(c, loop, volume);
}

int32_t SoundManager::PlayClip(const std::string& c, bool loop, float volume) {
    engine::Ref<engine::AudioClip> clip = ClipFor(c);
    if (!clip) return -1;
    for (size_t i = 0; i < sources.size(); ++i) {
        if (!sources[i] || sources[i]->isPlaying()) continue;
        engine::AudioSource& source = *sources[i];
        source.SetClip(clip);
        source.SetLoop(loop);
        source.Play();
        source.SetVolume(volume);
        return static_cast<int32_t>(i);
    }
    return -1;
}

engine::Ref<engine::AudioClip> SoundManager::ClipFor(const std::string& description) {
    if (description.empty()) return {};
    for (const auto& clip : clips)
        if (clip->name() == description) return engine::Ref<engine::AudioClip>(clip.get());
    try {
        clips.push_back(engine::AudioClip::Synthesize(description, description));
    } catch (const std::invalid_argument& error) {
        // A bad bank entry silences that one sound, not the caller.
        engine::Log::Error(std::string("SoundManager: ") + error.what());
        return {};
    }
    return engine::Ref<engine::AudioClip>(clips.back().get());
}

}  // namespace game
