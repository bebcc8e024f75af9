/*
 * Simulates particle effects one step per frame. An enabled system enters a list kept by the
 * engine, whose hook after Update calls Advance on the entries; Advance ages and moves the live
 * particles, emits new ones and ends effects that have run out. Play, Stop and Pause switch the
 * state, which the next Advance acts on. The emitting flag is separate from it because a one-shot
 * effect stays Playing after its emission ends, until its last particle is gone.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

// The enabled particle systems of the engine, advanced after Update.
class ParticleSystems : public FrameSystem {
public:
    ParticleSystems() {
        Engine::Current().Hook(FramePhase::AfterUpdate, [this] { Tick(); });
    }
    void Add(ParticleSystem* system) {
        if (std::find(systems.begin(), systems.end(), system) == systems.end()) systems.push_back(system);
    }
    // Empties the slot instead of erasing it: a system can be disabled from within Tick's loop,
    // and erasing would shift the entries behind it so that one is skipped. An unknown pointer
    // changes nothing, so the destructor may call this again after OnDisable.
    void Remove(ParticleSystem* system) {
        std::replace(systems.begin(), systems.end(), system, static_cast<ParticleSystem*>(nullptr));
    }

private:
    void Tick() {
        float dt = Time::deltaTime();
        // Goes by index and reads the size each round, because an Add during the loop may
        // reallocate the vector.
        for (size_t i = 0; i < systems.size(); ++i)
            if (ParticleSystem* s = systems[i]) Engine::Guarded("ParticleSystem", [&] { s->Advance(dt); });
        systems.erase(std::remove(systems.begin(), systems.end(), nullptr), systems.end());
    }

    std::vector<ParticleSystem*> systems;
};

}  // namespace

// There may be no engine any more at this point. If there is one, the slot must be emptied, or
// Tick would call a dead object.
ParticleSystem::~ParticleSystem() {
    if (Engine* engine = Engine::TryCurrent())
        if (auto* registry = engine->FindSystem<ParticleSystems>()) registry->Remove(this);
}

void ParticleSystem::OnEnable() {
    Engine::Current().System<ParticleSystems>().Add(this);
    if (main.playOnAwake) {
        // A re-enabled effect starts over, as it did the first time.
        live.clear();
        // PlaySelf returns early while Playing and keeps the clock after Paused; only Stopped
        // makes it start from zero.
        state = State::Stopped;
        PlaySelf();
    }
}

void ParticleSystem::OnDisable() {
    if (auto* registry = Engine::Current().FindSystem<ParticleSystems>()) registry->Remove(this);
    // A hidden effect leaves nothing behind to reappear half-finished later.
    live.clear();
    state = State::Stopped;
    emitting = false;
}

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    // GetComponentsInChildren includes this object's own systems.
    for (ParticleSystem* s : gameObject().GetComponentsInChildren<ParticleSystem>(false)) fn(*s);
}

void ParticleSystem::PlaySelf() {
    if (state == State::Playing) return;
    if (state == State::Stopped) {
        playTime = 0.0f;
        emissionDebt = 0.0f;
    }
    state = State::Playing;
    emitting = true;
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) {
        s.state = State::Stopped;
        s.emitting = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s.live.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.state = State::Paused; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.live.clear(); });
}

void ParticleSystem::Emit(int32_t count) {
    for (int32_t i = 0; i < count; ++i) EmitOne();
}

// Above the limit a particle is dropped, not queued: with 998 alive and a maximum of 1000, Emit(5)
// adds two. The position is taken once, so live particles don't follow the object.
void ParticleSystem::EmitOne() {
    if (static_cast<int32_t>(live.size()) >= main.maxParticles) return;
    Particle p;
    p.position = transform().position();
    // Headless there is no emitter shape: particles leave along the system's forward.
    p.velocity = transform().forward() * main.startSpeed;
    p.lifetime = main.startLifetime;
    p.color = main.startColor;
    p.size = main.startSize;
    live.push_back(p);
}

void ParticleSystem::Advance(float deltaSeconds) {
    if (state == State::Paused) return;
    float dt = deltaSeconds * main.simulationSpeed;
    if (dt <= 0.0f) return;

    // Ageing comes before emission, so a particle emitted by this step keeps age 0 until the next
    // one.
    for (Particle& p : live) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    live.erase(std::remove_if(live.begin(), live.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
               live.end());

    if (state == State::Playing && emitting) {
        float step = dt;
        if (!main.loop && playTime + step >= main.duration) {
            // Cuts the last step to what is left: at 4.9 of 5 seconds with a dt of 0.25 it becomes
            // 0.1, so a long frame doesn't emit too much.
            step = std::max(0.0f, main.duration - playTime);
            emitting = false;
        }
        playTime += step;
        // A loop carries the excess into its next cycle. A duration of 0 is left out because fmod
        // would return NaN.
        if (main.loop && main.duration > 0.0f) playTime = std::fmod(playTime, main.duration);
        if (emission.enabled && emission.rateOverTime > 0.0f) {
            // At 10 particles per second and a step of 0.25 the debt grows by 2.5: two are emitted
            // and 0.5 stays, so the next such step emits three.
            emissionDebt += emission.rateOverTime * step;
            auto whole = static_cast<int32_t>(std::floor(emissionDebt));
            emissionDebt -= static_cast<float>(whole);
            Emit(whole);
        }
    }

    // A finished one-shot effect (or a stopped one) ends once its last particle is gone.
    bool finished = (state == State::Playing && !emitting) || state == State::Stopped;
    if (finished && live.empty() && (state != State::Stopped || main.stopAction != ParticleSystemStopAction::None)) {
        bool wasPlaying = state == State::Playing;
        state = State::Stopped;
        if (wasPlaying || main.stopAction != ParticleSystemStopAction::None) {
            if (main.stopAction == ParticleSystemStopAction::Disable) gameObject().SetActive(false);
            if (main.stopAction == ParticleSystemStopAction::Destroy) Destroy(gameObject());
        }
    }
}

}  // namespace engine
