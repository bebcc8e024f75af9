#pragma once
// Banners over the HUD: one of the start banners picked at random after a
// short delay, or the end banner, each popping in, staying a moment and
// going. Nothing in the game plays them yet.

#include <vector>

#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace game {

class GameMessages : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> startMessages;
    engine::Ref<engine::Image> endMessage;

    // Every banner hidden, then a start banner played.
    void Setup();
    engine::Task<> PlayRandom();
    engine::Task<> PlayEndMessage();
    // Shows the image with a punch, waits the tuning's banner time and hides it.
    engine::Task<> ShowMessage(engine::Ref<engine::Image> image);
};

}  // namespace game
