#pragma once
// The chef's offer: when the player steps into the chef's zone once his wait
// is over, the panel offers his dish, a production boost for one station
// kind drawn afresh, for a rewarded ad. A watched ad starts the boost and
// shows the accepted page, whose close button moves the camera to the
// boosted area; the decline button (after three seconds) ends his turn.
// Either way he walks back to the kitchen. The panel holds the player
// while it shows.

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

class PanelChef : public OfferPanel, public LazyPanel<PanelChef> {
public:
    static constexpr const char* kTemplatePath = "UI/Panels/PanelChef";

    engine::Ref<engine::GameObject> panelTovi;
    engine::Ref<UITools::FlexibleUITextMesh> toviInfoLabel;
    engine::Ref<engine::Image> miniZefIcon;
    engine::Ref<engine::Image> resourceIcon;
    engine::Ref<engine::Image> resourceShine;
    engine::Ref<engine::GameObject> noThanksButton;
    engine::Ref<engine::GameObject> panelToviAccepted;

    // The accepted page is up and its close button not pressed yet.
    bool accepted = false;

    // Binds the chef's zone to this panel (IChefMenu).
    static void BindSetup();
    // "TOVI_" and the coin's name in upper case: TOVI_ICECREAM, TOVI_MONEY, TOVI_GEMS.
    static std::string Placement(CoinType station);
    // The term of the offer's text: "Tovi" and the coin's name (ToviIceCream).
    static std::string OfferTerm(CoinType station);

    // The offer, when the chef is not cooking and his wait is over; an
    // offer already on screen stays as it is.
    void Setup();

    PanelChef() : OfferPanel(false) {}

    engine::Task<> ActionAccelButton();
    void AccelReward();
    void ShowToviAccepted();
    void ToviAcceptedHide();
    void ActionClose();

private:
    static CoinType Station();
};

}  // namespace game
