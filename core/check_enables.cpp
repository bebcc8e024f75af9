/*
 * Puts the object's name in the line, telling which one woke.
 */
#include "core/check_enables.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

void CheckEnables::OnEnable() { engine::Log::Info("ACTIVADO: " + gameObject().name()); }

}  // namespace game
