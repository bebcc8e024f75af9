#pragma once
// A per-frame callback owned by a vendor service. The engine keeps its hooks
// for its whole life, but a service (an ad network, the notification
// schedule) can go earlier, so the engine's hook only holds a weak handle and
// does nothing once the service's hook object is gone.

#include <functional>
#include <memory>

#include "engine/core/engine.h"

namespace engine {

class ServiceFrameHook {
public:
    // Hooks `callback` into `phase` of the current engine; main thread only.
    ServiceFrameHook(FramePhase phase, std::function<void()> callback);
    ServiceFrameHook(const ServiceFrameHook&) = delete;
    ServiceFrameHook& operator=(const ServiceFrameHook&) = delete;

private:
    std::shared_ptr<std::function<void()>> callback;
};

}  // namespace engine
