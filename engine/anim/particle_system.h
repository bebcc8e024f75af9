#pragma once
// A particle effect (footsteps, unlock bursts, a working station's steam) as
// state: whether it plays, how many particles are alive, their ages and where
// they drift. Emission and ageing run once a frame after Update, in game
// time; the back end draws the particles it finds here.

#include <cstdint>
#include <vector>

#include "engine/color.h"
#include "engine/core/component.h"
#include "engine/math.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
// What happens once a stopped system has no particles left.
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2 };

struct Particle {
    Vector3 position{0.0f};  // world space
    Vector3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 0.0f;
    Color color = Color::White();
    float size = 1.0f;
};

class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        Color startColor = Color::White();
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        int32_t maxParticles = 1000;
        bool playOnAwake = true;
        float simulationSpeed = 1.0f;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second of system time
    };

    ~ParticleSystem() override;

    MainModule main;
    EmissionModule emission;

    // Starts (or resumes after Pause) this system and, with children, the
    // systems below it. Playing a system that already plays changes nothing.
    void Play(bool withChildren = true);
    // Ends emission; StopEmitting lets the live particles finish their lives.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Freezes emission and particles where they are.
    void Pause(bool withChildren = true);
    // Removes every live particle; the playing state stays as it is.
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not (up to maxParticles).
    void Emit(int32_t count);

    bool isPlaying() const { return state == State::Playing; }
    bool isPaused() const { return state == State::Paused; }
    bool isStopped() const { return state == State::Stopped; }
    bool isEmitting() const { return state == State::Playing && emitting; }
    int32_t particleCount() const { return static_cast<int32_t>(live.size()); }
    // Seconds into the current cycle of `duration`.
    float time() const { return playTime; }
    const std::vector<Particle>& particles() const { return live; }

    // Steps the system by `deltaSeconds` of game time; the engine calls it
    // once per frame after Update.
    void Advance(float deltaSeconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    template <class Fn>
    void ForSelfAndChildren(bool withChildren, Fn&& fn);
    void EmitOne();
    void PlaySelf();

    State state = State::Stopped;
    bool emitting = false;
    float playTime = 0.0f;
    float emissionDebt = 0.0f;  // fractions of a particle carried to the next frame
    std::vector<Particle> live;
};

}  // namespace engine
