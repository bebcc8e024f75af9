#pragma once
// A channel that plays clips on its object: the sound manager's effect and
// music channels are these. Playback is driven by the engine's audio mixer on
// the game clock, so headless runs and tests see a clip start and end exactly
// when a player would hear it.
//
// A source plays only while its object is active and it is enabled: being
// deactivated or disabled stops it (time back to 0), and with playOnAwake it
// starts its clip again each time it is enabled. Paused, it keeps its place
// and reports that it is not playing, so a paused channel counts as free.
// Setting a new clip stops what was playing.

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource final : public Behaviour {
public:
    Ref<AudioClip> clip() const { return currentClip; }
    void SetClip(Ref<AudioClip> value);
    bool loop() const { return looping; }
    void SetLoop(bool value);
    // Clamped to 0..1.
    float volume() const { return currentVolume; }
    void SetVolume(float value);
    // Playback speed: 1 is normal; clamped to 0..3 (there is no reverse play).
    float pitch() const { return currentPitch; }
    void SetPitch(float value);
    bool mute() const { return muted; }
    void SetMute(bool value);
    bool playOnAwake() const { return playsOnAwake; }
    void SetPlayOnAwake(bool value) { playsOnAwake = value; }

    // Starts the clip from the beginning (or, when stopped, from a time set
    // since); a source that is inactive, disabled or has no clip warns and
    // stays silent.
    void Play();
    // Plays `clip` over whatever plays, leaving `clip`, `time` and `loop` alone.
    void PlayOneShot(Ref<AudioClip> oneShot, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();

    // True while the clip or a one-shot sounds and the source is not paused.
    bool isPlaying() const;
    bool isPaused() const { return paused; }
    // The position in the clip, in seconds; settable from 0 to its length.
    float time() const { return static_cast<float>(position); }
    void SetTime(float seconds);
    int32_t timeSamples() const;
    void SetTimeSamples(int32_t samples);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioMixerSystem;

    struct OneShot {
        Ref<AudioClip> clip;
        float volumeScale;
        double position;
        int32_t startFrame;  // the frame it began in
    };

    // Called by the mixer once per frame with the game time that passed.
    void Advance(double seconds);
    void StopPlayback(bool notify);
    void Changed();

    Ref<AudioClip> currentClip;
    bool looping = false;
    float currentVolume = 1.0f;
    float currentPitch = 1.0f;
    bool muted = false;
    bool playsOnAwake = true;

    bool clipPlaying = false;
    bool paused = false;
    double position = 0.0;
    int32_t startFrame = -1;  // the frame Play ran in: the mixer counts from the next
    std::vector<OneShot> oneShots;
};

}  // namespace engine
