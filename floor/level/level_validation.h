#pragma once
// The level loader's check that a level's scene, its configuration and its
// saved records agree in their counts before the set-up indexes one by the
// other. A disagreement is authored data gone wrong, so the loader stops
// with a message naming the level, the list and the index.

#include <stdexcept>
#include <string>

namespace game {

class LevelManager;
struct MuseumData;
struct StationsData;
struct UnlockAreasData;

class LevelDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws LevelDataError at the first disagreement.
void ValidateLevel(const LevelManager& level, const UnlockAreasData& unlockAreas, const StationsData& stations,
                   const MuseumData& museums);

}  // namespace game
