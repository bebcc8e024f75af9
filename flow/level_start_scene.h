#pragma once
// The game scene's part of the level start: the intro's director over the
// pieces the level's layout placed, the registry of the office crowd that
// each start clears, the tutorial pointer's targets, and the director as the
// answer to the floor's rate-us request.

namespace game {

class GameDirector;
class LevelManager;

void BuildLevelStart(GameDirector& director, LevelManager& level);

}  // namespace game
