/*
 * Runs a panel's show and hide transitions as tweens plus steps invoked by name after a delay. The
 * constructor registers those names; Show and Hide start by cancelling the pending ones and
 * killing the running tweens, so two transitions never work against each other. Hide(float) only
 * forwards to the two-argument form, which does the work. The modal hold is separate state: Show
 * and Hide neither take nor release it, and OnDestroy gives back what is still held.
 */
#include "ui/panels/panel_transitions.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "flow/game_director.h"

namespace game {

namespace {

// Each name registered in the constructor has to be listed here too, or a later Show or Hide would
// leave that step pending.
constexpr const char* kPendingSteps[] = {"ActiveInTime", "DesactiveInTime", "DestroyInTime", "Hide"};

}  // namespace

// Hide is virtual, so the timed "Hide" step reaches a derived panel's override of Hide(float).
PanelTransitions::PanelTransitions() {
    RegisterInvokable("ActiveInTime", [this] { ActiveInTime(); });
    RegisterInvokable("DesactiveInTime", [this] { DesactiveInTime(); });
    RegisterInvokable("DestroyInTime", [this] { DestroyInTime(); });
    // The timed hide of ShowWithHide: its delay has already passed.
    RegisterInvokable("Hide", [this] { Hide(0.0f); });
}

void PanelTransitions::CancelPendingSteps() {
    for (const char* step : kPendingSteps) CancelInvoke(step);
}

void PanelTransitions::KillTweens() {
    for (auto& tween : listTweens) tween.Kill();
    listTweens = {};
}

engine::CanvasGroup& PanelTransitions::RequiredFade(const char* step) const {
    if (!panelFade)
        throw std::logic_error("The panel '" + gameObject().name() + "' has no panelFade for its " + step + ".");
    return *panelFade;
}

void PanelTransitions::Show(float delay, std::function<void()> callback) {
    // Has to come before the Invoke below; cancelling afterwards would drop this call's own
    // ActiveInTime.
    CancelPendingSteps();
    if (delay > 0.0f)
        Invoke("ActiveInTime", delay);
    else
        gameObject().SetActive(true);
    isShowing = true;
    transform().SetLocalScale(engine::Vector3(1.0f));
    KillTweens();

    auto done = [callback = std::move(callback)] {
        if (callback) callback();
    };
    switch (typeShow) {
        // With no tween to wait for, the callback runs inside this call, even if the activation is
        // still waiting for its delay.
        case TypeTransitions::None:
            RequiredFade("show").SetAlpha(1.0f);
            done();
            break;
        case TypeTransitions::Fade: {
            engine::CanvasGroup& fade = RequiredFade("fade in");
            fade.SetAlpha(0.0f);
            listTweens.push_back(engine::tween::Fade(fade, 1.0f, FadeTime).SetDelay(delay).OnComplete(done));
            break;
        }
        case TypeTransitions::Punch: {
            RequiredFade("punch").SetAlpha(1.0f);
            if (backgroundFadeForPunch) {
                backgroundFadeForPunch->SetAlpha(0.0f);
                listTweens.push_back(engine::tween::Fade(*backgroundFadeForPunch, 1.0f, FadeTime).SetDelay(delay));
            }
            if (!panelPunch)
                throw std::logic_error("The panel '" + gameObject().name() + "' has no panelPunch for its punch.");
            // A Punch hide shrinks this to 0.3, so showing again has to restore the full size
            // first.
            panelPunch->SetLocalScale(engine::Vector3(1.0f));
            listTweens.push_back(engine::tween::PunchScale(*panelPunch, engine::Vector3(0.1f), FadeTime, 1, 1.0f)
                                     .SetDelay(delay)
                                     .OnComplete(done));
            break;
        }
        case TypeTransitions::Scale:
            break;
    }
}

void PanelTransitions::Hide(float delay) { Hide(false, delay); }

void PanelTransitions::Hide(bool obligue, float delay) {
    CancelPendingSteps();
    KillTweens();
    transform().SetLocalScale(engine::Vector3(1.0f));

    switch (typeHide) {
        case TypeTransitions::None:
            gameObject().SetActive(false);
            if (DestroyWhenHide) Invoke("DestroyInTime", FadeTime + delay + 0.2f);
            break;
        case TypeTransitions::Fade:
            // The alpha drops now whatever the delay; the delay only moves the deactivation and
            // the destruction. With a delay of 0 both happen inside this call.
            if (obligue) {
                RequiredFade("fade out").SetAlpha(0.0f);
                if (DesactiveWhenHide) {
                    if (delay <= 0.0f)
                        gameObject().SetActive(false);
                    else
                        Invoke("DesactiveInTime", delay);
                }
                if (DestroyWhenHide) {
                    if (delay <= 0.0f)
                        DestroyInTime();
                    else
                        Invoke("DestroyInTime", delay);
                }
            } else {
                listTweens.push_back(engine::tween::Fade(RequiredFade("fade out"), 0.0f, FadeTime).SetDelay(delay));
                // The fade ends at delay + FadeTime, and the margins keep deactivation behind it
                // and destruction last. With a FadeTime of 0.3 and no delay: faded out at 0.3 s,
                // inactive at 0.4 s, destroyed at 0.5 s.
                if (DesactiveWhenHide) Invoke("DesactiveInTime", FadeTime + delay + 0.1f);
                if (DestroyWhenHide) Invoke("DestroyInTime", FadeTime + delay + 0.2f);
            }
            break;
        case TypeTransitions::Punch: {
            if (panelFade) listTweens.push_back(engine::tween::Fade(*panelFade, 0.0f, FadeTime).SetDelay(delay));
            if (!panelPunch)
                throw std::logic_error("The panel '" + gameObject().name() + "' has no panelPunch for its punch.");
            // The tween's callback tests a reference of its own instead of going through the
            // panel, which may be destroyed before the shrink ends.
            engine::Ref<engine::GameObject> object(gameObject());
            listTweens.push_back(engine::tween::Scale(*panelPunch, engine::Vector3(0.3f), FadeTime * 0.5f)
                                     .SetEase(engine::Ease::InBack)
                                     .OnComplete([object] {
                                         if (object) object->SetActive(false);
                                     }));
            break;
        }
        case TypeTransitions::Scale:
            break;
    }
    isShowing = false;
}

void PanelTransitions::HideForceDestroy() {
    Hide(0.0f);
    // Queued after Hide, which cancels every pending step and would drop this one too.
    if (!DestroyWhenHide) Invoke("DestroyInTime", FadeTime + 0.2f);
}

void PanelTransitions::ShowWithHide(float timeToHide, float delay) {
    // Show goes first because it cancels a pending "Hide". The time to hide counts from this call,
    // not from the end of the delay: with a delay of 1 and a timeToHide of 3, the panel is active
    // for about 2 seconds before it starts hiding.
    Show(delay, {});
    Invoke("Hide", timeToHide);
}

void PanelTransitions::ActiveInTime() { gameObject().SetActive(true); }
void PanelTransitions::DesactiveInTime() { gameObject().SetActive(false); }
void PanelTransitions::DestroyInTime() { engine::Destroy(gameObject()); }

void PanelTransitions::HoldPlayer(bool controls) {
    if (holding) return;
    // Set before the director is looked up, so a hold without a director still counts as taken:
    // releasing it undoes nothing, and it is not tried again until then.
    holding = true;
    auto director = GameDirector::instance;
    if (!director) return;
    if (controls) {
        heldControls = director;
        director->SetJoystick(false);
    }
    if ((heldPlayer = director->playerManagerMe())) heldPlayer->Block();
}

void PanelTransitions::ReleasePlayer() {
    if (!holding) return;
    holding = false;
    // What this panel held, not whoever plays now: a hold is released once.
    if (heldControls) heldControls->SetJoystick(true);
    if (heldPlayer) heldPlayer->Unblock();
    heldControls = {};
    heldPlayer = {};
}

// An override in a derived panel has to call this one, or a panel destroyed while holding would
// leave the player blocked.
void PanelTransitions::OnDestroy() { ReleasePlayer(); }

}  // namespace game
