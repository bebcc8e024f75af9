/*
 * Ties an offer panel's visibility to the player's controls, and pays a reward only for an ad that
 * was watched to the end while the same offer was still open. The free functions serve panels with
 * a decline button that appears late.
 */
#include "ui/panels/offer_panel.h"

#include <exception>
#include <utility>

#include "core/bound.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "flow/game_manager.h"
#include "services/analytics_manager.h"
#include "services/i_ads_rv_displayer.h"
#include "services/persistent_data_object.h"

namespace game {

namespace {

// Takes the reference by value, because the routine outlives the call that started it.
engine::Routine ShowAfterDelay(engine::Ref<engine::GameObject> button) {
    co_await engine::WaitForSeconds{kNoThanksDelay};
    if (button) button->SetActive(true);
}

}  // namespace

void OfferPanel::Show(float delay, std::function<void()> callback) {
    PanelTransitions::Show(delay, std::move(callback));
    HoldPlayer(holdsControls);
}

void OfferPanel::Hide(bool obligue, float delay) {
    PanelTransitions::Hide(obligue, delay);
    ReleasePlayer();
}

engine::Task<> OfferPanel::WatchRewardedAd(std::string placement, std::function<void()> reward) {
    if (!offer.open || offer.adPending) co_return;
    IAdsRVDisplayer* ads = FindBound<IAdsRVDisplayer>();
    if (!ads) co_return;
    engine::Ref<OfferPanel> self(*this);
    // Remembers which opening the ad belongs to: if it started in round 3 and the panel is in
    // round 4 when it ends, nothing is paid.
    const uint32_t round = offer.round;
    offer.adPending = true;
    bool watched = false;
    try {
        // Named rather than a temporary of the co_await, which g++ 12 can destroy twice.
        engine::Task<bool> show = ads->DisplayAd(placement);
        watched = co_await show;
    } catch (const std::exception& error) {
        engine::Log::Error("The rewarded ad '" + placement + "' failed and grants nothing: " + error.what());
    }
    if (!self) co_return;
    // Cleared after a failed ad too, so the player can try again.
    offer.adPending = false;
    // Settle comes last, so an unwatched or outdated ad doesn't use up the offer.
    if (!watched || offer.round != round || !offer.Settle()) co_return;
    reward();
}

void DelayNoThanks(const engine::Ref<engine::GameObject>& button, engine::Behaviour& host) {
    if (!button) return;
    button->SetActive(false);
    if (host.gameObject().activeInHierarchy()) {
        host.StartRoutine(ShowAfterDelay(button));
        return;
    }
    // Without an active host the delay could not run and the button would stay hidden.
    engine::Log::Warning("The decline button '" + button->name() + "' has no active host for its delay: it shows now.");
    button->SetActive(true);
}

engine::Behaviour& LastingHost(engine::Behaviour& panel) {
    auto manager = GameManager::instance;
    // Preferred because it stays active when the panel is hidden.
    if (manager && manager->gameObject().activeInHierarchy()) return *manager;
    return panel;
}

void SetActiveIfAny(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void RecordAdOption(std::string_view placement) {
    if (auto store = PersistentDataObject::instance) store->SetString(STRING_PARAMS::ad_name, std::string(placement));
    if (auto analytics = AnalyticsManager::instance) analytics->AdOption();
}

}  // namespace game
