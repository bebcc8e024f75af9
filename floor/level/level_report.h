#pragma once
// A plain-text account of where a level stands: its progression, the area
// price tags, each production area's level, slots and stacks, the museum,
// the warehouse and the hired assistants (route, load, place and the items
// they delivered). The headless runner prints it, and tests read it back.

#include <string>

namespace game {

class LevelManager;
class PlayerManager;

// `player` may be null; with one, its carried stack is listed too.
std::string DescribeLevel(const LevelManager& level, const PlayerManager* player);

}  // namespace game
