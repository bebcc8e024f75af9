#pragma once
// Where the mixer's decisions go to be heard. Headless there is none: the
// mixer alone keeps time. A desktop back end implements this to start and
// stop its own channels as sources do; every call comes on the main thread.

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioSource;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // The source's clip starts at `offsetSeconds` (its loop, volume, pitch
    // and mute are read from the source).
    virtual void OnPlay(const AudioSource& source, const AudioClip& clip, float offsetSeconds) = 0;
    // A one-shot is mixed over the source.
    virtual void OnPlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) = 0;
    // Everything the source plays stops: by Stop, at the clip's end, or as the source goes.
    virtual void OnStop(const AudioSource& source) = 0;
    virtual void OnPause(const AudioSource& source) = 0;
    virtual void OnUnPause(const AudioSource& source) = 0;
    // Volume, pitch, mute, loop or the position changed while playing.
    virtual void OnChange(const AudioSource& source) = 0;
};

}  // namespace engine
