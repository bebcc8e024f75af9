#pragma once
// The game's sound clips, one per slot, handed to SoundManager by the code
// that plays them. Each slot holds the clip's description for the audio
// layer: a short synthesis text such as "sine 880 0.05 decay 0.02"
// (engine::AudioClip::Synthesize) for the clips that have no recording.
// SoundManager compares clips by this text when it stops or finds one.

#include <string>

#include "engine/assets/asset.h"
#include "engine/json/json.h"

namespace game {

class SoundBank : public engine::Asset {
public:
    std::string gameMusic;
    std::string tapButton;
    std::string cancelButton;
    std::string showMessage;
    std::string openElevator;
    std::string buyShop;
    std::string takeResource;
    std::string releaseResource;
    std::string zefAppear;
    std::string zefRoulette;
    std::string goodZef;
    std::string badZef;
    std::string upgradeStation;
    std::string chefBuff;
    std::string changeTabShop;
    std::string unlockSound;
};

FROSTWORKS_RECORD(SoundBank, gameMusic, tapButton, cancelButton, showMessage, openElevator, buyShop, takeResource,
                  releaseResource, zefAppear, zefRoulette, goodZef, badZef, upgradeStation, chefBuff, changeTabShop,
                  unlockSound)

}  // namespace game
