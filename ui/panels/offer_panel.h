#pragma once
// What the three reward offers (the chef's dish, the expedition, the
// offline earnings) share: the hold of the player while the panel shows,
// the guard that lets an offer pay once, the rewarded ad of a watch button,
// the decline button that comes after three seconds of game time, and the
// ad-option record of a presented page.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/object.h"
#include "ui/panels/panel_transitions.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

namespace game {

// One offer at a time: opened when its page is presented, settled once by
// its reward or its decline. A watched ad pays only when the offer it was
// shown for is still open, so a second press, a late ad after a decline or
// an ad of an earlier offer pays nothing.
struct OfferGuard {
    bool open = false;
    // A rewarded ad of this offer is on screen: the watch buttons wait.
    bool adPending = false;
    // Counts the offers opened and settled.
    uint32_t round = 0;

    void Open() {
        open = true;
        ++round;
    }
    // False when the offer was already settled (or never opened).
    bool Settle() {
        if (!open) return false;
        open = false;
        ++round;
        return true;
    }
};

// Seconds of game time before an offer can be declined.
inline constexpr float kNoThanksDelay = 3.0f;

// A panel holding the player while it shows (and, with `controls`, the
// joystick switched off), with the offer it presents.
class OfferPanel : public PanelTransitions {
public:
    // The offer on screen; settled by its watched ad or its decline.
    OfferGuard offer;

    // The base show, then the hold; the base hide, then the release.
    void Show(float delay, std::function<void()> callback) override;
    using PanelTransitions::Hide;
    void Hide(bool obligue, float delay) override;

protected:
    explicit OfferPanel(bool controls) : holdsControls(controls) {}

    // The watch button: when the offer is open and no ad of it is pending,
    // shows the rewarded ad `placement`; once it was watched to its end and
    // the same offer is still open, settles it and runs `reward` (while the
    // panel lives). A skipped ad, a missing ad service or an error inside
    // the ad grants nothing and leaves the offer open.
    engine::Task<> WatchRewardedAd(std::string placement, std::function<void()> reward);

private:
    bool holdsControls;
};

// Hides the decline button and shows it again kNoThanksDelay seconds from
// now, by a routine on `host`. A host that is not active could run no
// routine: the button then shows at once, so an offer that holds the player
// always has its way out.
void DelayNoThanks(const engine::Ref<engine::GameObject>& button, engine::Behaviour& host);

// The host of the chef's and the expedition's decline routines: the game
// manager's object, which lives on after the panel hides; `panel` without one.
engine::Behaviour& LastingHost(engine::Behaviour& panel);

// Switches a page or button of a panel, when the template has it.
void SetActiveIfAny(const engine::Ref<engine::GameObject>& object, bool active);

// The ad-option event of a presented page, named by the placement its
// watch button will use.
void RecordAdOption(std::string_view placement);

}  // namespace game
