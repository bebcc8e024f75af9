// The sound channels and the settings that gate them: pools that never
// interrupt, the per-channel checks, fades, and the game manager's three
// settings read from the store, applied, toggled and written back.

#include <gtest/gtest.h>

#include <string>

#include "core/haptics_helper.h"
#include "engine/core/game_object.h"
#include "engine/device/device.h"
#include "engine/storage/player_prefs.h"
#include "flow/game_manager.h"
#include "services/persistent_data_object.h"
#include "services/sound_manager.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

// The short clip is over within the 0.3 s that a test waits, while the long one is still playing
// then and holds its channel.
const std::string kShort = "sine 440 0.1";
const std::string kLong = "sine 660 5";

// Every test calls Wake() itself instead of leaving it to SetUp, because the game manager reads
// its settings when it is added: preferences meant to affect it have to be written first.
class Sound : public testing_support::EngineTest {
protected:
    // The services' order: the store and the sound before the game manager.
    void Wake() {
        auto& object = engine::GameObject::Create("Services");
        object.AddComponent<PersistentDataObject>();
        sound = &object.AddComponent<SoundManager>();
        manager = &object.AddComponent<GameManager>();
    }
    const std::string& Music() const { return sound->soundBank->gameMusic; }

    SoundManager* sound = nullptr;
    GameManager* manager = nullptr;
};

TEST_F(Sound, EffectsTakeTheLowestFreeChannelAndNeverInterruptOne) {
    Wake();
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(sound->PlaySfx(kLong, false, 1.0f), i);
    // All eight channels, 0 to 7, are busy, so a ninth play gets -1 and no channel.
    EXPECT_EQ(sound->PlaySfx(kShort, false, 1.0f), -1);
    for (const auto& source : sound->sources) EXPECT_EQ(source->clip()->name(), kLong);
    sound->StopChannel(3);
    // -1 is what a refused play returns, so passing that result on to a stop must do no harm.
    sound->StopChannel(-1);
    EXPECT_EQ(sound->PlaySfx(kShort, false, 1.0f), 3);
    // A finished clip frees its channel.
    Advance(0.3f);
    // Now 5 is free through the stop and 3 through its finished clip. The next play gets 3; had
    // the finished clip kept its channel, it would get 5.
    sound->StopChannel(5);
    EXPECT_EQ(sound->PlayClip(kShort, false), 3);
    // The masked play skips the channels outside the mask.
    sound->StopAll();
    // Only bit 2 is set, so channel 2 is taken although 0 and 1 are free.
    EXPECT_EQ(sound->PlayClip(kShort, uint32_t{0b0100}, false), 2);
}

TEST_F(Sound, StoppingAClipClearsItAndStoppingMusicOnlyStopsWhatPlays) {
    Wake();
    const int32_t channel = sound->PlayClip(kLong, false);
    sound->PauseClip(kLong);
    EXPECT_FALSE(sound->IsClipSounding(kLong));
    // The clip is paused, not sounding, and an effect stop has to find and clear it all the same.
    sound->StopClip(kLong);
    EXPECT_FALSE(sound->sources[static_cast<size_t>(channel)]->clip());
    const int32_t music = sound->PlayMusicClip(kLong, true, 1.0f);
    sound->musicSources[static_cast<size_t>(music)]->Pause();
    sound->StopMusic(kLong);
    // The opposite of the effect stop: paused music does not count as playing, so StopMusic leaves
    // its clip in place.
    EXPECT_TRUE(sound->musicSources[static_cast<size_t>(music)]->clip());
}

TEST_F(Sound, ABadChannelIndexIsALoggedNoOpAndAFadeOfNoLengthIsAtOnce) {
    Wake();
    // One below the range, one just past its end and one far outside; 7 is the last valid effect
    // channel.
    for (int32_t bad : {-1, 8, 100}) {
        sound->SetVolume(bad, 0.5f);
        sound->SetVolume(bad, 0.5f, 1.0f);
        sound->SetMusicVolume(bad, 0.5f);
    }
    sound->StopChannel(8);
    EXPECT_TRUE(log.Contains("no effect channel 8"));
    EXPECT_TRUE(log.Contains("no music channel 100"));
    sound->SetVolume(2, 0.25f, 0.0f);
    EXPECT_FLOAT_EQ(sound->sources[2]->volume(), 0.25f);
    // A fade with a length moves only with DoUpdate.
    sound->SetVolume(2, 1.0f, 2.0f);
    EXPECT_FLOAT_EQ(sound->sources[2]->volume(), 0.25f);
    Advance(1.0f);
    sound->DoUpdate();
    // Halfway through the 2 s fade from 0.25 to 1.0: 0.25 + 0.75 / 2 = 0.625. The tolerance allows
    // for time moving in whole frames.
    EXPECT_NEAR(sound->sources[2]->volume(), 0.625f, 0.02f);
}

