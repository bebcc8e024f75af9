/*
 * Sells upgrades for the coins the player physically carries. PanelShop splits the available
 * upgrades by tab, each tab hands them to its slots by index, and each slot derives a status that
 * decides whether it shows and with which look. A purchase drops the carried items, runs the
 * upgrade's OnPurchase and refreshes the tabs; the video button gives coins for an ad and then
 * moves on to another coin. BuildPanelShop lays the slots out from the catalogue, so the refresh
 * must list a tab's upgrades in that same order for the rows to fit.
 */
#include "ui/panels/panel_shop.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/bound.h"
#include "core/coin_type.h"
#include "core/events_manager.h"
#include "core/sound_bank.h"
#include "engine/anim/particle_system.h"
#include "engine/assets/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/i18n/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "floor/economy/shop_upgrade.h"
#include "floor/economy/tuning_holder.h"
#include "floor/economy/upgrade_list.h"
#include "floor/items/physical_currency.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/level/atlas_manager.h"
#include "floor/level/level_director.h"
#include "floor/level/level_manager.h"
#include "floor/level/panel_requests.h"
#include "floor/player/player_manager.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/resource_station.h"
#include "flow/game_director.h"
#include "flow/player_director.h"
#include "services/analytics_manager.h"
#include "services/i_ads_rv_displayer.h"
#include "services/persistent_data_object.h"
#include "services/sound_manager.h"
#include "ui/panels/panel_show_toast.h"
#include "ui/panels/template_parts.h"

