#pragma once
// The tutorial hand of the HUD's swipe hint: it lifts, touches and swipes
// between two points, straight (linear) or in loops around their midpoint
// (infinite), over and over when cyclic, else once and then hides its object.

#include "engine/async/routine.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math.h"

namespace engine {
class Image;
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class FingerSwipeAnim : public engine::Behaviour {
public:
    enum class MovementType { linear = 0, infinite = 1 };

    MovementType movementType = MovementType::linear;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Sprite> fingerUp;
    engine::Ref<engine::Sprite> fingerTouching;
    float swipeDuration = 0.8f;
    float waitDuration = 0.3f;
    engine::Ref<engine::Transform> handPositionA;
    engine::Ref<engine::Transform> handPositionB;
    bool cyclic = false;
    // The routine that drives the hand now.
    engine::RoutineHandle animRoutine;

    void OnEnable() override;

    // Starts the hand over; a hand already moving is stopped first, so only
    // one routine ever drives it.
    void PlayAnim();
    // Stops the hand and hides its object.
    void KillAnim();

private:
    engine::Routine LinearRoutine();
    engine::Routine ArcRoutine();
    engine::Routine MoveTo(engine::Vector3 point);
    engine::Routine LoopTowards(engine::Vector3 point);
};

}  // namespace game