TEST_F(Sound, AStoreWithoutSettingsStartsWithEverythingOnAndWritesIt) {
    Wake();
    EXPECT_TRUE(manager->isSoundOn);
    EXPECT_TRUE(manager->isMusicOn);
    EXPECT_TRUE(manager->isVibrationOn);
    // The fallback of -1 tells a key that was written from one that is merely missing.
    for (auto key : {GameManager::kSoundKey, GameManager::kMusicKey, GameManager::kVibrationKey})
        EXPECT_EQ(engine::PlayerPrefs::GetFloat(key, -1.0f), 1.0f) << key;
    EXPECT_EQ(engine::Device::targetFrameRate(), 60);
    EXPECT_EQ(engine::Device::sleepTimeout(), engine::SleepTimeout::NeverSleep);
}

TEST_F(Sound, ASettingReadsOnOnlyWhenItsKeyHoldsExactlyOne) {
    struct Case {
        float stored;
        bool on;
    };
    for (const Case c : {Case{1.0f, true}, Case{0.0f, false}, Case{0.5f, false}, Case{2.0f, false}}) {
        // Drops the keys that the previous case wrote, including the sound setting, so each case
        // starts from an empty store.
        engine::PlayerPrefs::SetStore(nullptr);
        engine::PlayerPrefs::SetFloat(GameManager::kMusicKey, c.stored);
        // Forgets the previous case's manager, so that the one Wake() creates can take its place.
        GameManager::instance = {};
        Wake();
        EXPECT_EQ(manager->isMusicOn, c.on) << c.stored;
        EXPECT_TRUE(manager->isSoundOn);
        // Destroys the whole services object, with its store and sound manager, before the next
        // case builds another.
        engine::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(Sound, SettingsOffMuteEffectsMusicAndVibration) {
    engine::PlayerPrefs::SetFloat(GameManager::kSoundKey, 0.0f);
    engine::PlayerPrefs::SetFloat(GameManager::kMusicKey, 0.0f);
    engine::PlayerPrefs::SetFloat(GameManager::kVibrationKey, 0.0f);
    Wake();
    // Every channel is free here, so the -1 comes from the setting and not from a full pool.
    EXPECT_EQ(sound->PlaySfx(kShort, false, 1.0f), -1);
    EXPECT_EQ(sound->PlayMusic(Music(), true, 1.0f), -1);
    for (const auto& source : sound->sources) EXPECT_FALSE(source->isPlaying());
    HapticsHelper::SoftImpact();
    EXPECT_EQ(engine::Device::vibrationCount(), 0);
    // The settings off also set every effect channel's volume to 0.
    EXPECT_EQ(sound->sources[0]->volume(), 0.0f);

    manager->ToggleSounds();
    manager->ToggleVibration();
    // Channel 0 shows that the refused play above took none, and that the toggle works at once,
    // without a restart.
    EXPECT_EQ(sound->PlaySfx(kShort, false, 1.0f), 0);
    HapticsHelper::SoftImpact();
    EXPECT_EQ(engine::Device::vibrationCount(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat(GameManager::kSoundKey), 1.0f);
}

TEST_F(Sound, MusicSwitchedOnDuringPlayStartsTheGameMusic) {
    engine::PlayerPrefs::SetFloat(GameManager::kMusicKey, 0.0f);
    Wake();
    // The play is silent but not forgotten: switching music on afterwards starts this music
    // without a second request.
    GameManager::PlayGameMusic();
    EXPECT_FALSE(sound->IsMusicSounding(Music()));
    manager->ToggleMusic();
    EXPECT_TRUE(sound->IsMusicSounding(Music()));
    EXPECT_EQ(engine::PlayerPrefs::GetFloat(GameManager::kMusicKey), 1.0f);
    // Off again: the music keeps its channel at volume 0; on again plays it
    // at full volume without a second channel.
    manager->ToggleMusic();
    EXPECT_EQ(sound->musicSources[0]->volume(), 0.0f);
    manager->ToggleMusic();
    EXPECT_EQ(sound->musicSources[0]->volume(), 1.0f);
    // An idle second channel shows that the music resumed where it was instead of starting again
    // beside itself.
    EXPECT_FALSE(sound->musicSources[1]->isPlaying());
}

}  // namespace
}  // namespace game
