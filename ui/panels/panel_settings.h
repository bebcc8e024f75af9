#pragma once
// The settings panel that the HUD's settings button opens: the music, sounds
// and vibration switches, each with its on or off icon, and the links to the
// privacy policy and the terms of use. A switch stores the setting, applies
// it and shows the panel again with the new icons. The player stays put
// while the panel shows.

#include <string>

#include "engine/assets/asset.h"
#include "engine/core/object.h"
#include "engine/json/json.h"
#include "ui/panels/lazy_panel.h"
#include "ui/panels/panel_transitions.h"

namespace engine {
class Image;
}

namespace game {

// The two web pages the settings panel opens, as configured in the asset
// "UI/LegalLinks".
class LegalLinks : public engine::Asset {
public:
    static constexpr const char* kAssetPath = "UI/LegalLinks";

    std::string privacyUrl;
    std::string termsUrl;
};

FROSTWORKS_RECORD(LegalLinks, privacyUrl, termsUrl)

class PanelSettings : public PanelTransitions, public LazyPanel<PanelSettings> {
public:
    static constexpr const char* kTemplatePath = "UI/Panels/PanelSettings";

    engine::Ref<engine::Image> musicIcon, soundsIcon, vibrationIcon;
    engine::Ref<LegalLinks> links;

    // Binds the HUD's way to the panel (ISettingsPanel) unless something answers
    // it already; the menu director runs it when it wakes.
    static void BindSetup();

    // The icons by the current settings, then the panel shown.
    void Setup();
    void OnClickMusic();
    void OnClickSounds();
    void OnClickVibration();
    // Hand their page to the system's browser; the panel stays.
    void OnClickPrivacy();
    void OnClickTerms();

    void Show(float delay, std::function<void()> callback) override;
    void Hide(bool obligue, float delay) override;
    using PanelTransitions::Hide;

private:
    static void OpenPage(const std::string& url, const char* which);
};

// The template: the panel under `parent`, inactive until its first Setup.
engine::GameObject& BuildPanelSettings(engine::Transform* parent);

}  // namespace game
