/*
 * Once per frame while enabled, reads the purchases from the saved game and pushes the outcome to
 * the model, renderer, effects and body animator. The first frame also resolves the upgrade links,
 * which has to happen before any purchase is looked up. Purchases are not cached, so a new one
 * shows on the next update without a notification.
 */
#include "floor/player/segway_model.h"

#include <string>

#include "core/events_manager.h"
#include "core/transform_extensions.h"
#include "engine/core/log.h"
#include "floor/economy/upgrade_list.h"
#include "flow/records/saved_game.h"

namespace game {

const int32_t SegwayModel::kSpeed = engine::Animator::StringToHash("speed");

namespace {

const int32_t kRunning = engine::Animator::StringToHash("running");

// A null upgrade and an absent saved game both count as not bought, so links the catalogue could
// not resolve may be passed in.
bool Bought(const ShopUpgrade* upgrade) {
    if (!upgrade) return false;
    ISavedGame* director = SavedGame();
    return director && director->shopUpgradesData().HasPurchased(upgrade->id);
}

}  // namespace

void SegwayModel::OnEnable() { EventsManager::OnUpdate += EventsManager::ActionEvent(this, &SegwayModel::DoUpdate); }

void SegwayModel::OnDisable() {
    EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &SegwayModel::DoUpdate);
}

void SegwayModel::ResolveCatalogueLinks() {
    _linksResolved = true;
    auto catalogue = UpgradeList::Instance();
    std::vector<std::string> missing;
    // Takes the link by reference to rewrite the member in place; a link that is already null
    // stays null and is not reported.
    auto resolve = [&](const ShopUpgrade*& link) {
        if (!link) return;
        const ShopUpgrade* found = catalogue->GetUpgradeWithId(link->id);
        if (!found) missing.push_back(link->id);
        link = found;
    };
    resolve(speedUpgrade);
    for (const ShopUpgrade*& link : speedUpgrades) resolve(link);
    if (missing.empty()) return;
    std::string ids;
    // Missing ids a and b are listed as "a", "b".
    for (const std::string& id : missing) ids += (ids.empty() ? "\"" : ", \"") + id + "\"";
    engine::Log::Warning("SegwayModel on '" + gameObject().name() + "': the upgrade catalogue has no " + ids +
                         "; the vehicle treats it as not bought.");
}

// With the first, second and fourth upgrades bought the result is 2, because the gap at the third
// ends the count.
int32_t SegwayModel::GetMaxPurchased() const {
    int32_t level = 0;
    for (const ShopUpgrade* upgrade : speedUpgrades) {
        if (!Bought(upgrade)) break;
        ++level;
    }
    return level;
}

void SegwayModel::DoUpdate() {
    if (!_linksResolved) ResolveCatalogueLinks();
    const bool bought = Bought(speedUpgrade);
    const int32_t level = GetMaxPurchased();
    if (model) model->SetActive(bought);
    if (meshRenderer) {
        meshRenderer->SetEnabled(bought);
        // Includes the purchase, so the effects go off without the vehicle even while the body
        // runs.
        const bool running = bought && animator->GetBool(kRunning);
        for (const auto& effect : segwayVFXs)
            if (effect) effect->gameObject().SetActive(running);
    }
    // Written only while bought; otherwise the body's height is left alone.
    if (bought) TransformExtensions::SetYLocalPosition(animator->transform(), offsetY);
    animator->SetInteger(kSpeed, level);
}

}  // namespace game
