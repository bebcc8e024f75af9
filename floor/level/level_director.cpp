/*
 * Each call looks the director up afresh and treats one that is not present as none at all.
 */
#include "floor/level/level_director.h"

#include "core/bound.h"

namespace game {

ILevelDirector* LevelDirector() {
    ILevelDirector* director = FindBound<ILevelDirector>();
    return director && director->present() ? director : nullptr;
}

PlayerManager* MainPlayer() {
    ILevelDirector* director = LevelDirector();
    return director ? director->mainPlayer() : nullptr;
}

}  // namespace game