namespace game {

namespace {

using Status = Structs::ShopButtonStatus;
using Tab = Structs::ShopTab;
using engine::Color;

// The order fixes each tab's index in the panel's lists and its side: index 0 is placed left,
// index 1 right.
constexpr std::array<Tab, 2> kTabs{Tab::Player, Tab::Assistant};

const char* TabName(Tab tab) { return tab == Tab::Assistant ? "Assistant" : "Player"; }

// Identifiers go upper case by ASCII rules, whatever the locale.
std::string AsciiUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

constexpr auto UiSprite = &AtlasManager::UiSprite;

constexpr auto PlayClip = &SoundManager::PlayBankClip;

void StoreString(STRING_PARAMS key, const std::string& value) {
    if (auto store = PersistentDataObject::instance) store->SetString(key, value);
}

// No player or no currency manager counts as carrying nothing, so anything with a price reads as
// unaffordable.
int32_t Carried(CoinType coin) {
    PlayerManager* player = MainPlayer();
    return player && player->physicalCurrencyManager ? player->physicalCurrencyManager->AmountOf(coin) : 0;
}

// With no toast service bound the message is dropped and the caller carries on.
void ShowToast(const std::string& term) {
    if (IToasts* toasts = FindBound<IToasts>()) toasts->ShowToast(engine::Localization::Translate(term));
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The zone's request, answered by the lazy panel.
class ShopMenuAnswer : public IShopMenu {
public:
    // A runtime_error from making or showing the panel ends here as a log line instead of reaching
    // the zone that asked.
    void ShowShop() override {
        try {
            PanelShop::instance().Show(0.0f, {});
        } catch (const std::runtime_error& error) {
            engine::Log::Error(std::string("The shop stays closed: ") + error.what());
        }
    }
};

}  // namespace

// --- A button slot ------------------------------------------------------------

ShopUpgrade* ShopButton::upgrade() const {
    // The slot keeps an id and looks the upgrade up on each call. A slot that was never filled, or
    // a missing catalogue, gives null, which callers must check.
    if (_upgrade.empty()) return nullptr;
    auto catalogue = UpgradeList::Instance();
    return catalogue ? catalogue->GetUpgradeWithId(_upgrade) : nullptr;
}

// The order of the checks matters: an upgrade already bought is reported as purchased before its
// price is looked at, so an empty-handed player still sees it as owned.
Status ShopButton::GetStatusFor(const ShopUpgrade& upgrade) {
    if (!upgrade.available) return Status::Inactive;
    auto saved = PlayerDirector::instance;
    if (saved && saved->shopUpgradesData.HasPurchased(upgrade.id)) return Status::Purchased;
    // Entries of one coin are paid from the same carried items.
    std::array<int64_t, 3> price{};
    // Entries are added up per coin before comparing. With 40 Money carried, entries of 30 and 20
    // Money would each pass alone, but their total of 50 does not.
    for (const CoinAmount& entry : upgrade.purchaseCost.coinAmounts) {
        // Must come before the indexing below, as the coin type is used as a position in a
        // three-element array.
        if (!IsCoinType(entry.coinType)) return Status::Unaffordable;
        price[static_cast<size_t>(entry.coinType)] += entry.amount;
    }
    // Coins with a total of zero are skipped, so a free upgrade is available even without a
    // player.
    for (size_t coin = 0; coin < price.size(); ++coin)
        if (price[coin] > 0 && Carried(static_cast<CoinType>(coin)) < price[coin]) return Status::Unaffordable;
    return Status::Available;
}

// Gives the slot to this upgrade: name, tab colour, look and price rows. The id is stored here
// because OnClick finds its upgrade through it.
void ShopButton::SetStatus(const ShopUpgrade& upgrade) {
    if (nameText) nameText->SetText(engine::Localization::Translate(upgrade.shopName));
    _upgrade = upgrade.id;
    if (background) background->SetSprite(UiSprite(std::string("ShopPanel_Container_") + TabName(upgrade.shopTab)));
    status = GetStatusFor(upgrade);
    // A purchased upgrade keeps its slot only at the end of its chain. With A followed by B,
    // buying A hides A's slot and makes room for B in the same row; once B is bought it stays,
    // with the purchased look.
    const bool shown = status == Status::Unaffordable || status == Status::Available ||
                       (status == Status::Purchased && !upgrade.nextUpgrade);
    gameObject().SetActive(shown);
    SetActive(buttonUnavailable, status == Status::Unaffordable);
    SetActive(buttonAvailable, status == Status::Available);
    SetActive(buttonPurchased, status == Status::Purchased);

    const auto& entries = upgrade.purchaseCost.coinAmounts;
    // Runs to the longer of the two lists, as icons and texts may differ in number. Rows past the
    // price's entries are switched off: a one-entry price on a two-row slot shows row 0 and hides
    // row 1, clearing what an earlier upgrade left there.
    for (size_t k = 0; k < std::max(resourceIcons.size(), resourceTexts.size()); ++k) {
        const bool row = k < entries.size();
        if (k < resourceIcons.size() && resourceIcons[k]) {
            resourceIcons[k]->gameObject().SetActive(row);
            if (row) resourceIcons[k]->SetSprite(UiSprite(CoinTypeName(entries[k].coinType)));
        }
        if (k < resourceTexts.size() && resourceTexts[k]) {
            resourceTexts[k]->gameObject().SetActive(row);
            if (row) resourceTexts[k]->SetText(std::to_string(entries[k].amount));
        }
    }
}

// Checks, takes the payment, applies the upgrade, then refreshes the panel and reports the sale.
// The order keeps an upgrade from being applied before its price is taken.
void ShopButton::OnClick() {
    ShopUpgrade* bought = upgrade();
    // What the player carries now decides, not what the last refresh showed.
    if (bought) status = GetStatusFor(*bought);
    // Every refusal gets the same toast, including a slot without an upgrade and a tap on one
    // already purchased.
    if (!bought || !bought->available || status != Status::Available) {
        ShowToast(PanelShop::kNoResourcesTerm);
        return;
    }
    if (PlayerManager* player = MainPlayer(); player && player->physicalCurrencyManager) {
        // Payment goes item by item: an entry of 30 drops 30 carried items, each told to
        // disappear.
        for (const CoinAmount& entry : bought->purchaseCost.coinAmounts)
            for (int32_t n = 0; n < entry.amount; ++n) {
                // Ends this entry once none of the coin is left, so no drop is asked for that the
                // player cannot make.
                if (player->physicalCurrencyManager->AmountOf(entry.coinType) <= 0) break;
                player->DropPhysicalCurrency(entry.coinType, false).Disappear();
            }
    }
    bought->OnPurchase();
    // Asks first whether the panel exists, since instance() would otherwise make one just to
    // refresh it. The refresh comes after OnPurchase so that the statuses and the next link of the
    // chain take the purchase into account.
    if (PanelShop::IsIntantiate()) PanelShop::instance().UpdateButtons();
    if (buyVFX) buyVFX->Play();
    PlayClip(&SoundBank::buyShop);
    // Uses the local pointer, not upgrade(): the refresh above may have given this slot another
    // upgrade. Both strings are stored before BuyShop reports the sale.
    StoreString(STRING_PARAMS::shop_item_type, TabName(bought->shopTab));
    StoreString(STRING_PARAMS::shop_item_name, bought->shopName);
    if (auto analytics = AnalyticsManager::instance) analytics->BuyShop();
    if (bought->shopName == PanelShop::kRateUsUpgrade)
        if (auto director = GameDirector::instance) director->ShowRateUsWithDelay(PanelShop::kRateUsDelay);
}

// --- A tab ----------------------------------------------------------------------

void PanelShopTab::UpdateButtons(const std::vector<ShopUpgrade*>& upgrades) {
    // Slot i shows upgrade i. An upgrade whose predecessor is not yet bought stays hidden, which
    // keeps two links of a chain from showing in their shared row. Without saved data no
    // predecessor counts as bought, so just the first links can appear.
    auto saved = PlayerDirector::instance;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        // Switched off before anything else, so slots beyond the list or waiting for a predecessor
        // do not keep an old look; SetStatus switches the others back on.
        buttons[i]->gameObject().SetActive(false);
        if (i >= upgrades.size() || !upgrades[i]) continue;
        const ShopUpgrade& upgrade = *upgrades[i];
        const bool previousBought =
            !upgrade.previousUpgrade || (saved && saved->shopUpgradesData.HasPurchased(upgrade.previousUpgrade->id));
        if (previousBought) buttons[i]->SetStatus(upgrade);
    }
}

// Toggles the tab's content but only recolours its button, which sits outside the content and so
// stays there to be pressed.
void PanelShopTab::SetActive(bool value) {
    gameObject().SetActive(value);
    if (tabButton) tabButton->SetColor(value ? Color::White() : TuningHolder::Parameters().colorShopUnselectedTab);
}

// --- The panel --------------------------------------------------------------------

void PanelShop::BindMenu() { BindUnlessBound<ShopMenuAnswer, IShopMenu>(); }

// Each opening starts on the Player tab, whichever tab was open before, and works the statuses out
// again from what is carried now.
void PanelShop::Show(float delay, std::function<void()> callback) {
    PanelTransitions::Show(delay, std::move(callback));
    HoldPlayer(false);
    Setup(Tab::Player);
}

// The close event goes out last, after the player has been released, so its listeners find the
// player free of this panel's hold.
void PanelShop::Hide(bool obligue, float delay) {
    PanelTransitions::Hide(obligue, delay);
    ReleasePlayer();
    EventsManager::CastCloseShop();
}

// All tabs are refreshed here, not just the chosen one, so ShowTab can later switch between them
// without a refresh.
void PanelShop::Setup(Tab tab) {
    UpdateButtons();
    ShowTab(tab);
    SetupVideoButton();
}

void PanelShop::UpdateButtons() {
    auto saved = PlayerDirector::instance;
    // Without saved data the list is empty, and each tab then hides all its slots.
    const std::vector<ShopUpgrade*> available = saved ? saved->availableUpgrades() : std::vector<ShopUpgrade*>{};
    for (const auto& tab : tabs) {
        if (!tab) continue;
        std::vector<ShopUpgrade*> ofTab;
        for (ShopUpgrade* upgrade : available)
            if (upgrade->shopTab == tab->shopTab) ofTab.push_back(upgrade);
        tab->UpdateButtons(ofTab);
    }
}

// Also runs at each opening and after a video reward, through Setup, so the sound and the
// analytics event are not limited to taps on a tab.
void PanelShop::ShowTab(Tab tab) {
    PlayClip(&SoundBank::changeTabShop);
    if (title) title->SetText(engine::Localization::Translate(std::string("ShopTab") + TabName(tab),
                                                              engine::CaseModifier::Upper));
    // Goes through all tabs, since the ones not chosen must be hidden and dimmed too. tabLights is
    // matched to tabs by index. If no tab matches, currentTab keeps its value and nothing is
    // reported.
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i]) continue;
        tabs[i]->SetActive(false);
        const bool chosen = tabs[i]->shopTab == tab;
        if (i < tabLights.size() && tabLights[i]) tabLights[i]->gameObject().SetActive(chosen);
        if (!chosen) continue;
        tabs[i]->SetActive(true);
        currentTab = tab;
        // The Player tab, for example, is stored as "SHOP_PLAYER", ahead of the UIInteract event.
        StoreString(STRING_PARAMS::ui_element, "SHOP_" + AsciiUpper(TabName(tab)));
        if (auto analytics = AnalyticsManager::instance) analytics->UIInteract();
    }
}

