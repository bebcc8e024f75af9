#pragma once
// One delivery van of the expeditions, one per coin type: it drives out of
// the garage when an expedition leaves and back in when it returns.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/math.h"

namespace game {

class DeliveryVan : public engine::Behaviour {
public:
    // The coin type whose expeditions it drives.
    int32_t index = 0;
    // The parked pose; the van must stand in the garage in the scene.
    engine::Vector3 initialPos{0.0f, 0.0f, 0.0f};
    float distance = 18.0f;
    bool isOut = false;

    void Awake() override;
    // After `delay`, forward by `distance` from the parked pose over 2 s;
    // `OnComplete` when it is out.
    void GoAway(float delay, std::function<void()> OnComplete);
    // Only for a van that is out: after `delay`, back to the parked pose over
    // 1 s and `OnComplete` then. A van that is in does nothing and never
    // calls back.
    void ComeBack(float delay, std::function<void()> OnComplete);
    // The id of its away tween: the object's name + "_Van" + index.
    std::string AwayTweenId() const;
};

}  // namespace game
