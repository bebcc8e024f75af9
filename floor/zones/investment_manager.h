#pragma once
// The investment desk's manager on the floor; the desk's zone keeps a
// reference to it and nothing in the game reads it.

#include "engine/core/component.h"

namespace game {

class InvestmentManager : public engine::Behaviour {};

}  // namespace game
