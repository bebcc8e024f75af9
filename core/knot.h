#pragma once
// A knot between two rope segments in the scene data: the renderers of the
// two lines it joins. Nothing reads them at run time.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Renderer;
}

namespace game {

class Knot : public engine::Behaviour {
public:
    // The engine has no line renderer of its own; a line is drawn by a renderer.
    engine::Ref<engine::Renderer> lRendP1;
    engine::Ref<engine::Renderer> lRendP2;
};

}  // namespace game
