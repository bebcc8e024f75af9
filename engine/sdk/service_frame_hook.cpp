#include "engine/sdk/service_frame_hook.h"

#include <stdexcept>
#include <utility>

namespace engine {

ServiceFrameHook::ServiceFrameHook(FramePhase phase, std::function<void()> fn)
    : callback(std::make_shared<std::function<void()>>(std::move(fn))) {
    if (!*callback) throw std::invalid_argument("ServiceFrameHook needs a callback.");
    std::weak_ptr<std::function<void()>> weak = callback;
    Engine::Current().Hook(phase, [weak] {
        if (auto live = weak.lock()) (*live)();
    });
}

}  // namespace engine
