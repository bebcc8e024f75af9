#pragma once
// The game's global state that outlives the scenes: the game state (Menu
// until the HUD's set-up, then Game), the highest reported tutorial step and
// the three settings, which the sound manager, the vibration cues and the
// analytics reporter read through the interfaces the manager answers.

#include <cstdint>
#include <string_view>

#include "core/structs.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class GameManager : public engine::Behaviour {
public:
    static inline engine::Ref<GameManager> instance;

    // The store's keys of the settings (1.0 on, 0.0 off) and of the step.
    static constexpr std::string_view kSoundKey = "SOUND_ACTIVE";
    static constexpr std::string_view kMusicKey = "MUSIC_ACTIVE";
    static constexpr std::string_view kVibrationKey = "VIBRATION_ACTIVE";
    static constexpr std::string_view kFtueStepKey = "FTUE_STEP";

    // Set by the splash routine: the splash starts the game scene.
    bool loadFromInit = false;
    // The highest tutorial landmark already reported.
    int32_t ftueStep = 0;
    bool isSoundOn = true;
    bool isMusicOn = true;
    bool isVibrationOn = true;

    // A second manager destroys its whole object; the first readies the
    // analytics store, reads the settings and the step, and applies the
    // settings.
    void Awake() override;

    Structs::GameState gameState() const { return _gameState; }
    // Stores the state and announces the change on the hub.
    void SetGameState(Structs::GameState value);

    // The state of the live manager; Menu when there is none.
    static Structs::GameState CurrentState();

    // Stores the three settings and sets the game music's and the effects'
    // volumes by them.
    void ChangeSound();
    // Music switched on starts the game music when it is not playing.
    void ToggleMusic();
    void ToggleSounds();
    void ToggleVibration();
    // Stores ftueStep.
    void UpdateGameStepInfo();

    // The game music from its start, when music is on.
    static void PlayGameMusic();

private:
    static bool ReadSetting(std::string_view key);
    static void StoreSetting(std::string_view key, bool on);

    Structs::GameState _gameState = Structs::GameState::Menu;
};

}  // namespace game