void PanelShop::SetupVideoButton() {
    if (amountRewardText) amountRewardText->SetText(std::to_string(TuningHolder::Parameters().shopRewardVideo));
    // indexRewards is the number of a CoinType, so the icon shows the coin that OnGetReward will
    // hand out.
    if (rewardIcon) rewardIcon->SetSprite(UiSprite(CoinTypeName(static_cast<CoinType>(indexRewards))));
    StoreString(STRING_PARAMS::ad_name, kVideoPlacement);
    if (auto analytics = AnalyticsManager::instance) analytics->AdOption();
}

engine::Task<> PanelShop::OnClickVideo() {
    // Further taps are ignored from the start of an ad until it ends unrewarded or the reward has
    // been given, so one ad cannot be started on top of another.
    if (adPending) co_return;
    IAdsRVDisplayer* ads = FindBound<IAdsRVDisplayer>();
    if (!ads) co_return;
    adPending = true;
    // The panel may be destroyed while the ad runs. The handle tells after the wait whether
    // members can still be touched.
    engine::Ref<PanelShop> self(*this);
    // Named rather than a temporary of the co_await, which g++ 12 can destroy twice.
    engine::Task<bool> show = ads->DisplayAd(kVideoPlacement);
    const bool rewarded = co_await show;
    if (!self) co_return;
    if (rewarded)
        OnGetReward();
    else
        adPending = false;
}

