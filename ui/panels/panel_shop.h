#pragma once
// The upgrade shop, opened by stepping into the shop's zone. One tab per
// shop tab lists the catalogue's available upgrades of its kind, each on its
// own button slot with its name, its price in items and its status; buying
// pays the price with carried items and applies the upgrade. A rewarded
// video gives a handful of items of one coin, the coin moving on to the next
// open area's after each gift. The player is held while the shop shows.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/structs.h"
#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "ui/panels/lazy_panel.h"
#include "ui/panels/panel_transitions.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class TextLabel;
class Transform;
}  // namespace engine

namespace game {

class ShopUpgrade;

// One button slot of a tab: shows one upgrade and buys it when pressed.
class ShopButton : public engine::Behaviour {
public:
    using Status = Structs::ShopButtonStatus;

    engine::Ref<engine::Image> background;
    engine::Ref<engine::TextLabel> nameText;
    // The three status looks; exactly the one of the status shows.
    engine::Ref<engine::GameObject> buttonUnavailable, buttonAvailable, buttonPurchased;
    engine::Ref<engine::ParticleSystem> buyVFX;
    // Cost row k shows the coin and amount of the price's entry k.
    std::vector<engine::Ref<engine::Image>> resourceIcons;
    std::vector<engine::Ref<engine::TextLabel>> resourceTexts;
    Status status = Status::Inactive;
    // The id of the upgrade shown; the catalogue is asked for it at each use.
    std::string _upgrade;

    // Shows the upgrade with its name, tab look, status and price; the slot
    // shows unless the upgrade is inactive, or bought with a successor.
    void SetStatus(const ShopUpgrade& upgrade);
    // Buys the upgrade when the player carries its price now, else says so
    // with a toast and takes nothing.
    void OnClick();
    // The upgrade shown; nullptr when none is or the catalogue lacks it.
    ShopUpgrade* upgrade() const;

    // Inactive when not available, Purchased when bought, Available when the
    // player carries every coin of the price (the entries of one coin
    // together), else Unaffordable.
    static Status GetStatusFor(const ShopUpgrade& upgrade);
};

// One tab: its content object (this component's), its tab button's image and
// its button slots in display order.
class PanelShopTab : public engine::Behaviour {
public:
    Structs::ShopTab shopTab = Structs::ShopTab::Player;
    engine::Ref<engine::Image> tabButton;
    std::vector<engine::Ref<ShopButton>> buttons;

    // Slot i shows upgrade i when it heads its chain or follows a bought
    // one; every other slot hides.
    void UpdateButtons(const std::vector<ShopUpgrade*>& upgrades);
    // Shows or hides the content; the tab button is white when active and
    // the unselected-tab colour otherwise.
    void SetActive(bool value);
};

class PanelShop : public PanelTransitions, public LazyPanel<PanelShop> {
public:
    static constexpr const char* kTemplatePath = "UI/Panels/PanelShop";
    static constexpr const char* kVideoPlacement = "RESOURCES_SHOP";
    // What the toast says at a press that cannot buy.
    static constexpr const char* kNoResourcesTerm = "ShopToastNoResources";
    // The upgrade whose purchase asks for a rating, and how many seconds later.
    static constexpr const char* kRateUsUpgrade = "ShopSpeed3";
    static constexpr float kRateUsDelay = 2.5f;

    engine::Ref<engine::TextLabel> title;
    engine::Ref<engine::GameObject> panelVideo;
    engine::Ref<engine::TextLabel> amountRewardText;
    engine::Ref<engine::Image> rewardIcon;
    std::vector<engine::Ref<engine::Image>> tabLights;
    std::vector<engine::Ref<PanelShopTab>> tabs;
    // The coin (as its number) of the next video gift; not saved.
    int32_t indexRewards = 0;
    Structs::ShopTab currentTab = Structs::ShopTab::Player;
    // A gift's video is on screen or its items are on their way: the video
    // button does nothing meanwhile.
    bool adPending = false;

    // Answers the shop zone's request (IShopMenu) with this panel.
    static void BindMenu();

    // The base show, the player held, the Player tab refreshed.
    void Show(float delay, std::function<void()> callback) override;
    // The base hide, the player let go, the shop's close raised on the hub.
    void Hide(bool obligue, float delay) override;
    using PanelTransitions::Hide;

    void Setup(Structs::ShopTab tab);
    void UpdateButtons();
    void ShowTab(Structs::ShopTab tab);
    void ShowTab(int32_t tab) { ShowTab(static_cast<Structs::ShopTab>(tab)); }
    void SetupVideoButton();
    engine::Task<> OnClickVideo();
    void OnGetReward();

    // The coin after `index` among `areasUnlocked` open areas; 0 when none is open.
    static int32_t NextRewardIndex(int32_t index, int32_t areasUnlocked);
    // The level's areas whose first slot is active and bought.
    static int32_t AreasUnlocked();
};

// The template: the shop window with its two tabs, one button slot per
// catalogue entry of the tab (a chain's slots share one row), the video
// block and the close button.
engine::GameObject& BuildPanelShop(engine::Transform* parent);

}  // namespace game
