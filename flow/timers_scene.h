#pragma once
// The game scene's timers: the play-time counter with the chef's and the
// expedition's countdowns, the chef's and the expedition's managers with
// the garage and its vans beside the expedition desk, and the offline
// income's manager.

namespace game {

class GameDirector;
class LevelManager;

void BuildTimers(GameDirector& director, LevelManager& level);

}  // namespace game
