#pragma once
// The game clock, read by everything that moves over time. The engine sets it
// at the start of each frame; inside a fixed step deltaTime is the fixed step.

#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static float fixedTime();
    static int32_t frameCount();
    static bool inFixedTimeStep();

    static float timeScale();
    static void SetTimeScale(float value);
    static float maximumDeltaTime();
};

// The state behind Time; one per engine.
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;
    float fixedAccumulator = 0.0f;
    int32_t frameCount = 0;
    bool inFixedStep = false;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
};

}  // namespace engine
