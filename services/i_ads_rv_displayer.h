#pragma once
// The rewarded-ad service as the game's offers see it: show an ad for a
// placement and answer, when it closes, whether the reward was earned.
// Resolved from the project-wide container at the press of an offer.

#include <string>

#include "engine/async/task.h"

namespace game {

class IAdsDisplayer {
public:
    virtual ~IAdsDisplayer() = default;
    virtual engine::Task<bool> DisplayAd(std::string _placementName) = 0;
};

class IAdsRVDisplayer : public IAdsDisplayer {
public:
    virtual engine::Task<bool> DisplayAndWait(std::string _placementName) = 0;
};

}  // namespace game
