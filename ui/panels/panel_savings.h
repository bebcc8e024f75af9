#pragma once
// The offline-earnings popup of the level start: what the level earned
// while the game was closed, taken as it is or multiplied for a rewarded
// ad. It holds the player and switches the joystick off while it shows; the
// decline button comes after three seconds. A panel destroyed while it
// shows gives the player and the joystick back (the base's release).

#include <cstdint>

#include "engine/async/task.h"
#include "engine/core/object.h"
#include "ui/panels/lazy_panel.h"
#include "ui/panels/offer_panel.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

namespace game {

class PanelSavings : public OfferPanel, public LazyPanel<PanelSavings> {
public:
    static constexpr const char* kTemplatePath = "UI/Panels/PanelSavings";
    static constexpr const char* kPlacement = "OFFLINE_EARNINGS_X2";

    engine::Ref<engine::TextLabel> iceCreamsAmount, moneyAmount, gemsAmount;
    engine::Ref<engine::TextLabel> iceCreamsIncreaseAmount, moneyIncreaseAmount, gemsIncreaseAmount;
    engine::Ref<engine::TextLabel> x2IceCreams, x2Money, x2Gems;
    engine::Ref<engine::GameObject> noThanksButton;

    PanelSavings() : OfferPanel(true) {}

    // Binds the offline check's offer to this panel (ISavingsOffer).
    static void BindSetup();

    void Setup(int32_t iceCreams, int32_t money, int32_t gems);

    engine::Task<> OnClickVideo();
    void OnGetReward();
    void OnCLickNoThanks();
};

}  // namespace game
