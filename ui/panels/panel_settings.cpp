/*
 * Draws the three switches from GameManager's flags and opens the legal pages. The panel keeps no
 * copy of a setting: a tap toggles it in the manager, then Setup reads the flags again and passes
 * through Show. Show and Hide wrap the base transitions to hold and release the player.
 */
#include "ui/panels/panel_settings.h"

#include <utility>

#include "core/bound.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "floor/level/atlas_manager.h"
#include "flow/game_manager.h"
#include "ui/panels/settings_panel.h"

namespace game {

namespace {

// The HUD's settings button: the live panel, made on first use.
class SettingsPanelAnswer : public ISettingsPanel {
public:
    void Setup() override { PanelSettings::instance().Setup(); }
};

// A missing icon is skipped, so a template without one of the three still shows the others.
void ShowIcon(engine::Image* icon, bool on, const char* onName, const char* offName) {
    if (!icon) return;
    icon->SetSprite(AtlasManager::UiSprite(on ? onName : offName));
}

}  // namespace

void PanelSettings::BindSetup() { BindUnlessBound<SettingsPanelAnswer, ISettingsPanel>(); }

void PanelSettings::Setup() {
    // Without a game manager (a scene part built alone) every setting reads as on.
    auto manager = GameManager::instance;
    ShowIcon(musicIcon.TryGet(), !manager || manager->isMusicOn, "MusicOn", "MusicOff");
    ShowIcon(soundsIcon.TryGet(), !manager || manager->isSoundOn, "SoundsOn", "SoundsOff");
    ShowIcon(vibrationIcon.TryGet(), !manager || manager->isVibrationOn, "VibrationOn", "VibrationOff");
    Show(0.0f, {});
}

void PanelSettings::OnClickMusic() {
    if (auto manager = GameManager::instance) manager->ToggleMusic();
    // Setup also calls Show, so whatever Show does, HoldPlayer included, runs again on each tap
    // and not just at the opening.
    Setup();
}

void PanelSettings::OnClickSounds() {
    if (auto manager = GameManager::instance) manager->ToggleSounds();
    Setup();
}

void PanelSettings::OnClickVibration() {
    if (auto manager = GameManager::instance) manager->ToggleVibration();
    Setup();
}

// Missing links become an empty address, so they end in the same warning as a blank field.
void PanelSettings::OnClickPrivacy() { OpenPage(links ? links->privacyUrl : std::string(), "privacy policy"); }

void PanelSettings::OnClickTerms() { OpenPage(links ? links->termsUrl : std::string(), "terms of use"); }

void PanelSettings::OpenPage(const std::string& url, const char* which) {
    if (url.empty()) {
        engine::Log::Warning(std::string("Settings: no address of the ") + which + " is configured in " +
                             LegalLinks::kAssetPath + ".");
        return;
    }
    engine::Device::OpenURL(url);
}

void PanelSettings::Show(float delay, std::function<void()> callback) {
    PanelTransitions::Show(delay, std::move(callback));
    HoldPlayer(false);
}

void PanelSettings::Hide(bool obligue, float delay) {
    PanelTransitions::Hide(obligue, delay);
    // Pairs with the HoldPlayer in Show; without it the player would stay held after closing.
    ReleasePlayer();
}

}  // namespace game
