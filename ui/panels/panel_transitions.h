#pragma once
// The base of every panel: shows and hides its panel with one of four
// transition kinds and, after hiding, can deactivate the panel's object,
// destroy it, or both. Panels hang under the menu director's canvas.
//
// A later Show or Hide always wins: it cuts off the tweens of the transition
// under way and cancels the timed steps (activation, deactivation,
// destruction, the timed hide) that an earlier call left pending, so a panel
// re-opened right after closing stays open and a panel closed during a
// delayed show stays closed.
//
// Modal panels hold the player while they show: HoldPlayer when shown,
// ReleasePlayer when hidden (see the modal hold in docs/ARCHITECTURE.md).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace game {

class GameDirector;
class PlayerManager;

class PanelTransitions : public engine::Behaviour {
public:
    enum class TypeTransitions : int32_t { None = 0, Fade = 1, Punch = 2, Scale = 3 };

    PanelTransitions();

    // The group whose alpha the Fade kind animates; Punch sets it to 1 when
    // showing and fades it out when hiding (if present).
    engine::Ref<engine::CanvasGroup> panelFade;
    // Optional: a background that the Punch kind fades in when showing.
    engine::Ref<engine::CanvasGroup> backgroundFadeForPunch;
    // What the Punch kind punches when showing and shrinks when hiding.
    engine::Ref<engine::Transform> panelPunch;
    TypeTransitions typeShow = TypeTransitions::None;
    TypeTransitions typeHide = TypeTransitions::None;
    // Seconds of the fades and of the punch; half of it shrinks a Punch hide.
    float FadeTime = 0.0f;
    bool DesactiveWhenHide = true;
    bool DestroyWhenHide = false;
    // Sound event names; nothing plays them.
    std::string SoundEventIn = "Panel_In";
    std::string SoundEventOut = "Panel_Out";
    // True from Show until the next Hide: the last call, not what is on screen.
    bool isShowing = false;
    // The tweens of the transition under way.
    std::vector<engine::Tween> listTweens;

    // Hide(0), and the object destroyed FadeTime + 0.2 s later even when the
    // panel does not destroy itself on hide.
    virtual void HideForceDestroy();
    virtual void Hide(float delay);
    // `obligue` makes the Fade kind jump to its end at once.
    virtual void Hide(bool obligue, float delay);
    // `callback` (may be empty) runs when the show transition has ended;
    // the Scale kind never runs it.
    virtual void Show(float delay, std::function<void()> callback);
    // Shows, then hides after `timeToHide` seconds.
    virtual void ShowWithHide(float timeToHide, float delay);

    // The timed steps, by name: "ActiveInTime", "DesactiveInTime",
    // "DestroyInTime" (and "Hide", ShowWithHide's).
    void ActiveInTime();
    void DesactiveInTime();
    void DestroyInTime();

    // The modal hold: the main player is Blocked (and, with `controls`, the
    // joystick switched off) once while this panel holds it. Holding twice
    // or releasing what it does not hold changes nothing, and a panel
    // destroyed while holding releases.
    void HoldPlayer(bool controls);
    void ReleasePlayer();
    bool holdsPlayer() const { return holding; }

    void OnDestroy() override;

private:
    void CancelPendingSteps();
    void KillTweens();
    // The group the step needs; a clear error naming the panel when it is not set.
    engine::CanvasGroup& RequiredFade(const char* step) const;

    bool holding = false;
    engine::Ref<PlayerManager> heldPlayer;
    engine::Ref<GameDirector> heldControls;
};

}  // namespace game
