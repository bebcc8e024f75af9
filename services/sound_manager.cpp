/*
 * Plays named clips on two fixed pools of audio sources, one for effects and one for music. A play
 * request finds or synthesizes its clip, takes the first free source and returns that channel's
 * index, or -1 when nothing was started. Volume changes are recorded in per-channel tables of
 * start value, target, start time and duration, from which DoUpdate computes the current volume.
 * Those tables run parallel to the pools, so both must keep the same length. Awake builds them and
 * has to run before a channel is used.
 */
#include "services/sound_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/bound.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "services/game_settings.h"

namespace game {

namespace {

// Besides having every bit set, this exact value is what lets PlayOn use channels from 32 upwards.
constexpr uint32_t kAllChannels = ~uint32_t{0};

// Says only that the clip is assigned, not that it is playing; callers that care test isPlaying as
// well.
bool Holds(const engine::Ref<engine::AudioSource>& source, const std::string& c) {
    return source && source->clip() && source->clip()->name() == c;
}

void Fill(std::vector<float>& values, size_t n, float value) { values.assign(n, value); }

}  // namespace

void SoundManager::Awake() {
    // A second manager, for example from a reloaded scene, removes its own game object and leaves
    // the surviving one untouched.
    if (instance && instance.TryGet() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = engine::Ref<SoundManager>(this);
    engine::DontDestroyOnLoad(gameObject());
    // A bank assigned beforehand is kept; loading is only the fallback.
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
    // Start and target are both 1, so at rest the interpolation gives 1 whatever the elapsed time.
    const size_t n = sources.size();
    Fill(oldVolume, n, 1.0f);
    Fill(newVolume, n, 1.0f);
    Fill(transitionStart, n, 0.0f);
    Fill(transitionTime, n, kRestingTransitionTime);
    const size_t m = musicSources.size();
    Fill(oldMusicVolume, m, 1.0f);
    Fill(newMusicVolume, m, 1.0f);
    Fill(transitionMusicStart, m, 0.0f);
    Fill(transitionMusicTime, m, kRestingTransitionTime);
}

// The test matters for a discarded duplicate, whose destruction must not clear the surviving
// instance.
void SoundManager::OnDestroy() {
    if (instance.TryGet() == this) instance = {};
}

// With no settings bound, sound counts as on. PlayClip skips this check, so a direct call plays
// even when the player has turned sound off.
int32_t SoundManager::PlaySfx(const std::string& c, bool loop, float volume) {
    const ISoundSettings* settings = FindBound<ISoundSettings>();
    if (settings && !settings->SoundOn()) return -1;
    return PlayClip(c, loop, volume);
}

int32_t SoundManager::PlayMusic(const std::string& c, bool loop, float volume) {
    const ISoundSettings* settings = FindBound<ISoundSettings>();
    if (settings && !settings->MusicOn()) return -1;
    return PlayMusicClip(c, loop, volume);
}

int32_t SoundManager::PlayClip(const std::string& c, bool loop, float volume) {
    return PlayOn(sources, ClipFor(c), loop, volume, kAllChannels);
}

// Bit i of the mask admits channel i: a mask of 5 (binary 101) allows channels 0 and 2 only.
int32_t SoundManager::PlayClip(const std::string& c, uint32_t mask, bool loop) {
    return PlayOn(sources, ClipFor(c), loop, 1.0f, mask);
}

int32_t SoundManager::PlayMusicClip(const std::string& c, bool loop, float volume) {
    return PlayOn(musicSources, ClipFor(c), loop, volume, kAllChannels);
}

int32_t SoundManager::PlayOn(std::vector<engine::Ref<engine::AudioSource>>& pool,
                             engine::Ref<engine::AudioClip> clip, bool loop, float volume, uint32_t mask) {
    if (!clip) return -1;
    for (size_t i = 0; i < pool.size(); ++i) {
        // The index test comes first because shifting a 32-bit value by 32 or more is undefined.
        if (i < 32 && !(mask & (uint32_t{1} << i))) continue;
        // The mask has no bits for these channels, so they are open only to calls without a
        // restriction.
        if (i >= 32 && mask != kAllChannels) continue;
        if (!pool[i] || pool[i]->isPlaying()) continue;
        engine::AudioSource& source = *pool[i];
        source.SetClip(clip);
        source.SetLoop(loop);
        source.Play();
        source.SetVolume(volume);
        return static_cast<int32_t>(i);
    }
    // Every permitted channel is busy or gone; a playing sound is never cut off to make room.
    return -1;
}

// Also clears the clip from channels that hold it without playing, so later calls by name no
// longer match them. StopMusic clears only channels that are sounding.
void SoundManager::StopClip(const std::string& c) {
    for (auto& source : sources)
        if (Holds(source, c)) {
            source->Stop();
            source->SetClip({});
        }
}

void SoundManager::StopMusic(const std::string& c) {
    for (auto& source : musicSources)
        if (Holds(source, c) && source->isPlaying()) {
            source->Stop();
            source->SetClip({});
        }
}

// The clip stays assigned, so the channel can still be found by name.
void SoundManager::PauseClip(const std::string& c) {
    for (auto& source : sources)
        if (Holds(source, c) && source->isPlaying()) source->Pause();
}

void SoundManager::StopChannel(int32_t i) {
    // Play calls return -1 when nothing started, and passing that on here is quietly ignored
    // instead of logged.
    if (i < 0) return;
    if (!CheckEffectChannel(i, "StopChannel")) return;
    if (auto& source = sources[static_cast<size_t>(i)]) source->Stop();
}

void SoundManager::StopAll() {
    for (auto& source : sources)
        if (source) source->Stop();
}

bool SoundManager::IsClipSounding(const std::string& clip) const {
    return std::any_of(sources.begin(), sources.end(),
                       [&](const auto& source) { return Holds(source, clip) && source->isPlaying(); });
}

bool SoundManager::IsMusicSounding(const std::string& c) const {
    return std::any_of(musicSources.begin(), musicSources.end(),
                       [&](const auto& source) { return Holds(source, c) && source->isPlaying(); });
}

void SoundManager::SetVolume(int32_t i, float newVol) {
    if (CheckEffectChannel(i, "SetVolume")) SetAtOnce(i, newVol);
}

// Applies to every channel holding the clip, including those that have stopped but kept it.
void SoundManager::SetVolume(const std::string& c, float newVol) {
    for (size_t i = 0; i < sources.size(); ++i)
        if (Holds(sources[i], c)) SetAtOnce(static_cast<int32_t>(i), newVol);
}

void SoundManager::SetVolume(int32_t i, float newVol, float time) {
    if (CheckEffectChannel(i, "SetVolume")) FadeTo(i, newVol, time);
}

void SoundManager::SetVolume(const std::string& c, float newVol, float time) {
    for (size_t i = 0; i < sources.size(); ++i)
        if (Holds(sources[i], c)) FadeTo(static_cast<int32_t>(i), newVol, time);
}

void SoundManager::SetVolumeAll(float newVol) {
    for (size_t i = 0; i < sources.size(); ++i) SetAtOnce(static_cast<int32_t>(i), newVol);
}

void SoundManager::SetMusicVolume(int32_t i, float newVol) {
    if (CheckMusicChannel(i, "SetMusicVolume")) SetMusicAtOnce(i, newVol);
}

void SoundManager::SetMusicVolume(const std::string& c, float newVol) {
    for (size_t i = 0; i < musicSources.size(); ++i)
        if (Holds(musicSources[i], c)) SetMusicAtOnce(static_cast<int32_t>(i), newVol);
}

void SoundManager::SetMusicVolumeAll(float newVol) {
    for (size_t i = 0; i < musicSources.size(); ++i) SetMusicAtOnce(static_cast<int32_t>(i), newVol);
}

// Sets each volume by linear interpolation. For a fade from 0.2 to 1.0 lasting 2 seconds and begun
// at time 10, time 10.5 gives f = 0.25 and a volume of 0.4.
void SoundManager::DoUpdate() {
    const float now = engine::Time::time();
    auto advance = [now](std::vector<engine::Ref<engine::AudioSource>>& pool, const std::vector<float>& from,
                         const std::vector<float>& to, const std::vector<float>& start,
                         const std::vector<float>& duration) {
        for (size_t i = 0; i < pool.size(); ++i) {
            if (!pool[i]) continue;
            // Clamping holds the volume at the target once the duration has passed, so a finished
            // fade needs no clean-up. The duration is a divisor and must not be zero.
            const float f = std::clamp((now - start[i]) / duration[i], 0.0f, 1.0f);
            pool[i]->SetVolume(from[i] + (to[i] - from[i]) * f);
        }
    };
    advance(sources, oldVolume, newVolume, transitionStart, transitionTime);
    advance(musicSources, oldMusicVolume, newMusicVolume, transitionMusicStart, transitionMusicTime);
}

// The operation name goes only into the warning, to show which call had the bad index.
bool SoundManager::CheckEffectChannel(int32_t i, const char* operation) const {
    if (i >= 0 && static_cast<size_t>(i) < sources.size()) return true;
    engine::Log::Warning(std::string("SoundManager.") + operation + ": no effect channel " + std::to_string(i));
    return false;
}

bool SoundManager::CheckMusicChannel(int32_t i, const char* operation) const {
    if (i >= 0 && static_cast<size_t>(i) < musicSources.size()) return true;
    engine::Log::Warning(std::string("SoundManager.") + operation + ": no music channel " + std::to_string(i));
    return false;
}

// Expects an index already checked by the caller. Both ends of the transition are set because
// DoUpdate would otherwise carry on with a running fade and overwrite the new volume.
void SoundManager::SetAtOnce(int32_t i, float newVol) {
    const auto at = static_cast<size_t>(i);
    oldVolume[at] = newVolume[at] = newVol;
    if (sources[at]) sources[at]->SetVolume(newVol);
}

void SoundManager::SetMusicAtOnce(int32_t i, float newVol) {
    const auto at = static_cast<size_t>(i);
    oldMusicVolume[at] = newMusicVolume[at] = newVol;
    if (musicSources[at]) musicSources[at]->SetVolume(newVol);
}

void SoundManager::FadeTo(int32_t i, float newVol, float time) {
    // A fade of no length would divide by zero; it is a change at once.
    if (!(time > 0.0f)) {
        SetAtOnce(i, newVol);
        return;
    }
    const auto at = static_cast<size_t>(i);
    // Starts from the volume heard now, so a fade that interrupts another continues without a
    // jump.
    oldVolume[at] = sources[at] ? sources[at]->volume() : newVol;
    newVolume[at] = newVol;
    transitionStart[at] = engine::Time::time();
    transitionTime[at] = time;
}

// Clips are cached by name, so a description is synthesized once and found again by the linear
// search. The list keeps ownership and callers get a reference. An empty description gives no
// clip, which PlayOn answers with -1.
engine::Ref<engine::AudioClip> SoundManager::ClipFor(const std::string& description) {
    if (description.empty()) return {};
    for (const auto& clip : clips)
        if (clip->name() == description) return engine::Ref<engine::AudioClip>(clip.get());
    try {
        // If synthesis throws, nothing is added to the list, so the next request for that
        // description tries again and logs again.
        clips.push_back(engine::AudioClip::Synthesize(description, description));
    } catch (const std::invalid_argument& error) {
        // A bad bank entry silences that one sound, not the caller.
        engine::Log::Error(std::string("SoundManager: ") + error.what());
        return {};
    }
    return engine::Ref<engine::AudioClip>(clips.back().get());
}

}  // namespace game
