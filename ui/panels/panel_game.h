#pragma once
// The HUD over the level: the currency bar, the frost over the screen while
// the visitor's Fail prize holds, the swipe-hand hint after the intro, the
// factory and settings buttons and a debug panel that stays hidden. The
// menu director holds it as its game panel; it answers what the level start
// and the intro ask of the HUD, and the player's pulses of the counters.

#include <cstdint>
#include <functional>

#include "core/structs.h"
#include "engine/async/routine.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "ui/panels/panel_transitions.h"

namespace engine {
class Image;
}

namespace game {

class FingerSwipeAnim;
class PanelResources;

// The debug panel: hidden at every set-up; its button completes every tag
// of the level being played.
class PanelDebug : public engine::Behaviour {
public:
    void Setup();
    void OnClickUnlockAll();
};

class PanelGame : public PanelTransitions {
public:
    // Full-screen frost; its material's "_Dissolve" is 2 clear, 0 frozen.
    engine::Ref<engine::Image> frozenScreen;
    engine::Ref<engine::Image> arrowTwoWays;
    engine::Ref<FingerSwipeAnim> finger;
    engine::Ref<PanelResources> panelResources;
    engine::Ref<PanelDebug> panelDebug;

    // The overlay's opacity when fully frozen.
    static constexpr float kFrostOpacity = 0.6f;
    // The shader property id of "_Dissolve", looked up on first use.
    static int32_t Dissolve();

    // The live HUD: the menu director's game panel, when it is one.
    static PanelGame* Current();

    // The HUD stays active while hidden, so that it keeps hearing the boosts
    // and counting; hidden, it lets every press through to the level.
    using PanelTransitions::Hide;
    void Show(float delay, std::function<void()> callback) override;
    void Hide(bool obligue, float delay) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // At each level start: the debug panel and the bar hidden, play started
    // (unless the tuning asks for a countdown) with the hint hidden, and the
    // frost as the visit in force wants it.
    void Setup();
    void EnablePanelResources(bool enable);
    void ShowHandTutorial();
    void HideHandTutorial();
    void OpenFactoryPanel();
    void OpenSettings();
    void OnApplyBuff(Structs::BuffType buff, bool active);
    // Dissolves the frost in (show) or out over 5 s. A call does not stop
    // the tween of an earlier one: both write until each ends, the later
    // one last.
    void ShowFrozenScreen(bool show);
    void SetSlider() {}

private:
    engine::Routine StartGameRoutine();
    void SetDissolve(float value);
};

}  // namespace game