// Gives the reward, and only in the completion callback clears adPending and moves to the next
// coin; the button stays locked while the reward is on its way.
void PanelShop::OnGetReward() {
    // Counted before the reward is given and captured by value, so the rotation does not depend on
    // what changes until the callback runs.
    const int32_t areasUnlocked = AreasUnlocked();
    auto director = GameDirector::instance;
    if (!director) {
        // Nothing is given without a director, but the flag must still be cleared, or the button
        // would ignore each later tap.
        adPending = false;
        return;
    }
    engine::Ref<PanelShop> self(*this);
    director->GiveRewards(static_cast<CoinType>(indexRewards), TuningHolder::Parameters().shopRewardVideo, true,
                          [self, areasUnlocked] {
                              if (!self) return;
                              self->adPending = false;
                              // Advanced after the payout, as GiveRewards above was given the coin
                              // of the old index.
                              self->indexRewards = NextRewardIndex(self->indexRewards, areasUnlocked);
                              // A shop closed meanwhile is refreshed at its next opening.
                              if (self->isShowing) self->Setup(self->currentTab);
                          });
}

int32_t PanelShop::NextRewardIndex(int32_t index, int32_t areasUnlocked) {
    // One coin per area, at most the three coins.
    const int32_t coins = std::min(areasUnlocked, 3);
    // With two areas the index goes 0, 1, 0; with five, the cap of three gives 0, 1, 2, 0. No
    // unlocked area gives 0, which also avoids a modulo by zero.
    return coins > 0 ? (index + 1) % coins : 0;
}

