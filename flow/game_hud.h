#pragma once
// What the level start and the intro ask of the HUD above them: its set-up,
// the currency bar and the swipe-hand hint. The panel layer answers when it
// builds the HUD; with no answer the level runs without one.

namespace game {

class IGameHud {
public:
    virtual ~IGameHud() = default;
    // The HUD's own set-up at each level start.
    virtual void Setup() = 0;
    virtual void EnablePanelResources(bool enable) = 0;
    virtual void ShowHandTutorial() = 0;
    virtual void HideHandTutorial() = 0;
};

}  // namespace game
