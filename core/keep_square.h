#pragma once
// Keeps a UI rectangle as high as it is wide, each frame, whatever width
// its anchors give it.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class RectTransform;
}

namespace game {

class KeepSquare : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rectTransform;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate();
};

}  // namespace game
