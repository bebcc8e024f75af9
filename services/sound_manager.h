#pragma once
// The one owner of the game's audio channels: a pool of effect channels and
// three music channels on its persistent object. Callers hand it a clip of
// the sound bank and get back the channel that plays it, or -1 when none is
// free; a playing channel is never interrupted to make room. A clip is the
// bank's description text; the manager synthesises each description once
// and keeps the clip. Effects and music start only while the player's
// settings (ISoundSettings) allow them.
//
// Every operation on a channel index checks it: an index outside its pool
// is logged and does nothing.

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
    // The fade time of a channel nobody faded: it sits at its new volume.
    static constexpr float kRestingTransitionTime = 0.00001f;

    // The one manager; empty until one wakes.
    static inline engine::Ref<SoundManager> instance;

    // Set by the scene; read from "SoundBank" when the scene leaves it empty.
    engine::Ref<SoundBank> soundBank;
    int32_t sourceCount = 8;
    std::vector<engine::Ref<engine::AudioSource>> sources;
    std::vector<engine::Ref<engine::AudioSource>> musicSources;

    // Per effect channel, and per music channel, a volume fade.
    std::vector<float> oldVolume, newVolume, transitionStart, transitionTime;
    std::vector<float> oldMusicVolume, newMusicVolume, transitionMusicStart, transitionMusicTime;

    void Awake() override;
    void OnDestroy() override;

    // An effect, when the player's sound setting allows it.
    int32_t PlaySfx(const std::string& c, bool loop, float volume);
    // Plays one clip of the sound bank once at full volume on the live
    // manager; nothing without a manager or a bank.
    static void PlayBankClip(std::string SoundBank::*clip) {
        if (instance && instance->soundBank) instance->PlaySfx((*instance->soundBank).*clip, false, 1.0f);
    }
    // Music, when the player's music setting allows it.
    int32_t PlayMusic(const std::string& c, bool loop, float volume);

    // The first free effect channel plays `c`, whatever the settings.
    int32_t PlayClip(const std::string& c, bool loop, float volume);
    int32_t PlayClip(const std::string& c, bool loop) { return PlayClip(c, loop, 1.0f); }
    // The first free effect channel whose bit is set in `mask` (bit i for channel i), at volume 1.
    int32_t PlayClip(const std::string& c, uint32_t mask, bool loop);
    int32_t PlayMusicClip(const std::string& c, bool loop, float volume);

    // Every effect channel holding `c`, playing or not, stops and lets it go.
    void StopClip(const std::string& c);
    // Every music channel that plays `c` stops and lets it go.
    void StopMusic(const std::string& c);
    void PauseClip(const std::string& c);
    // A negative index (a refused play's -1) is nothing to stop.
    void StopChannel(int32_t i);
    void StopAll();
    bool IsClipSounding(const std::string& clip) const;
    // Whether any music channel plays `c`.
    bool IsMusicSounding(const std::string& c) const;

    // At once.
    void SetVolume(int32_t i, float newVol);
    void SetVolume(const std::string& c, float newVol);
    // A fade target over `time` seconds of game time from now; a time of 0
    // or less sets the volume at once.
    void SetVolume(int32_t i, float newVol, float time);
    void SetVolume(const std::string& c, float newVol, float time);
    void SetVolumeAll(float newVol);
    void SetMusicVolume(int32_t i, float newVol);
    void SetMusicVolume(const std::string& c, float newVol);
    void SetMusicVolumeAll(float newVol);

    // Moves every channel along its fade.
    void DoUpdate();

private:
    engine::Ref<engine::AudioClip> ClipFor(const std::string& description);
    static int32_t PlayOn(std::vector<engine::Ref<engine::AudioSource>>& pool, engine::Ref<engine::AudioClip> clip,
                          bool loop, float volume, uint32_t mask);
    bool CheckEffectChannel(int32_t i, const char* operation) const;
    bool CheckMusicChannel(int32_t i, const char* operation) const;
    void SetAtOnce(int32_t i, float newVol);
    void SetMusicAtOnce(int32_t i, float newVol);
    void FadeTo(int32_t i, float newVol, float time);

    std::vector<std::unique_ptr<engine::AudioClip>> clips;
};

}  // namespace game
