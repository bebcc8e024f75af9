#pragma once
// Components that can refuse a hit on the graphics below them: canvas groups
// that let touches through, masks that hide what lies outside them.

#include "engine/math.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
