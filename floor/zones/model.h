#pragma once
// A toggleable visual of the floor (an unlocked slot's model, tables, a
// waypoint group): shown and hidden like every Activable, nothing more.

#include "floor/zones/activable.h"

namespace game {

class Model : public Activable {};

}  // namespace game
