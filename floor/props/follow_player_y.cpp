/*
 * Copies the main player's world height to this object on each update while enabled, keeping the
 * object's own x and z.
 */
#include "floor/props/follow_player_y.h"

#include "core/events_manager.h"
#include "floor/level/game_state.h"
#include "floor/level/level_director.h"
#include "floor/player/player_manager.h"

namespace game {

void FollowPlayerY::OnEnable() { EventsManager::OnUpdate += EventsManager::ActionEvent(this, &FollowPlayerY::DoUpdate); }

void FollowPlayerY::OnDisable() {
    EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &FollowPlayerY::DoUpdate);
}

void FollowPlayerY::DoUpdate() {
    // In the menu, or without a main player, the object stays at its last height.
    if (CurrentGameState() == Structs::GameState::Menu) return;
    PlayerManager* player = MainPlayer();
    if (!player) return;
    engine::Vector3 position = transform().position();
    position.y = player->transform().position().y;
    transform().SetPosition(position);
}

}  // namespace game
