#pragma once
// What the HUD's factory button asks for: the factory-progress panel set up
// and shown. The panel answers once it exists; until then the button only
// reports the press.

namespace game {

class IFactoryPanel {
public:
    virtual ~IFactoryPanel() = default;
    virtual void Setup() = 0;
};

}  // namespace game