// An area counts as unlocked by its first station alone: it must be active and not locked. Areas
// without stations are skipped, and no director or level gives 0.
int32_t PanelShop::AreasUnlocked() {
    auto director = GameDirector::instance;
    auto level = director ? director->currentLevel : engine::Ref<LevelManager>();
    if (!level) return 0;
    int32_t count = 0;
    for (const auto& area : level->resourceAreas) {
        if (!area || area->resourceStations.empty()) continue;
        const auto& first = area->resourceStations.front();
        if (first && first->active && !first->locked()) ++count;
    }
    return count;
}

// --- The template -----------------------------------------------------------------

namespace {

constexpr Color kInk{0.15f, 0.17f, 0.22f, 1.0f};
constexpr Color kBuyGreen{0.3f, 0.75f, 0.35f, 1.0f};
constexpr Color kGrey{0.6f, 0.63f, 0.68f, 1.0f};
constexpr Color kBlue{0.2f, 0.55f, 0.95f, 1.0f};
// The rows' centres, from the top row down, in canvas points.
constexpr float kFirstRowY = 260.0f;
// Row r is centred at 260 - 215 * r, so 260, 45, -170 and so on. The slots are 200 high, which
// leaves 15 points between rows.
constexpr float kRowStep = 215.0f;
// Measured from the screen's centre; the builder converts it to the window's own -610.
constexpr float kVideoY = -650.0f;
// Cost rows per button: the catalogue's prices have at most two entries.
constexpr size_t kCostRows = 2;

using template_parts::Box;
using template_parts::Picture;
using template_parts::Label;

// A coloured button with a translated label.
engine::Button& PressButton(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                            engine::Vector2 position, Color color, const char* term, std::function<void()> press) {
    engine::Image& back = Picture(name, parent, size, position, color, true);
    Label("Text", back.transform(), size, {0.0f, 0.0f}, 44.0f, Color::White(), engine::Localization::Translate(term));
    auto& button = back.gameObject().AddComponent<engine::Button>();
    button.onClick.AddListener(std::move(press));
    return button;
}

// A status look of a button slot: a coloured plate with its label.
engine::GameObject& StatusLook(const std::string& name, engine::Transform& parent, Color color, const char* term) {
    // The three looks share one spot on the slot, so they would overlap if SetStatus switched on
    // more than one; it matches each to a different status.
    engine::Image& plate = Picture(name, parent, {220.0f, 120.0f}, {330.0f, 0.0f}, color);
    Label("Text", plate.transform(), {210.0f, 110.0f}, {0.0f, 0.0f}, 44.0f, Color::White(),
         engine::Localization::Translate(term));
    return plate.gameObject();
}

// Builds one slot with its parts wired to the ShopButton fields. It has no upgrade yet: names,
// prices and status arrive with SetStatus.
ShopButton& BuildShopButton(engine::Transform& parent, size_t slot, float y) {
    engine::Image& back = Picture("ShopButton" + std::to_string(slot), parent, {920.0f, 200.0f}, {0.0f, y},
                                  Color(0.98f, 0.99f, 1.0f, 1.0f), true);
    engine::GameObject& object = back.gameObject();
    auto& button = object.AddComponent<ShopButton>();
    // The tab's colour as a stripe along the slot's left edge.
    button.background = &Picture("Background", object.transform(), {14.0f, 170.0f}, {-445.0f, 0.0f}, Color::White());
    button.nameText = &Label("Name", object.transform(), {560.0f, 80.0f}, {-150.0f, 45.0f}, 46.0f, kInk);
    button.buttonUnavailable = &StatusLook("ButtonUnavailable", object.transform(), kGrey, "ShopBuy");
    button.buttonAvailable = &StatusLook("ButtonAvailable", object.transform(), kBuyGreen, "ShopBuy");
    button.buttonPurchased = &StatusLook("ButtonPurchased", object.transform(), kBlue, "ShopPurchased");
    button.buyVFX = &Box("BuyVFX", object.transform(), {10.0f, 10.0f}, {330.0f, 0.0f})
                         .AddComponent<engine::ParticleSystem>();
    // Icon and text sit side by side: row 0 at x -390 and -285, row 1 at -160 and -55.
    for (size_t k = 0; k < kCostRows; ++k) {
        const float x = -390.0f + 230.0f * static_cast<float>(k);
        button.resourceIcons.emplace_back(
            &Picture("ResourceIcon" + std::to_string(k), object.transform(), {64.0f, 64.0f}, {x, -45.0f}, Color::White()));
        button.resourceTexts.emplace_back(
            &Label("ResourceText" + std::to_string(k), object.transform(), {140.0f, 70.0f}, {x + 105.0f, -45.0f},
                  42.0f, kInk));
    }
    engine::Ref<ShopButton> handle(button);
    // The whole slot is the button, so a tap on the grey look also reaches OnClick and brings up
    // the toast. The handle makes a click after the slot is gone do nothing.
    object.AddComponent<engine::Button>().onClick.AddListener([handle] {
        if (handle) handle->OnClick();
    });
    // Stays hidden until a refresh assigns an upgrade that should show.
    object.SetActive(false);
    return button;
}

// The available upgrades of the tab in catalogue order, each with its row: a
// chain's upgrades share the row of its first, as only one of them shows.
std::vector<size_t> ChainRows(Tab tab) {
    std::vector<ShopUpgrade*> ofTab;
    // A catalogue that fails to load is logged and leaves the list empty, so the shop is still
    // built, with no slots in this tab.
    try {
        if (auto catalogue = UpgradeList::Instance())
            for (const auto& upgrade : catalogue->upgrades)
                if (upgrade && upgrade->available && upgrade->shopTab == tab) ofTab.push_back(upgrade.get());
    } catch (const engine::AssetError& error) {
        engine::Log::Error(std::string("The shop shows no upgrades: ") + error.what());
    }
    std::vector<size_t> rows;
    size_t heads = 0;
    for (size_t i = 0; i < ofTab.size(); ++i) {
        // Searches only the entries before i, whose rows are already known. For A1, B1, A2 after
        // A1, then C1, the rows come out as 0, 1, 0, 2. A predecessor listed later, in another tab
        // or unavailable is not found, and the upgrade starts a row of its own.
        const auto previous = std::find(ofTab.begin(), ofTab.begin() + static_cast<std::ptrdiff_t>(i),
                                        ofTab[i]->previousUpgrade);
        if (ofTab[i]->previousUpgrade && previous != ofTab.begin() + static_cast<std::ptrdiff_t>(i))
            rows.push_back(rows[static_cast<size_t>(previous - ofTab.begin())]);
        else
            rows.push_back(heads++);
    }
    return rows;
}

}  // namespace

