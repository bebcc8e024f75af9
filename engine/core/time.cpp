/*
 * Answers clock queries from the current engine's state, or from a constant default state when
 * there is no engine. Without one, times read 0, the time scale 1 and the fixed step 0.02. Setting
 * the scale has no such fallback and goes through Engine::Current.
 */
#include "engine/core/time.h"

#include <stdexcept>

#include "engine/core/engine.h"

namespace engine {

namespace {
const TimeState kIdle{};
const TimeState& State() {
    Engine* e = Engine::TryCurrent();
    return e ? e->time() : kIdle;
}
}  // namespace

float Time::deltaTime() {
    const TimeState& s = State();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::smoothDeltaTime() { return State().smoothDeltaTime; }
// Switches clocks together with deltaTime, so code in a fixed step sees a matching time and step.
float Time::time() {
    const TimeState& s = State();
    return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}
double Time::timeAsDouble() {
    const TimeState& s = State();
    return s.inFixedStep ? s.fixedTime : s.time;
}
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtime); }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
int32_t Time::frameCount() { return State().frameCount; }
bool Time::inFixedTimeStep() { return State().inFixedStep; }
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float value) {
    // Zero is accepted.
    if (value < 0.0f) throw std::invalid_argument("Time scale can't be negative.");
    Engine::Current().time().timeScale = value;
}
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }

}  // namespace engine
