/*
 * Keeps the game state, the three settings and the reported tutorial step in one surviving
 * manager, and answers for them through interfaces bound when it wakes. Waking reads the stored
 * values into the fields, then writes the settings back and applies them to the sound manager.
 * Later changes go field first, then store. The static calls and the bound answers look the live
 * manager up each time, so they also work before one exists.
 */
#include "flow/game_manager.h"

#include "core/bound.h"
#include "core/events_manager.h"
#include "core/haptics_helper.h"
#include "engine/core/game_object.h"
#include "engine/device/device.h"
#include "engine/storage/player_prefs.h"
#include "floor/level/game_state.h"
#include "services/game_settings.h"
#include "services/persistent_data_object.h"
#include "services/sound_manager.h"

namespace game {

namespace {

constexpr int32_t kTargetFrameRate = 60;

// The floor's and the services' view of the manager: the live one's state
// and settings; without one the state is Menu and every setting is on.
class GameManagerAnswer : public IGameState, public IVibrationSetting, public ISoundSettings, public IReportedFtueStep {
public:
    Structs::GameState CurrentState() const override { return GameManager::CurrentState(); }
    bool VibrationEnabled() const override {
        auto manager = GameManager::instance;
        return !manager || manager->isVibrationOn;
    }
    bool SoundOn() const override {
        auto manager = GameManager::instance;
        return !manager || manager->isSoundOn;
    }
    bool MusicOn() const override {
        auto manager = GameManager::instance;
        return !manager || manager->isMusicOn;
    }
    // ReportedFtueStep gives 0 both without a manager and when no step is stored; this tells the
    // two apart.
    bool present() const override { return static_cast<bool>(GameManager::instance); }
    int32_t ReportedFtueStep() const override {
        auto manager = GameManager::instance;
        return manager ? manager->ftueStep : 0;
    }
    void StoreReportedFtueStep(int32_t step) override {
        auto manager = GameManager::instance;
        // With no manager the step is dropped: neither a field nor the store takes it.
        if (!manager) return;
        manager->ftueStep = step;
        manager->UpdateGameStepInfo();
    }
};

}  // namespace

void GameManager::Awake() {
    // The first manager's object carries the other survivors; a second one
    // (a splash scene opened again) goes whole, so nothing on it doubles them.
    if (instance && instance.TryGet() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = engine::Ref<GameManager>(this);
    BindUnlessBound<GameManagerAnswer, IGameState, IVibrationSetting, ISoundSettings, IReportedFtueStep>();
    if (auto store = PersistentDataObject::instance) store->InitParameters();
    ftueStep = engine::PlayerPrefs::GetInt(kFtueStepKey, 0);
    isSoundOn = ReadSetting(kSoundKey);
    isMusicOn = ReadSetting(kMusicKey);
    isVibrationOn = ReadSetting(kVibrationKey);
    engine::Device::SetTargetFrameRate(kTargetFrameRate);
    engine::Device::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    // Must follow the three reads, because it writes all three fields back: run earlier, a setting
    // stored as 0.0 would be replaced by the field's default, on.
    ChangeSound();
}

void GameManager::SetGameState(Structs::GameState value) {
    // Stored before the announcement, so a listener that asks CurrentState() already gets the new
    // value. Setting the same state again is announced again.
    _gameState = value;
    EventsManager::CastChangeGameState(value);
}

Structs::GameState GameManager::CurrentState() {
    auto manager = instance;
    return manager ? manager->gameState() : Structs::GameState::Menu;
}

void GameManager::ChangeSound() {
    // The settings are stored before the sound manager is looked up, so they are kept even when
    // there is none to apply them to.
    StoreSetting(kSoundKey, isSoundOn);
    StoreSetting(kMusicKey, isMusicOn);
    StoreSetting(kVibrationKey, isVibrationOn);
    auto sound = SoundManager::instance;
    if (!sound) return;
    // Switching music off only takes its volume to 0; the track is not stopped here.
    if (sound->soundBank) sound->SetMusicVolume(sound->soundBank->gameMusic, isMusicOn ? 1.0f : 0.0f);
    sound->SetVolumeAll(isSoundOn ? 1.0f : 0.0f);
}

void GameManager::ToggleMusic() {
    isMusicOn = !isMusicOn;
    ChangeSound();
    StoreSetting(kMusicKey, isMusicOn);
    // Music switched on mid-game plays now rather than at the next level start.
    if (isMusicOn) {
        auto sound = SoundManager::instance;
        // A track that still counts as sounding is left to run on, since PlayGameMusic would
        // restart it.
        if (sound && sound->soundBank && !sound->IsMusicSounding(sound->soundBank->gameMusic)) PlayGameMusic();
    }
}

void GameManager::ToggleSounds() {
    isSoundOn = !isSoundOn;
    StoreSetting(kSoundKey, isSoundOn);
}

void GameManager::ToggleVibration() {
    isVibrationOn = !isVibrationOn;
    StoreSetting(kVibrationKey, isVibrationOn);
}

void GameManager::UpdateGameStepInfo() { engine::PlayerPrefs::SetInt(kFtueStepKey, ftueStep); }

void GameManager::PlayGameMusic() {
    auto sound = SoundManager::instance;
    if (!sound || !sound->soundBank) return;
    sound->StopMusic(sound->soundBank->gameMusic);
    sound->PlayMusic(sound->soundBank->gameMusic, true, 1.0f);
}

bool GameManager::ReadSetting(std::string_view key) {
    // Absent reads as on; a present key is on only when it holds exactly 1.
    return !engine::PlayerPrefs::HasKey(key) || engine::PlayerPrefs::GetFloat(key, 0.0f) == 1.0f;
}

// Both written values are exact as floats, so the equality test in ReadSetting holds for what is
// stored here.
void GameManager::StoreSetting(std::string_view key, bool on) { engine::PlayerPrefs::SetFloat(key, on ? 1.0f : 0.0f); }

}  // namespace game