// Builds the whole panel in code under the given parent and returns it inactive. Slots are created
// once, from the catalogue as it is now; later refreshes fill these slots and add none.
engine::GameObject& BuildPanelShop(engine::Transform* parent) {
    engine::GameObject& object = engine::ui::CreateUIObject("PanelShop", parent);
    engine::RectTransform& rect = engine::ui::RectOf(object);
    // Anchors at opposite corners with zero offsets stretch the panel over its whole parent.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    auto& panel = object.AddComponent<PanelShop>();
    panel.panelFade = &object.AddComponent<engine::CanvasGroup>();
    panel.typeShow = PanelTransitions::TypeTransitions::Fade;
    panel.typeHide = PanelTransitions::TypeTransitions::Fade;
    panel.FadeTime = 0.3f;
    engine::Ref<PanelShop> handle(panel);
    // Wraps a press handler so that it does nothing once the panel is destroyed; the buttons hold
    // a handle, not a bare reference.
    auto onPanel = [handle](std::function<void(PanelShop&)> press) {
        return [handle, press = std::move(press)] {
            if (handle) press(*handle.TryGet());
        };
    };

    // The dimmed floor behind takes no touch while the shop shows.
    Picture("Dim", object.transform(), {1080.0f, 1920.0f}, {0.0f, 0.0f}, Color(0.0f, 0.0f, 0.0f, 0.55f), true);
    // The window's centre lies 40 points below the screen's, which is why the helper below adds 40
    // to y: a title wanted at 620 goes to 660 inside the window.
    engine::Transform& window =
        Picture("Window", object.transform(), {1000.0f, 1520.0f}, {0.0f, -40.0f}, Color(0.95f, 0.96f, 0.98f, 1.0f), true)
            .transform();
    // Children of the window are placed in canvas points from the screen's centre.
    auto at = [](float x, float y) { return engine::Vector2(x, y + 40.0f); };
    panel.title = &Label("Title", window, {700.0f, 100.0f}, at(0.0f, 620.0f), 64.0f, kInk);
    PressButton("ButtonClose", window, {120.0f, 120.0f}, at(420.0f, 620.0f), Color(0.9f, 0.3f, 0.3f, 1.0f), "ShopClose",
                onPanel([](PanelShop& p) { p.Hide(false, 0.0f); }));

    // Adds one light and one tab per pass, in step, because ShowTab pairs the two lists by index.
    for (size_t i = 0; i < kTabs.size(); ++i) {
        const Tab tab = kTabs[i];
        const float x = i == 0 ? -230.0f : 230.0f;
        engine::Button& tabButton =
            PressButton(std::string("Tab") + TabName(tab), window, {440.0f, 130.0f}, at(x, 470.0f), Color::White(),
                        (std::string("ShopTab") + TabName(tab)).c_str(),
                        onPanel([tab](PanelShop& p) { p.ShowTab(static_cast<int32_t>(tab)); }));
        // PressButton makes white text, which could not be read on the white button of the
        // selected tab.
        tabButton.transform().Find("Text")->GetComponent<engine::TextLabel>()->SetColor(kInk);
        panel.tabLights.emplace_back(
            &Picture("Light", tabButton.transform(), {440.0f, 16.0f}, {0.0f, -73.0f}, Color(1.0f, 0.75f, 0.1f, 1.0f)));

        engine::GameObject& content = Box(std::string("Content") + TabName(tab), window, {1000.0f, 900.0f}, at(0.0f, 0.0f));
        auto& shopTab = content.AddComponent<PanelShopTab>();
        shopTab.shopTab = tab;
        shopTab.tabButton = tabButton.GetComponent<engine::Image>();
        const std::vector<size_t> rows = ChainRows(tab);
        for (size_t slot = 0; slot < rows.size(); ++slot) {
            // Slots of one chain get the same y and lie on top of each other; the rules for hiding
            // slots let one of them show at a time.
            const float y = kFirstRowY - kRowStep * static_cast<float>(rows[slot]);
            shopTab.buttons.emplace_back(&BuildShopButton(content.transform(), slot, y));
        }
        panel.tabs.emplace_back(&shopTab);
    }

    engine::Image& video = Picture("PanelVideo", window, {920.0f, 180.0f}, at(0.0f, kVideoY), Color(1.0f, 0.93f, 0.75f, 1.0f));
    panel.panelVideo = &video.gameObject();
    panel.rewardIcon = &Picture("RewardIcon", video.transform(), {110.0f, 110.0f}, {-370.0f, 0.0f}, Color::White());
    panel.amountRewardText = &Label("Amount", video.transform(), {150.0f, 100.0f}, {-240.0f, 0.0f}, 56.0f, kInk);
    Label("Gift", video.transform(), {260.0f, 100.0f}, {-40.0f, 0.0f}, 44.0f, kInk,
         engine::Localization::Translate("ShopVideo"));
    PressButton("ButtonVideo", video.transform(), {280.0f, 130.0f}, {280.0f, 0.0f}, kBlue, "ShopWatch",
                onPanel([](PanelShop& p) { p.OnClickVideo(); }));

    // Switched off once everything is wired, so the panel stays out of sight until it is shown.
    object.SetActive(false);
    return object;
}

}  // namespace game
