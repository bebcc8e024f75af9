/*
 * Keeps one channel's playback state, moves it along game time and passes its decisions to the
 * mixer's output when there is one. Play and PlayOneShot register the source with the mixer, whose
 * per-frame step then calls Advance to move the clip and the one-shots on. Sound that runs out
 * ends in Advance, while Stop, disabling and a change of clip go through StopPlayback. The clip
 * and the one-shots share one pause flag and one pitch, and the output hears of a stop only once
 * both are silent.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {

// Game time sums float frame lengths; a clip that ends on a frame boundary
// must end on that frame, not one later.
constexpr double kEndTolerance = 1e-6;
constexpr float kMaximumPitch = 3.0f;

// Null when there is no engine, no mixer or no attached output, so callers test the result before
// each use.
AudioOutput* Output() {
    Engine* engine = Engine::TryCurrent();
    AudioMixerSystem* mixer = engine ? engine->FindSystem<AudioMixerSystem>() : nullptr;
    return mixer ? mixer->Output() : nullptr;
}

// Moves `position` on by `seconds` in a clip of `length`: false when a clip
// that does not loop has reached its end.
bool AdvancePosition(double& position, double seconds, double length, bool loop) {
    // With a 0.2 s clip at 0.19, a step of 0.02 reaches 0.21: a looping clip wraps to 0.01, any
    // other ends. A clip of no length ends even when looping, since fmod by zero would give NaN.
    position += seconds;
    if (position + kEndTolerance < length) return true;
    if (!loop || length <= 0.0) return false;
    position = std::fmod(position, length);
    // A position within the tolerance of the end is still below the length, so fmod leaves it
    // there; this makes it a clean wrap to 0.
    if (length - position < kEndTolerance) position = 0.0;
    return true;
}

}  // namespace

void AudioSource::SetClip(Ref<AudioClip> value) {
    if (value == currentClip) return;
    // Stopping comes before the swap, so the output's OnStop still sees the old clip. Setting the
    // same clip again returns above and leaves playback running.
    StopPlayback(true);
    currentClip = std::move(value);
}

void AudioSource::SetLoop(bool value) {
    looping = value;
    Changed();
}

void AudioSource::SetVolume(float value) {
    // std::clamp would let NaN through, because its comparisons with NaN are all false.
    if (std::isnan(value)) throw std::invalid_argument("An audio source's volume must be a number");
    currentVolume = std::clamp(value, 0.0f, 1.0f);
    Changed();
}

void AudioSource::SetPitch(float value) {
    if (std::isnan(value)) throw std::invalid_argument("An audio source's pitch must be a number");
    // At pitch 0 the clip counts as playing but its position stands still.
    currentPitch = std::clamp(value, 0.0f, kMaximumPitch);
    Changed();
}

void AudioSource::SetMute(bool value) {
    muted = value;
    Changed();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("The audio source on '" + GetName() + "' can't play while its object is inactive or it is disabled.");
        return;
    }
    if (!currentClip) {
        Log::Warning("The audio source on '" + GetName() + "' has no clip to play.");
        return;
    }
    // A time set while stopped is where the next play starts; otherwise a
    // play starts over.
    bool stopped = !clipPlaying && !paused;
    // After SetTime(0.5) on a stopped 2 s clip, play starts at 0.5; called while playing or paused
    // there, it starts at 0. A time equal to the length also starts at 0.
    double offset = stopped && position < currentClip->length() ? position : 0.0;
    clipPlaying = true;
    paused = false;
    position = offset;
    // Advance skips the clip while this equals the current frame, so the step that follows in the
    // same frame does not use up time before the start.
    startFrame = Time::frameCount();
    AudioMixerSystem::Current().Track(*this);
    if (AudioOutput* out = Output()) out->OnPlay(*this, *currentClip, static_cast<float>(position));
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) throw std::invalid_argument("PlayOneShot was called without a clip on '" + GetName() + "'");
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(volumeScale >= 0.0f) || !std::isfinite(volumeScale))
        throw std::invalid_argument("PlayOneShot needs a volume scale of 0 or more, not " + std::to_string(volumeScale));
    if (!isActiveAndEnabled()) {
        Log::Warning("The audio source on '" + GetName() + "' can't play while its object is inactive or it is disabled.");
        return;
    }
    // Each shot has its own position and start frame, so several can overlap, even of the same
    // clip. One added while the source is paused waits at 0 until the pause ends.
    oneShots.push_back({oneShot, volumeScale, 0.0, Time::frameCount()});
    AudioMixerSystem::Current().Track(*this);
    if (AudioOutput* out = Output()) out->OnPlayOneShot(*this, *oneShot, volumeScale);
}

void AudioSource::Pause() {
    // One-shots alone are enough to pause, and they freeze together with the clip.
    if (!isPlaying()) return;
    paused = true;
    if (AudioOutput* out = Output()) out->OnPause(*this);
}

void AudioSource::UnPause() {
    if (!paused) return;
    paused = false;
    if (AudioOutput* out = Output()) out->OnUnPause(*this);
}

void AudioSource::Stop() { StopPlayback(true); }

bool AudioSource::isPlaying() const { return !paused && (clipPlaying || !oneShots.empty()); }

void AudioSource::SetTime(float seconds) {
    double length = currentClip ? currentClip->length() : 0.0;
    // Without a clip the length is 0, so 0 is the only time accepted.
    if (!std::isfinite(seconds) || seconds < 0.0f || seconds > length)
        throw std::out_of_range("The time " + std::to_string(seconds) + " is outside the clip of " + std::to_string(length) +
                                " s on '" + GetName() + "'");
    position = seconds;
    Changed();
}

int32_t AudioSource::timeSamples() const {
    if (!currentClip) return 0;
    // The tolerance absorbs rounding in the product: 2.9999999 counts as sample 3, not 2. The min
    // below keeps the result within the clip's frame count.
    auto samples = static_cast<int32_t>(std::floor(position * currentClip->frequency() + kEndTolerance));
    return std::min(samples, currentClip->samplesPerChannel());
}

void AudioSource::SetTimeSamples(int32_t samples) {
    int32_t frames = currentClip ? currentClip->samplesPerChannel() : 0;
    if (samples < 0 || samples > frames)
        throw std::out_of_range("The sample " + std::to_string(samples) + " is outside the clip of " + std::to_string(frames) +
                                " samples on '" + GetName() + "'");
    position = currentClip ? static_cast<double>(samples) / currentClip->frequency() : 0.0;
    Changed();
}

void AudioSource::OnEnable() {
    // Testing the clip here keeps a source without one from logging Play's warning whenever it is
    // enabled.
    if (playsOnAwake && currentClip) Play();
}

void AudioSource::OnDisable() { StopPlayback(true); }

void AudioSource::Advance(double seconds) {
    if (paused) return;
    // Taken before anything moves, so OnStop goes out once, in the step where the last sound ends.
    // A clip that ends under a running one-shot reports nothing yet.
    bool wasPlaying = isPlaying();
    int32_t frame = Time::frameCount();
    // A frame of 0.02 s at pitch 1.5 moves the clip and the one-shots by 0.03 s.
    double step = seconds * currentPitch;
    // What started this frame has not sounded for this frame's time yet.
    if (clipPlaying && startFrame != frame) {
        // Reaching the end puts the position back to 0, so the next Play starts from the
        // beginning.
        if (!currentClip || !AdvancePosition(position, step, currentClip->length(), looping)) {
            clipPlaying = false;
            position = 0.0;
        }
    }
    std::erase_if(oneShots, [&](OneShot& shot) {
        if (shot.startFrame == frame) return false;
        return !shot.clip || !AdvancePosition(shot.position, step, shot.clip->length(), false);
    });
    if (wasPlaying && !isPlaying())
        if (AudioOutput* out = Output()) out->OnStop(*this);
}

// State is cleared before the output is told, so a callback sees a silent source and a repeated
// stop sends nothing. The position returns to 0 even if nothing was sounding, which drops a time
// set while stopped.
void AudioSource::StopPlayback(bool notify) {
    bool sounding = clipPlaying || paused || !oneShots.empty();
    clipPlaying = false;
    paused = false;
    position = 0.0;
    oneShots.clear();
    if (sounding && notify)
        if (AudioOutput* out = Output()) out->OnStop(*this);
}

// Changes to a silent source are not reported; OnPlay hands over the source, from which the output
// can read the current values.
void AudioSource::Changed() {
    if (!clipPlaying && !paused && oneShots.empty()) return;
    if (AudioOutput* out = Output()) out->OnChange(*this);
}

}  // namespace engine
