/*
 * Switches the two objects in opposite directions; the queries read each object's own active flag
 * and answer false without one.
 */
#include "floor/zones/zone.h"

namespace game {

void Zone::Unlock(bool isUnlocked) {
    if (unlockedObject) unlockedObject->SetActive(isUnlocked);
    if (lockedObject) lockedObject->SetActive(!isUnlocked);
}

bool Zone::IsUnlocked() const { return unlockedObject && unlockedObject->activeSelf(); }

bool Zone::IsLocked() const { return lockedObject && lockedObject->activeSelf(); }

}  // namespace game
