/*
 * Builds the object trees of the chef's offer, the expedition panel and the offline-earnings
 * popup. Each builder makes a dimmed root carrying the panel component, adds windows with labels,
 * pictures and buttons, and stores the parts the panel later fills or switches in its Ref fields.
 * Buttons reach the panel through a handle and call its methods; amounts and times are left empty
 * for the panel to fill. Rows per coin type depend on kCoins and the pointer arrays in each
 * builder keeping one order. The builders return the panel's root object, inactive for the chef
 * and the expedition.
 */
#include "ui/panels/offer_templates.h"

#include <functional>
#include <string>

#include "core/coin_type.h"
#include "engine/core/game_object.h"
#include "engine/i18n/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "floor/economy/currencies.h"
#include "ui/panels/panel_chef.h"
#include "ui/panels/panel_expedition.h"
#include "ui/panels/panel_savings.h"
#include "ui/panels/template_parts.h"
#include "ui/widgets/flexible_ui_text_mesh.h"

namespace game {

namespace {

using engine::Color;
using engine::Vector2;

// The backing of every window. kInk is the text colour on it; Press turns its own labels white
// instead.
const Color kWindow{0.96f, 0.97f, 1.0f, 1.0f};
const Color kInk{0.16f, 0.2f, 0.3f, 1.0f};
// Green is for going ahead (watch, start, Ok), grey for declining or closing, which includes
// taking the plain haul on the claim page.
const Color kWatchGreen{0.3f, 0.75f, 0.35f, 1.0f};
const Color kDeclineGrey{0.55f, 0.6f, 0.68f, 1.0f};
// The row order of the expedition and savings panels. The pointer arrays in their builders are
// matched to it by index alone, so a change of order here needs the same change there, or one
// coin's amount lands beside another coin's icon.
constexpr CoinType kCoins[] = {CoinType::IceCream, CoinType::Money, CoinType::Gems};

using template_parts::Box;

// Without `text` the label starts empty, to be filled by the panel through the Ref the builder
// stores.
engine::TextLabel& Text(const std::string& name, engine::Transform& parent, Vector2 size, Vector2 position,
                        float fontSize, const std::string& text = {}) {
    return template_parts::Label(name, parent, size, position, fontSize, kInk, text);
}

// The label and its FlexibleUITextMesh sit on the same object, joined by `textMesh`. The chef's
// and the expedition's code sets text through that field and skips a label where it is null, so
// without the link the text would stay blank with no error.
UITools::FlexibleUITextMesh& Flexible(const std::string& name, engine::Transform& parent, Vector2 size,
                                      Vector2 position, float fontSize) {
    engine::TextLabel& label = Text(name, parent, size, position, fontSize);
    auto& text = label.gameObject().AddComponent<UITools::FlexibleUITextMesh>();
    text.textMesh = &label;
    return text;
}

// Makes the picture without a sprite. PanelChef::Setup and PanelExpedition::ShowClaimPage set the
// sprites of theirs, as these depend on the dish or the haul.
engine::Image& Picture(const std::string& name, engine::Transform& parent, Vector2 size, Vector2 position,
                       Color color = Color::White()) {
    return template_parts::Picture(name, parent, size, position, color);
}

engine::Image& CoinIcon(const std::string& name, engine::Transform& parent, Vector2 size, Vector2 position,
                        CoinType coin) {
    engine::Image& icon = Picture(name, parent, size, position);
    // Set once at build time, since a row stands for one fixed coin. Currencies therefore has to
    // be available when the expedition and savings templates are built, not just when they show.
    icon.SetSprite(Currencies::Instance()->GetIconFor(coin));
    return icon;
}

// A button with its translated label; `press` runs on the live panel.
template <class P>
engine::GameObject& Press(const std::string& name, engine::Transform& parent, Vector2 position, const char* term,
                          Color color, P& panel, std::function<void(P&)> press, Vector2 size = {380.0f, 120.0f}) {
    // Callers spell out P: a lambda cannot deduce std::function<void(P&)>, but once P is given it
    // converts to it.
    engine::GameObject& object = Box(name, parent, size, position);
    object.AddComponent<engine::Image>().SetColor(color);
    auto& label = Text("Text", object.transform(), size, {0.0f, 0.0f}, 44.0f, engine::Localization::Translate(term));
    label.SetColor(Color::White());
    // The listener keeps a handle and not a reference, so a press that comes when the panel is
    // gone tests false and does nothing.
    engine::Ref<P> handle(panel);
    object.AddComponent<engine::Button>().onClick.AddListener([handle, press] {
        if (handle) press(*handle.TryGet());
    });
    return object;
}

// A full-screen panel dimming the floor, whose fades run on its root's group.
template <class P>
P& OfferRoot(const std::string& name, engine::Transform* parent) {
    engine::GameObject& object = template_parts::PanelRoot(name, parent);
    // The dim takes the touches that miss the window, so the floor gets none.
    template_parts::Fill(object, Color(0.0f, 0.0f, 0.0f, 0.55f));
    return template_parts::AddPanel<P>(object, PanelTransitions::TypeTransitions::Fade,
                                       PanelTransitions::TypeTransitions::Fade, 0.3f);
}

engine::GameObject& Window(const std::string& name, engine::Transform& parent, Vector2 size, const char* title) {
    engine::GameObject& window = Box(name, parent, size, {0.0f, 0.0f});
    window.AddComponent<engine::Image>().SetColor(kWindow);
    // Positions count from the window's centre with y upwards, so the title's centre stays 90
    // below the top edge at any height: a window 1150 high gives y = 575 - 90 = 485, one 700 high
    // gives 260.
    Text("Title", window.transform(), {size.x - 60.0f, 110.0f}, {0.0f, size.y * 0.5f - 90.0f}, 60.0f,
         engine::Localization::Translate(title));
    return window;
}

}  // namespace

// The chef's offer: the dish's station picture with the coin in its glow,
// the offer's text, the watch and the decline buttons; and the accepted page
// with its close button.
engine::GameObject& BuildPanelChef(engine::Transform* parent) {
    auto& panel = OfferRoot<PanelChef>("PanelChef", parent);
    engine::Transform& root = panel.transform();

    // This local `offer` is the page object, not the panel's OfferGuard of the same name.
    engine::GameObject& offer = Window("PanelTovi", root, {900.0f, 1150.0f}, "ChefOfferTitle");
    engine::Transform& page = offer.transform();
    // Glow and coin share one centre; at 420 against 220 the glow reaches 100 past the coin on
    // each side.
    panel.resourceShine = &Picture("ResourceShine", page, {420.0f, 420.0f}, {120.0f, 180.0f});
    panel.resourceIcon = &Picture("ResourceIcon", page, {220.0f, 220.0f}, {120.0f, 180.0f});
    panel.miniZefIcon = &Picture("MiniZefIcon", page, {240.0f, 240.0f}, {-230.0f, 180.0f});
    panel.toviInfoLabel = &Flexible("ToviInfo", page, {800.0f, 200.0f}, {0.0f, -120.0f}, 46.0f);
    // The task returned by the ad method is not kept here: the press returns without waiting, and
    // the reward arrives through the panel's callback.
    Press<PanelChef>("ButtonWatch", page, {0.0f, -320.0f}, "OfferWatch", kWatchGreen, panel,
                     [](PanelChef& p) { p.ActionAccelButton(); });
    // Kept in the panel, unlike the watch button, because Setup hands it to DelayNoThanks to hide
    // and bring back.
    panel.noThanksButton = &Press<PanelChef>("ButtonNoThanks", page, {0.0f, -470.0f}, "NoThanks", kDeclineGrey, panel,
                                             [](PanelChef& p) { p.ActionClose(); }, {300.0f, 90.0f});
    panel.panelTovi = &offer;

    // Lies at the same centre as the offer page, so only one of the two may be active;
    // ShowToviAccepted swaps them.
    engine::GameObject& done = Window("PanelToviAccepted", root, {900.0f, 700.0f}, "ToviAccepted");
    Press<PanelChef>("ButtonOk", done.transform(), {0.0f, -200.0f}, "Ok", kWatchGreen, panel,
                     [](PanelChef& p) { p.ToviAcceptedHide(); });
    panel.panelToviAccepted = &done;
    done.SetActive(false);

    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

// The expedition panel: the start page with one row per coin type (what the
// trip brings and its button) and the trip's length; the accelerate page
// with the full and the shortened length; the claim page with the haul
// plain and multiplied.
engine::GameObject& BuildPanelExpedition(engine::Transform* parent) {
    auto& panel = OfferRoot<PanelExpedition>("PanelExpedition", parent);
    engine::Transform& root = panel.transform();

    engine::GameObject& start = Window("StartExpeditionPanel", root, {900.0f, 1250.0f}, "ZoneExpedition");
    using Start = void (PanelExpedition::*)();
    // Entry i starts the trip for kCoins[i]; `amounts` below follows the same order.
    const Start starts[] = {&PanelExpedition::ActionExpeditionIceCream, &PanelExpedition::ActionExpeditionMoney,
                            &PanelExpedition::ActionExpeditionGems};
    engine::Ref<UITools::FlexibleUITextMesh>* amounts[] = {&panel.iceCreamsAmountLabel, &panel.moneyAmountLabel,
                                                           &panel.gemsAmountLabel};
    for (size_t i = 0; i < 3; ++i) {
        const std::string coin = CoinTypeName(kCoins[i]);
        // Rows go down in steps of 220: y = 300, 80, -140. The last icon ends at -210, which
        // leaves room for the trip's length at -370. A fourth row would land at -360, on top of
        // it.
        const float y = 300.0f - 220.0f * static_cast<float>(i);
        CoinIcon("Icon" + coin, start.transform(), {140.0f, 140.0f}, {-320.0f, y}, kCoins[i]);
        *amounts[i] = &Flexible("Amount" + coin, start.transform(), {240.0f, 120.0f}, {-110.0f, y}, 56.0f);
        // Copied into the lambda by value, so each button keeps its own start method after the
        // loop has moved on.
        const Start action = starts[i];
        Press<PanelExpedition>("ButtonStart" + coin, start.transform(), {230.0f, y}, "ExpeditionStart", kWatchGreen,
                               panel, [action](PanelExpedition& p) { (p.*action)(); }, {300.0f, 120.0f});
    }
    panel.deliveryTimeLabel = &Flexible("DeliveryTime", start.transform(), {600.0f, 90.0f}, {0.0f, -370.0f}, 44.0f);
    // The start page opens no offer, so this button only hides the panel and is there from the
    // start, with no delay.
    Press<PanelExpedition>("ButtonClose", start.transform(), {0.0f, -500.0f}, "Close", kDeclineGrey, panel,
                           [](PanelExpedition& p) { p.ActionClose(); }, {300.0f, 90.0f});
    panel.startExpeditionPanel = &start;

    // The three windows are stacked on one centre. SwitchPage turns on the one that matches the
    // page and turns off the others.
    engine::GameObject& accel = Window("AccelExpeditionPanel", root, {900.0f, 1000.0f}, "ExpeditionAccelTitle");
    panel.currentTimeLabel = &Flexible("CurrentTime", accel.transform(), {340.0f, 120.0f}, {-200.0f, 150.0f}, 56.0f);
    Text("Arrow", accel.transform(), {100.0f, 120.0f}, {0.0f, 150.0f}, 56.0f, ">");
    panel.reducedTimeLabel = &Flexible("ReducedTime", accel.transform(), {340.0f, 120.0f}, {200.0f, 150.0f}, 56.0f);
    Press<PanelExpedition>("ButtonWatch", accel.transform(), {0.0f, -120.0f}, "OfferWatch", kWatchGreen, panel,
                           [](PanelExpedition& p) { p.ActionAccelVideoReward(); });
    // Stored for DelayNoThanks, which Show or StartExpedition calls once this page is up.
    panel.noThanksButtonAccel =
        &Press<PanelExpedition>("ButtonNoThanks", accel.transform(), {0.0f, -300.0f}, "NoThanks", kDeclineGrey,
                                panel, [](PanelExpedition& p) { p.ActionNoAccelVideoReward(); }, {300.0f, 90.0f});
    panel.accelExpeditionPanel = &accel;

    engine::GameObject& claim = Window("ClaimExpeditionPanel", root, {900.0f, 1100.0f}, "ExpeditionClaimTitle");
    // The claim page reads downwards as a sum: the plain haul at y 230, "x" and the factor at 60,
    // the multiplied haul at -110. ShowClaimPage fills both icons with the same sprite.
    panel.resourcesIcon = &Picture("ResourcesIcon", claim.transform(), {160.0f, 160.0f}, {-250.0f, 230.0f});
    panel.resourcesAmountLabel =
        &Flexible("ResourcesAmount", claim.transform(), {300.0f, 120.0f}, {0.0f, 230.0f}, 60.0f);
    Text("Times", claim.transform(), {60.0f, 100.0f}, {-60.0f, 60.0f}, 48.0f, "x");
    panel.factor = &Flexible("Factor", claim.transform(), {160.0f, 100.0f}, {40.0f, 60.0f}, 48.0f);
    panel.multiplyResourcesIcon =
        &Picture("MultiplyResourcesIcon", claim.transform(), {160.0f, 160.0f}, {-250.0f, -110.0f});
    panel.multiplyResourcesAmountLabel =
        &Flexible("MultiplyResourcesAmount", claim.transform(), {300.0f, 120.0f}, {0.0f, -110.0f}, 60.0f);
    Press<PanelExpedition>("ButtonWatch", claim.transform(), {0.0f, -290.0f}, "OfferWatch", kWatchGreen, panel,
                           [](PanelExpedition& p) { p.ActionClaimVideoReward(); });
    // Taking the plain haul is how this offer is declined, so the claim button is the one held
    // back by the delay.
    panel.noThanksButtonClaim =
        &Press<PanelExpedition>("ButtonClaim", claim.transform(), {0.0f, -440.0f}, "ExpeditionClaim", kDeclineGrey,
                                panel, [](PanelExpedition& p) { p.ActionClaimReward(); }, {300.0f, 90.0f});
    panel.claimExpeditionPanel = &claim;

    // The start page is left active, in line with a panel that has no trip out; SwitchPage sets
    // all three again before each page is shown.
    accel.SetActive(false);
    claim.SetActive(false);
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

// The offline-earnings popup: one row per coin type with the plain amount,
// the multiplier and the multiplied amount; the watch and the decline
// buttons. Saved active: its set-up shows it at once.
engine::GameObject& BuildPanelSavings(engine::Transform* parent) {
    auto& panel = OfferRoot<PanelSavings>("PanelSavings", parent);
    engine::GameObject& window = Window("Window", panel.transform(), {900.0f, 1150.0f}, "SavingsTitle");
    engine::Transform& page = window.transform();
    // Three arrays parallel to kCoins: the plain amount, the multiplier and the multiplied amount.
    // These are bare TextLabels, without the FlexibleUITextMesh used by the other two panels.
    engine::Ref<engine::TextLabel>* plain[] = {&panel.iceCreamsAmount, &panel.moneyAmount, &panel.gemsAmount};
    engine::Ref<engine::TextLabel>* times[] = {&panel.x2IceCreams, &panel.x2Money, &panel.x2Gems};
    engine::Ref<engine::TextLabel>* more[] = {&panel.iceCreamsIncreaseAmount, &panel.moneyIncreaseAmount,
                                              &panel.gemsIncreaseAmount};
    for (size_t i = 0; i < 3; ++i) {
        const std::string coin = CoinTypeName(kCoins[i]);
        // Rows sit at y = 300, 100, -100. Across a row the parts span -395 to -265, -240 to -40,
        // -20 to 120 and 140 to 380, so they do not overlap and stay inside the window's half
        // width of 450.
        const float y = 300.0f - 200.0f * static_cast<float>(i);
        CoinIcon("Icon" + coin, page, {130.0f, 130.0f}, {-330.0f, y}, kCoins[i]);
        *plain[i] = &Text("Amount" + coin, page, {200.0f, 110.0f}, {-140.0f, y}, 52.0f);
        *times[i] = &Text("X" + coin, page, {140.0f, 110.0f}, {50.0f, y}, 48.0f);
        *more[i] = &Text("Increase" + coin, page, {240.0f, 110.0f}, {260.0f, y}, 56.0f);
    }
    Press<PanelSavings>("ButtonWatch", page, {0.0f, -280.0f}, "OfferWatch", kWatchGreen, panel,
                        [](PanelSavings& p) { p.OnClickVideo(); });
    panel.noThanksButton = &Press<PanelSavings>("ButtonNoThanks", page, {0.0f, -440.0f}, "NoThanks", kDeclineGrey,
                                                panel, [](PanelSavings& p) { p.OnCLickNoThanks(); }, {300.0f, 90.0f});
    return panel.gameObject();
}

}  // namespace game
