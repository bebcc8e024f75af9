#include "flow/player_director.h"

#include "engine/core/game_object.h"

namespace game {

void PlayerDirector::Awake() {
    if (instance && instance.TryGet() != this) return;
    instance = engine::Ref<PlayerDirector>(this);
}

void PlayerDirector::SavePlayer(bool immediate) {
    // The document writer comes with the save cycle; until then a write asked
    // for is counted and leaves the document marked, so nothing is lost.
    if (immediate) ++immediateSaves;
    markForSaving = true;
}

WareHouseData& PlayerDirector::currentWarehouse() {
    if (wareHouses.empty()) wareHouses.resize(1);
    return wareHouses.front();
}

CharacterData& PlayerDirector::currentCharacter() {
    if (characters.empty()) characters.resize(1);
    return characters.front();
}

UnlockAreasData& PlayerDirector::currentUnlockAreas() {
    if (unlockAreas.empty()) unlockAreas.resize(1);
    return unlockAreas.front();
}

StationsData& PlayerDirector::currentStations() {
    if (stations.empty()) stations.resize(1);
    return stations.front();
}

MuseumData& PlayerDirector::currentMuseums() {
    if (museums.empty()) museums.resize(1);
    return museums.front();
}

}  // namespace game
