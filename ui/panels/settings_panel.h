#pragma once
// What the HUD's settings button asks for: the settings panel set up and
// shown. The panel answers once it exists; until then the button only
// reports the press.

namespace game {

class ISettingsPanel {
public:
    virtual ~ISettingsPanel() = default;
    virtual void Setup() = 0;
};

}  // namespace game
