#pragma once
// The expeditions whose delivery vans bring resources back after a real-time
// duration; while one is under way its countdown widget shows the time left.

#include "engine/core/component.h"

namespace game {

class ExpeditionManager : public engine::Behaviour {};

}  // namespace game
