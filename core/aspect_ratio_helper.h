#pragma once
// Lets a canvas scale by its height (normal phone ratio) or by its width.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class CanvasScaler;
}

namespace game {

class AspectRatioHelper : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasScaler> cScaler;

    // Matches the height when `ratioType` is true, else the width.
    void isNormalRatio(bool ratioType);
};

}  // namespace game
