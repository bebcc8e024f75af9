#pragma once
// The chef's cooking: while a dish speeds a station up, its countdown
// widget shows the time left every frame; the end of cooking hides it.

#include "engine/core/component.h"

namespace game {

class ChefManager : public engine::Behaviour {};

}  // namespace game
