#pragma once
// Bringing in the assistant that a shop upgrade hires, through the elevator
// of the level that woke last; the level manager answers it.

#include <string>

#include "engine/core/transform.h"

namespace game {

class IAssistantHiring {
public:
    virtual ~IAssistantHiring() = default;
    // Activates the level's assistant of the upgrade id, if it has one.
    virtual void SetupAssistant(const std::string& id) = 0;
    // Its transform; nullptr when the level has none for the id.
    virtual engine::Transform* GetAssistant(const std::string& id) = 0;
};

}  // namespace game
