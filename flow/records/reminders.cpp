/*
 * Looks up the bound reminder service on each call.
 */
#include "flow/records/reminders.h"

#include "core/bound.h"

namespace game {

IReminders* Reminders() { return FindBound<IReminders>(); }

}  // namespace game
