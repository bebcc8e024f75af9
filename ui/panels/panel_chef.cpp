/*
 * Runs the chef's offer from the zone's call to his walk back to the kitchen. Setup draws a dish,
 * opens the offer and shows it; from there either the watched ad leads through AccelReward to the
 * accepted page, or ActionClose declines. The offer guard and the `accepted` flag let each page be
 * answered once. The dish itself is kept in the saved ChefData, not in the panel, so the
 * placement, the reward and the camera focus all read it from there.
 */
#include "ui/panels/panel_chef.h"

#include <cctype>

#include "core/bound.h"
#include "core/events_manager.h"
#include "core/sound_bank.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/i18n/localization.h"
#include "engine/ui/image.h"
#include "floor/characters/chef.h"
#include "floor/economy/currencies.h"
#include "floor/level/level_manager.h"
#include "floor/level/panel_requests.h"
#include "flow/chef_manager.h"
#include "flow/game_director.h"
#include "flow/player_director.h"
#include "services/sound_manager.h"
#include "ui/widgets/flexible_ui_text_mesh.h"

namespace game {

namespace {

// The chef's zone opening the offer.
class ChefMenuAnswer : public IChefMenu {
public:
    void SetupChefPanel() override { PanelChef::instance().Setup(); }
};

// Points into the saved player, or null without one. It is fetched anew at each use, not held.
ChefData* Record() {
    auto saved = PlayerDirector::instance;
    return saved ? &saved->chefData : nullptr;
}

Chef* LevelChef() {
    auto director = GameDirector::instance;
    return director ? director->chef.TryGet() : nullptr;
}

// The boosted area's focus point of the level being played, or null.
engine::Transform* FocusPoint(CoinType station) {
    auto director = GameDirector::instance;
    const LevelManager* level = director ? director->currentLevel.TryGet() : nullptr;
    if (!level) return nullptr;
    switch (station) {
        case CoinType::IceCream: return level->iceCreamAreaFocusPoint.TryGet();
        case CoinType::Money: return level->moneyAreaFocusPoint.TryGet();
        case CoinType::Gems: return level->gemsAreaFocusPoint.TryGet();
    }
    // Reached only by a value outside the three coin types.
    return nullptr;
}

void ChefToKitchen() {
    if (Chef* chef = LevelChef()) chef->GoToKitchen();
}

}  // namespace

void PanelChef::BindSetup() { BindUnlessBound<ChefMenuAnswer, IChefMenu>(); }

std::string PanelChef::Placement(CoinType station) {
    std::string placement = std::string("TOVI_") + CoinTypeName(station);
    // The cast to unsigned char is needed: std::toupper is undefined for a negative char.
    for (char& c : placement) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return placement;
}

std::string PanelChef::OfferTerm(CoinType station) { return std::string("Tovi") + CoinTypeName(station); }

CoinType PanelChef::Station() {
    const ChefData* chef = Record();
    // Without a saved player the station falls back to ice cream, so callers always get a usable
    // value.
    return chef ? chef->currentStation : CoinType::IceCream;
}

void PanelChef::Setup() {
    ChefData* chef = Record();
    // A wait of exactly zero counts as over; only time still left turns the player away.
    if (!chef || chef->isCooking || chef->GetLeftTime() > engine::TimeSpan::Zero()) return;
    // The zone may fire again while the offer shows: the dish drawn stays.
    if (offer.open && isShowing) return;
    // Redraws the dish even if an earlier offer was left open on a hidden panel. Open then raises
    // the round, so an ad begun for the earlier dish cannot pay for this one.
    chef->SetRandomStation();
    const CoinType station = chef->currentStation;
    offer.Open();
    accepted = false;
    RecordAdOption(Placement(station));
    SetActiveIfAny(panelTovi, true);
    SetActiveIfAny(panelToviAccepted, false);

    if (toviInfoLabel && toviInfoLabel->textMesh)
        toviInfoLabel->textMesh->SetText(engine::Localization::Translate(OfferTerm(station)));
    const auto currencies = Currencies::Instance();
    if (resourceIcon) resourceIcon->SetSprite(currencies->GetIconFor(station));
    if (miniZefIcon) miniZefIcon->SetSprite(currencies->GetMiniZefFor(station));
    if (resourceShine) resourceShine->SetColor(currencies->GetColorFor(station));
    Show(0.0f, {});
    // Comes after Show because LastingHost may fall back to this panel, which is built inactive,
    // and an inactive host would bring the button up at once.
    DelayNoThanks(noThanksButton, LastingHost(*this));
}

engine::Task<> PanelChef::ActionAccelButton() {
    // The placement is the one Setup recorded: the dish stays as drawn while the offer is open and
    // showing.
    return WatchRewardedAd(Placement(Station()), [this] { AccelReward(); });
}

void PanelChef::AccelReward() {
    // The offer is already settled when this runs, so a press on decline can no longer reach
    // EndCooking. Cooking starts before the save below, so that the save includes it.
    if (ChefData* chef = Record()) chef->InitCooking();
    SoundManager::PlayBankClip(&SoundBank::chefBuff);
    if (auto saved = PlayerDirector::instance) saved->SavePlayer(true);
    ShowToviAccepted();
}

void PanelChef::ShowToviAccepted() {
    accepted = true;
    SetActiveIfAny(panelTovi, false);
    SetActiveIfAny(panelToviAccepted, true);
    Show(0.0f, {});
}

void PanelChef::ToviAcceptedHide() {
    // A second press finds the flag cleared and does not move the camera or the chef again.
    if (!accepted) return;
    accepted = false;
    Hide(0.0f);
    // A level without that area's focus point keeps the camera where it is.
    if (engine::Transform* focus = FocusPoint(Station())) EventsManager::CastFocus(*focus);
    ChefToKitchen();
}

void PanelChef::ActionClose() {
    // Settling first makes a repeated press do nothing, and an ad still on screen pays nothing
    // when it ends.
    if (!offer.Settle()) return;
    if (auto director = GameDirector::instance; director && director->chefManager) director->chefManager->EndCooking();
    ChefToKitchen();
    Hide(0.0f);
}

}  // namespace game
