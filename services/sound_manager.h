#pragma once
// The one owner of the game's audio channels: a pool of effect channels and
// three music channels on its persistent object. Callers hand it a clip of
// the sound bank and get back the channel that plays it, or -1 when none is
// free. A clip is the bank's description text; the manager synthesises each
// description once and keeps the clip.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/sound_bank.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class SoundManager : public engine::Behaviour {
public:
    static constexpr int32_t kMusicChannels = 3;

    // The one manager; empty until one wakes.
    static inline engine::Ref<SoundManager> instance;

    // Set by the scene; read from "SoundBank" when the scene leaves it empty.
    engine::Ref<SoundBank> soundBank;
    int32_t sourceCount = 8;
    std::vector<engine::Ref<engine::AudioSource>> sources;
    std::vector<engine::Ref<engine::AudioSource>> musicSources;

    void Awake() override;
    void OnDestroy() override;

    // An effect, when the player's sound setting allows it.
    int32_t PlaySfx(const std::string& c, bool loop, float volume);
    // The first free effect channel plays `c`, whatever the settings.
    int32_t PlayClip(const std::string& c, bool loop, float volume);

private:
    engine::Ref<engine::AudioClip> ClipFor(const std::string& description);

    std::vector<std::unique_ptr<engine::AudioClip>> clips;
};

}  // namespace game
