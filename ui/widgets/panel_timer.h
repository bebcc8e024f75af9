#pragma once
// The radial timer that pops up over a station during a timed interaction.
// It fills over its total time and, when full, runs the interaction's
// completion and shrinks away: this timer decides when the interaction ends.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math.h"
#include "engine/ui/image.h"

namespace game {

class PanelTimer : public engine::Behaviour {
public:
    static constexpr float kPopDuration = 0.5f;

    engine::Ref<engine::Image> fill;

    // Starts a fill of `maxTime` seconds that runs `onComplete` once when
    // full. A time of 0 or less is already full: it completes at once.
    void Setup(float maxTime, std::function<void()> onComplete);
    // Drops the completion and hides; no later frame can complete it.
    void Cancel();
    void Pause() { _paused = true; }
    void Resume() { _paused = false; }
    // Runs the completion (if any) and hides.
    void Complete();

    bool visible() const { return _visible; }
    bool paused() const { return _paused; }
    float currentTime() const { return _currentTime; }
    float totalTime() const { return _totalTime; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DoUpdate();
    void Show();
    void Hide();
    // Takes the completion before running it, so that it runs once even
    // when it sets the timer up again.
    void RunCompletion();

    float _totalTime = 0.0f;
    float _currentTime = 0.0f;
    std::function<void()> _onComplete;
    engine::Vector3 _originalScale{1.0f};
    bool _visible = false;
    bool _paused = false;
};

}  // namespace game
