#pragma once
// The expedition panel, on the page the saved expedition calls for: with
// none out, the start page offers one for each coin type; while one runs,
// the accelerate page offers a shorter trip for a rewarded ad; once it is
// back, the claim page pays its haul, multiplied for a rewarded ad. A trip
// already shortened has no page. The panel holds the player while it shows.

#include <cstdint>
#include <functional>
#include <string>

#include "core/coin_type.h"
#include "engine/async/task.h"
#include "engine/core/object.h"
#include "ui/panels/lazy_panel.h"
#include "ui/panels/offer_panel.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

namespace UITools {
class FlexibleUITextMesh;
}

struct ExpeditionData;

class PanelExpedition : public OfferPanel, public LazyPanel<PanelExpedition> {
public:
    static constexpr const char* kTemplatePath = "UI/Panels/PanelExpedition";
    static constexpr const char* kAccelPlacement = "EXPEDITION_REDUCE_TIME";
    static constexpr const char* kMultiplyPlacement = "EXPEDITION_MULTIPLY";

    enum class RewardTypes : int32_t { Accel = 0, Multiply = 1 };
    // The page on screen; None for a shortened trip, which has none.
    enum class Pages : int32_t { None = 0, Start = 1, Accel = 2, Claim = 3 };

    engine::Ref<engine::GameObject> startExpeditionPanel;
    engine::Ref<UITools::FlexibleUITextMesh> iceCreamsAmountLabel, moneyAmountLabel, gemsAmountLabel,
        deliveryTimeLabel;
    engine::Ref<engine::GameObject> accelExpeditionPanel;
    engine::Ref<UITools::FlexibleUITextMesh> currentTimeLabel, reducedTimeLabel;
    engine::Ref<engine::GameObject> noThanksButtonAccel;
    engine::Ref<engine::GameObject> claimExpeditionPanel;
    engine::Ref<UITools::FlexibleUITextMesh> resourcesAmountLabel;
    engine::Ref<engine::Image> resourcesIcon;
    engine::Ref<UITools::FlexibleUITextMesh> factor, multiplyResourcesAmountLabel;
    engine::Ref<engine::Image> multiplyResourcesIcon;
    engine::Ref<engine::GameObject> noThanksButtonClaim;
    RewardTypes lastRewardType = RewardTypes::Accel;

    Pages page = Pages::None;

    PanelExpedition() : OfferPanel(false) {}

    // Binds the expedition zone's and the manager's opening (IExpeditionMenu).
    static void BindSetup();
    // Deactivates the panel, then shows it on the page the expedition calls for.
    void Reopen();

    // Picks the page, holds the player and shows; a shortened trip shows nothing.
    void Show(float delay, std::function<void()> callback) override;

    void ActionExpeditionIceCream() { StartExpedition(CoinType::IceCream); }
    void ActionExpeditionMoney() { StartExpedition(CoinType::Money); }
    void ActionExpeditionGems() { StartExpedition(CoinType::Gems); }
    engine::Task<> ActionAccelVideoReward();
    void ActionNoAccelVideoReward();
    engine::Task<> ActionClaimVideoReward();
    void ActionClaimReward();
    void ActionClose() { Hide(0.0f); }
    void OnGetReward();
    void EndExpeditionSetup();

private:
    void StartExpedition(CoinType coinType);
    void ShowStartPage();
    void ShowAccelPage();
    void ShowClaimPage(const ExpeditionData& expedition);
    void SwitchPage(Pages shown);
    // The watch button of `shown`, asking for the `kind` of video.
    engine::Task<> WatchVideo(Pages shown, RewardTypes kind, const char* placement);
};

}  // namespace game
