/*
 * Builds the game's panels in code as trees of boxes, images, labels and buttons, and hands the
 * parts to the fields of the panel components that drive them. RegisterPanelTemplates ties a
 * resource path to each builder, and a builder runs only when its path is instantiated.
 * BuildMenuDirector instantiates five of these panels under the canvas and stores them in the
 * MenuDirector, so registration has to come first. InstallPanels does that registration and binds
 * the interface through which the scene builder reaches BuildMenuDirector. Button callbacks hold a
 * Ref to their panel and test it at each press.
 */
#include "ui/panels/panel_templates.h"

#include <functional>
#include <string>

#include "core/finger_swipe_anim.h"
#include "core/quillhaven_factory.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/di/project_context.h"
#include "engine/i18n/localization.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "flow/game_scene.h"
#include "ui/panels/menu_director.h"
#include "ui/panels/offer_templates.h"
#include "ui/panels/panel_factory.h"
#include "ui/panels/panel_game.h"
#include "ui/panels/panel_rate_us.h"
#include "ui/panels/panel_resources.h"
#include "ui/panels/panel_shop.h"
#include "ui/panels/panel_settings.h"
#include "ui/panels/panel_show_message.h"
#include "ui/panels/panel_show_toast.h"
#include "ui/panels/panel_splash.h"
#include "ui/panels/panel_supervisor.h"
#include "ui/panels/panel_tutorial.h"
#include "ui/panels/template_parts.h"
#include "ui/widgets/flexible_ui_text_mesh.h"

namespace game {

namespace {

using engine::Color;
using namespace template_parts;

// The loading and splash screens' colour.
constexpr Color kLoadingBlue{0.55f, 0.8f, 0.95f, 1.0f};

// The toast line two thirds up the screen: a dark rounded strip with one
// line of white text, fading in, rising and fading out over two seconds.
engine::GameObject& BuildToast(engine::Transform* parent) {
    engine::GameObject& object = PanelRoot("PanelShowToast", parent);
    // The toast lies over the game without taking touches, so the player can go on playing under
    // it. The group is dereferenced unchecked: PanelRoot has to have put a CanvasGroup on the
    // root.
    object.GetComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    // Its own Show and Hide are not used: the toast line moves by itself.
    auto& toast = AddPanel<PanelShowToast>(object, PanelTransitions::TypeTransitions::None,
                                           PanelTransitions::TypeTransitions::None, 0.0f);
    // An empty marker with the same size and position as the moving line below. It is the line's
    // sibling, not its child, so it keeps the resting place while the line rises. Move the two
    // together when the layout changes.
    engine::GameObject& rest = Box("ToastPos", object.transform(), {900.0f, 120.0f}, {0.0f, 420.0f});
    toast.toastPos = &engine::ui::RectOf(rest);

    engine::GameObject& line = Box("Toast", object.transform(), {900.0f, 120.0f}, {0.0f, 420.0f});
    // The line has a group of its own besides the root's, and this is the one the panel gets, so
    // the fade works on the line's alpha and leaves the root's alone.
    auto& group = line.AddComponent<engine::CanvasGroup>();
    group.blocksRaycasts = false;
    auto& back = line.AddComponent<engine::Image>();
    back.SetColor(Color(0.12f, 0.14f, 0.2f, 0.85f));
    back.raycastTarget = false;
    engine::TextLabel& label = Label("Text", line.transform(), {860.0f, 110.0f}, {0.0f, 0.0f}, 52.0f, Color::White());
    auto& text = label.gameObject().AddComponent<UITools::FlexibleUITextMesh>();
    text.textMesh = &label;
    toast.toastText = &text;
    toast.canvasGroup = &group;
    toast.finalYPos = 160.0f;
    // The alpha times add up to 0.25 + 1.0 + 0.5 = 1.75 seconds, which fits into the 2 seconds of
    // the move. Lengthen the move too if the fades grow past it.
    toast.timeMove = 2.0f;
    toast.timeToAlpha1 = 0.25f;
    toast.timeInAlpha1 = 1.0f;
    toast.timeToAlpha0 = 0.5f;
    // Only the line starts hidden. The root stays active, and with it the PanelShowToast component
    // that has to bring the line up.
    line.SetActive(false);
    return object;
}

// A button of the message box: a rounded back and a label, coloured by kind
// (neutral, ok, cancel, buy, purple).
UIButtonStandard& MessageButton(const std::string& name, engine::Transform& parent, engine::Vector2 position) {
    // Gives the button its look but no listener; BuildMessage adds that once the box and both its
    // buttons exist.
    engine::GameObject& object = Box(name, parent, {300.0f, 120.0f}, position);
    auto& back = object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>();
    auto& button = object.AddComponent<UIButtonStandard>();
    // The two colour lists run in parallel, one entry per kind in the order named above. A new
    // kind needs an entry at the same place in both.
    button.colorsBack = {Color(0.55f, 0.6f, 0.68f, 1.0f), Color(0.3f, 0.75f, 0.35f, 1.0f),
                         Color(0.9f, 0.3f, 0.3f, 1.0f), Color(0.2f, 0.55f, 0.95f, 1.0f),
                         Color(0.6f, 0.35f, 0.85f, 1.0f)};
    button.colorsText = {Color::White(), Color::White(), Color::White(), Color::White(), Color::White()};
    button.backButton = &back;
    button.textButton = &Label("Text", object.transform(), {280.0f, 100.0f}, {0.0f, 0.0f}, 48.0f, Color::White());
    return button;
}

// The message box: a dimmed screen, a window punched in, its back coloured
// by the message type, a title, a text and one or two buttons. It destroys
// itself when it hides.
engine::GameObject& BuildMessage(engine::Transform* parent) {
    engine::GameObject& object = PanelRoot("PanelShowMessage", parent);
    auto& box = AddPanel<PanelShowMessage>(object, PanelTransitions::TypeTransitions::Punch,
                                           PanelTransitions::TypeTransitions::None, 0.3f);
    box.DestroyWhenHide = true;
    // Two black layers lie over the game, and only this first one is handed to the panel. With
    // both drawn in full, 0.4 × 0.65 = 0.26 of the game's brightness comes through.
    box.blackBackground = &Backdrop("BlackBackground", object.transform(), Color(0.0f, 0.0f, 0.0f, 0.6f));
    Backdrop("Dim", object.transform(), Color(0.0f, 0.0f, 0.0f, 0.35f));

    engine::GameObject& window = Box("Window", object.transform(), {860.0f, 640.0f}, {0.0f, 0.0f});
    // The punch gets the window and not the root. The backdrops are the window's siblings, so they
    // keep covering the screen while the window changes size.
    box.panelPunch = &window.transform();
    // Backs, their names and the title colours below share one order: neutral, alert, error. The
    // loop's bound of 3 is written out, so a further message type means changing it along with the
    // three lists. No back is switched off here.
    const Color backs[] = {Color(0.97f, 0.97f, 0.98f, 1.0f), Color(1.0f, 0.93f, 0.75f, 1.0f),
                           Color(1.0f, 0.85f, 0.85f, 1.0f)};
    const char* backNames[] = {"BackNeutral", "BackAlert", "BackError"};
    for (int i = 0; i < 3; ++i) box.listBacks.emplace_back(&Backdrop(backNames[i], window.transform(), backs[i]));
    box.listColorTitle = {Color(0.15f, 0.17f, 0.22f, 1.0f), Color(0.85f, 0.55f, 0.0f, 1.0f),
                          Color(0.8f, 0.15f, 0.15f, 1.0f)};
    box.textTitle = &Label("Title", window.transform(), {780.0f, 120.0f}, {0.0f, 220.0f}, 64.0f, Color::Black());
    box.textInfo = &Label("Info", window.transform(), {780.0f, 260.0f}, {0.0f, 30.0f}, 44.0f,
                          Color(0.2f, 0.22f, 0.26f, 1.0f));
    // Ok sits on the right and Cancel on the left. At 300 wide and 170 off the centre, their inner
    // edges are at 20 and -20, which leaves a gap of 40.
    box.buttonOk = &MessageButton("ButtonOk", window.transform(), {170.0f, -220.0f});
    box.buttonCancel = &MessageButton("ButtonCancel", window.transform(), {-170.0f, -220.0f});
    // The listeners capture a Ref by value instead of the local reference `box`. The box destroys
    // itself on hiding, so the test at press time keeps a late press from calling into a box that
    // is gone.
    engine::Ref<PanelShowMessage> handle(box);
    box.buttonOk->GetComponent<engine::Button>()->onClick.AddListener([handle] {
        if (handle) handle->ButtonActionOk();
    });
    box.buttonCancel->GetComponent<engine::Button>()->onClick.AddListener([handle] {
        if (handle) handle->ButtonActionCancel();
    });
    return object;
}

// The loading panel: an opaque screen with the game's name, faded in and out.
engine::GameObject& BuildLoading(engine::Transform* parent) {
    engine::GameObject& object = PanelRoot("PanelLoading", parent);
    AddPanel<PanelTransitions>(object, PanelTransitions::TypeTransitions::Fade, PanelTransitions::TypeTransitions::Fade,
                               0.3f);
    object.AddComponent<engine::Image>().SetColor(kLoadingBlue);
    // The term is looked up once, while the panel is being built, so the language has to be chosen
    // before the panel is instantiated. The HUD's and the visitor's buttons work the same way.
    Label("Title", object.transform(), {900.0f, 200.0f}, {0.0f, 200.0f}, 96.0f, Color::White())
        .SetText(engine::Localization::Translate("Loading"));
    // The loading panel is instantiated with the menu director, long before it may be needed, so
    // it starts inactive. The splash below is left active.
    object.SetActive(false);
    return object;
}

// The splash panel: the loading screen with its progress bar and percentage.
engine::GameObject& BuildSplash(engine::Transform* parent) {
    engine::GameObject& object = PanelRoot("PanelSplash", parent);
    // No transition on showing, so the splash covers the screen at once; only its hiding is a
    // fade, of half a second.
    auto& panel = AddPanel<PanelSplash>(object, PanelTransitions::TypeTransitions::None,
                                        PanelTransitions::TypeTransitions::Fade, 0.5f);
    object.AddComponent<engine::Image>().SetColor(kLoadingBlue);
    engine::GameObject& bar = Box("Bar", object.transform(), {800.0f, 60.0f}, {0.0f, -600.0f});
    bar.AddComponent<engine::Image>().SetColor(Color(1.0f, 1.0f, 1.0f, 0.4f));
    // The fill is stretched over the whole bar and cut by its fill amount, so progress is a
    // fraction from 0 to 1 and the rectangle never changes. The starting amount of 0 agrees with
    // the "0%" set below; whoever moves one has to write the other.
    auto& fillImage = *Backdrop("Fill", bar.transform(), Color::White()).GetComponent<engine::Image>();
    fillImage.SetType(engine::Image::Type::Filled);
    fillImage.SetFillMethod(engine::Image::FillMethod::Horizontal);
    fillImage.SetFillAmount(0.0f);
    panel.fillAmount = &fillImage;
    panel.fillText = &Label("Percent", object.transform(), {400.0f, 90.0f}, {0.0f, -510.0f}, 52.0f, Color::White());
    panel.fillText->SetText("0%");
    return object;
}

// --- The HUD -------------------------------------------------------------------

// One counter of the currency bar: the coin's icon and its number.
engine::GameObject& HudCounter(const std::string& name, engine::Transform& parent, float x,
                               engine::Ref<engine::Image>& icon, engine::Ref<engine::TextLabel>& amount) {
    // The icon and the label go back through the two Ref parameters, which the caller points
    // straight at the fields of PanelResources, while the counter's own object is the return
    // value. Raycasts are off on the back and the icon, so touches on a counter's graphics are not
    // caught by them.
    engine::GameObject& counter = Box(name, parent, {300.0f, 110.0f}, {x, 0.0f});
    auto& back = counter.AddComponent<engine::Image>();
    back.SetColor(Color(0.12f, 0.14f, 0.2f, 0.6f));
    back.raycastTarget = false;
    auto& iconImage = Box("Icon", counter.transform(), {90.0f, 90.0f}, {-95.0f, 0.0f}).AddComponent<engine::Image>();
    iconImage.raycastTarget = false;
    icon = &iconImage;
    engine::TextLabel& label = Label("Amount", counter.transform(), {180.0f, 100.0f}, {50.0f, 0.0f}, 60.0f, Color::White());
    label.SetText("0");
    amount = &label;
    return counter;
}

// A round-cornered button of the HUD with its label; `press` runs on the live HUD.
engine::GameObject& HudButton(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                              const char* term, PanelGame& hud, void (PanelGame::*press)()) {
    // Takes a pointer to a PanelGame method without parameters or result. An action that returns
    // something, such as a Task, does not fit this signature; VisitorButton takes a std::function
    // for that.
    engine::GameObject& object = Box(name, parent, {220.0f, 110.0f}, position);
    object.AddComponent<engine::Image>().SetColor(Color(0.2f, 0.55f, 0.95f, 0.9f));
    Label("Text", object.transform(), {210.0f, 100.0f}, {0.0f, 0.0f}, 40.0f, Color::White())
        .SetText(engine::Localization::Translate(term));
    engine::Ref<PanelGame> handle(hud);
    object.AddComponent<engine::Button>().onClick.AddListener([handle, press] {
        // The method pointer is applied to a plain pointer, which is why the handle is tested
        // first and then unwrapped with TryGet.
        if (handle) (handle.TryGet()->*press)();
    });
    return object;
}

// The HUD: the currency bar along the top, the factory and settings buttons
// under it, the swipe hint low on the screen (hidden until the intro's end),
// the frost overlay (clear) and the hidden debug panel.
engine::GameObject& BuildPanelGame(engine::Transform* parent) {
    engine::GameObject& object = PanelRoot("PanelGame", parent);
    auto& hud = AddPanel<PanelGame>(object, PanelTransitions::TypeTransitions::Fade,
                                    PanelTransitions::TypeTransitions::Fade, 0.3f);
    // Hidden during the camera's cut-scenes, it stays active: it keeps
    // hearing the boosts and counting the carried items.
    hud.DesactiveWhenHide = false;

    // The frost, clear at first.
    engine::GameObject& frost = Backdrop("FrozenScreen", object.transform(), Color(0.8f, 0.93f, 1.0f, 0.0f));
    auto& frostImage = *frost.GetComponent<engine::Image>();
    // The frost covers the whole screen even while its alpha is 0. As a raycast target it would
    // catch the touches meant for the level.
    frostImage.raycastTarget = false;
    // A material made for this image alone, so changes to its dissolve value do not reach other
    // images that use the same shader. The value is set before the image gets the material.
    auto frostMaterial = engine::Material::Create("UI/Frozen");
    frostMaterial->SetName("FrozenScreen");
    frostMaterial->SetFloat(PanelGame::Dissolve(), 2.0f);
    frostImage.SetMaterial(frostMaterial);
    hud.frozenScreen = &frostImage;

    engine::GameObject& bar = Box("PanelResources", object.transform(), {1000.0f, 110.0f}, {0.0f, 860.0f});
    auto& resources = bar.AddComponent<PanelResources>();
    // The order of the currencies is fixed here: IceCream is the first, Money the second, Gems the
    // third. The counters are 300 wide and 330 apart, which leaves gaps of 30 and puts the outer
    // edges at ±480, inside the bar's ±500.
    resources.panelFirstCurrency =
        &HudCounter("IceCream", bar.transform(), -330.0f, resources.iconFirstCurrency, resources.amountFirstCurrency);
    resources.panelSecondCurrency =
        &HudCounter("Money", bar.transform(), 0.0f, resources.iconSecondCurrency, resources.amountSecondCurrency);
    resources.panelThirdCurrency =
        &HudCounter("Gems", bar.transform(), 330.0f, resources.iconThirdCurrency, resources.amountThirdCurrency);
    hud.panelResources = &resources;

    HudButton("ButtonFactory", object.transform(), {-400.0f, 720.0f}, "HudFactory", hud, &PanelGame::OpenFactoryPanel);
    HudButton("ButtonSettings", object.transform(), {400.0f, 720.0f}, "HudSettings", hud, &PanelGame::OpenSettings);

    engine::GameObject& arrow = Box("ArrowTwoWays", object.transform(), {520.0f, 70.0f}, {0.0f, -420.0f});
    auto& arrowImage = arrow.AddComponent<engine::Image>();
    arrowImage.SetColor(Color(1.0f, 1.0f, 1.0f, 0.7f));
    arrowImage.raycastTarget = false;
    hud.arrowTwoWays = &arrowImage;
    arrow.SetActive(false);

    engine::GameObject& fingerObject = Box("Finger", object.transform(), {520.0f, 200.0f}, {0.0f, -480.0f});
    // Switched off before the animation component is added, so that the animation does not start
    // while its icon and its two positions are still unset.
    fingerObject.SetActive(false);
    auto& finger = fingerObject.AddComponent<FingerSwipeAnim>();
    auto& hand = Box("Hand", fingerObject.transform(), {110.0f, 110.0f}, {-220.0f, 0.0f}).AddComponent<engine::Image>();
    hand.SetColor(Color(1.0f, 0.85f, 0.7f, 1.0f));
    hand.raycastTarget = false;
    finger.icon = &hand;
    // Two small boxes without graphics mark the ends of the swipe, 440 apart. The hand starts on
    // the first one. They are children of the finger object, so the path moves along with it.
    finger.handPositionA = &Box("PositionA", fingerObject.transform(), {10.0f, 10.0f}, {-220.0f, 0.0f}).transform();
    finger.handPositionB = &Box("PositionB", fingerObject.transform(), {10.0f, 10.0f}, {220.0f, 0.0f}).transform();
    finger.cyclic = true;
    hud.finger = &finger;

    engine::GameObject& debug = Box("PanelDebug", object.transform(), {400.0f, 120.0f}, {0.0f, 560.0f});
    auto& panelDebug = debug.AddComponent<PanelDebug>();
    debug.AddComponent<engine::Image>().SetColor(Color(0.9f, 0.3f, 0.3f, 0.9f));
    Label("Text", debug.transform(), {380.0f, 100.0f}, {0.0f, 0.0f}, 40.0f, Color::White()).SetText("Unlock all");
    engine::Ref<PanelDebug> debugHandle(panelDebug);
    debug.AddComponent<engine::Button>().onClick.AddListener([debugHandle] {
        if (debugHandle) debugHandle->OnClickUnlockAll();
    });
    // The button is built with the HUD in any case and only hidden. The HUD holds its PanelDebug
    // component, through which the object can be reached and shown.
    debug.SetActive(false);
    hud.panelDebug = &panelDebug;
    return object;
}

// --- The visitor's panel ---------------------------------------------------------

// A button of the visitor's panel with its label; `press` runs on the live panel.
engine::GameObject& VisitorButton(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                                  engine::Vector2 position, const char* term, PanelSupervisor& panel,
                                  std::function<void(PanelSupervisor&)> press) {
    // The action is a std::function, so a small lambda can wrap methods of different result types.
    // ActionAccelButton and ActionRepeatSpinButton return a Task, which the lambdas drop: the
    // press does not wait for the video to end.
    engine::GameObject& object = Box(name, parent, size, position);
    object.AddComponent<engine::Image>().SetColor(Color(0.3f, 0.75f, 0.35f, 0.95f));
    Label("Text", object.transform(), size, {0.0f, 0.0f}, 40.0f, Color::White())
        .SetText(engine::Localization::Translate(term));
    engine::Ref<PanelSupervisor> handle(panel);
    // Both captures are copies, because the listener outlives this call and its parameters.
    object.AddComponent<engine::Button>().onClick.AddListener([handle, press] {
        if (handle) press(*handle.TryGet());
    });
    return object;
}

// A wheel of the roulette: its image turned by its own material's "_Offset".
engine::Image& VisitorWheel(const std::string& name, engine::Transform& parent, Color color) {
    engine::GameObject& object = Box(name, parent, {700.0f, 700.0f}, {0.0f, 0.0f});
    auto& wheel = object.AddComponent<engine::Image>();
    wheel.SetColor(color);
    // Each wheel gets its own material. With a shared one, turning the first wheel's "_Offset"
    // would turn the repeat wheel as well.
    auto material = engine::Material::Create("UI/Roulette");
    material->SetName(name);
    material->SetFloat(PanelSupervisor::Offset(), 0.0f);
    wheel.SetMaterial(material);
    return wheel;
}

// The visitor's panel: a small countdown in the top left while the visitor
// is away or visiting, and the roulette over the screen when he arrives.
// The root has no graphic, so the level takes every touch beside the pages'
// own. It stays hidden until the launch's set-up shows it.
engine::GameObject& BuildPanelSupervisor(engine::Transform* parent) {
    using Prize = RoulettePrizesInfo::PrizeTypes;
    engine::GameObject& object = PanelRoot("PanelSupervisor", parent);
    auto& panel = AddPanel<PanelSupervisor>(object, PanelTransitions::TypeTransitions::Fade,
                                            PanelTransitions::TypeTransitions::Fade, 0.3f);
    panel.characterChatInfo = engine::Resources::Load<CharacterChatInfo>("CharacterChatInfo");
    panel.roulettePrizesInfo = engine::Resources::Load<RoulettePrizesInfo>("RoulettePrizesInfo");
    // The two countdown pages and the arrived page are centred on this one point, so the panel
    // seems to change in place when it switches between them. They overlap completely, so only one
    // should be active at a time.
    const engine::Vector2 corner{-330.0f, 600.0f};

    engine::GameObject& arriving = Box("ArrivingPanel", object.transform(), {380.0f, 220.0f}, corner);
    arriving.AddComponent<engine::Image>().SetColor(Color(0.12f, 0.14f, 0.2f, 0.6f));
    engine::GameObject& bar = Box("Slider", arriving.transform(), {340.0f, 30.0f}, {0.0f, 60.0f});
    auto& slider = bar.AddComponent<engine::Slider>();
    // The slider works in fractions of the wait, not in seconds: the panel has to divide before it
    // sets the value, and the time in words goes to the label below.
    slider.SetMinValue(0.0f);
    slider.SetMaxValue(1.0f);
    panel.sliderBar = &slider;
    panel.sliderTimer = &Label("Timer", arriving.transform(), {340.0f, 60.0f}, {0.0f, 10.0f}, 40.0f, Color::White());
    panel.accelButton = VisitorButton("ButtonAccel", arriving.transform(), {300.0f, 80.0f}, {0.0f, -60.0f},
                                      "ZefAccel", panel, [](PanelSupervisor& p) { p.ActionAccelButton(); })
                            .GetComponent<engine::Button>();
    panel.arrivingPanel = &arriving;

    engine::GameObject& arrived = Box("ArrivedPanel", object.transform(), {380.0f, 220.0f}, corner);
    arrived.AddComponent<engine::Image>().SetColor(Color(0.12f, 0.14f, 0.2f, 0.6f));
    VisitorButton("ButtonStart", arrived.transform(), {300.0f, 100.0f}, {0.0f, 0.0f}, "ZefArrived", panel,
                  [](PanelSupervisor& p) { p.ActionStartSupervisionButton(); });
    panel.arrivedPanel = &arrived;

    engine::GameObject& party = Box("PartyTimerPanel", object.transform(), {380.0f, 140.0f}, corner);
    party.AddComponent<engine::Image>().SetColor(Color(0.6f, 0.35f, 0.85f, 0.7f));
    panel.visitTimer = &Label("Timer", party.transform(), {340.0f, 100.0f}, {0.0f, 0.0f}, 48.0f, Color::White());
    panel.partyTimerPanel = &party;

    // Inside the page the chat spans y from 400 to 700 and the roulette content from -700 to 400.
    // They meet exactly at 400 and stay within the page's ±750, so a taller chat would run into
    // the wheel's area.
    engine::GameObject& page = Box("RoulettePanel", object.transform(), {1000.0f, 1500.0f}, {0.0f, -100.0f});
    // This graphic also takes the touches within the page's area, so playing the roulette does not
    // steer the level behind it.
    page.AddComponent<engine::Image>().SetColor(Color(0.0f, 0.0f, 0.0f, 0.5f));
    panel.roulettePanel = &page;

    engine::GameObject& chat = Box("CharacterContent", page.transform(), {900.0f, 300.0f}, {0.0f, 550.0f});
    chat.AddComponent<engine::Image>().SetColor(Color::White());
    panel.character = Box("Character", chat.transform(), {240.0f, 240.0f}, {-310.0f, 0.0f}).AddComponent<engine::Image>();
    panel.chatLabel = &Label("Chat", chat.transform(), {580.0f, 260.0f}, {120.0f, 0.0f}, 40.0f, Color::Black());
    engine::Ref<PanelSupervisor> handle(panel);
    // The whole chat area is one button, and a tap on it moves the roulette on by a step. The
    // panel keeps the button itself, so it can block taps during steps that must not be skipped by
    // hand.
    auto& bubble = chat.AddComponent<engine::Button>();
    bubble.onClick.AddListener([handle] {
        if (handle) handle->RouletteNextStepAction();
    });
    panel.characterButton = &bubble;
    panel.characterContent = &chat;

    engine::GameObject& content = Box("RouletteContent", page.transform(), {1000.0f, 1100.0f}, {0.0f, -150.0f});
    panel.rouletteContent = &content;
    // The golden square shares its centre with the wheels and is 760 wide against their 700, so it
    // shows as a rim of 30 on each side.
    engine::GameObject& gatcha = Box("GatchaContent", content.transform(), {760.0f, 760.0f}, {0.0f, 100.0f});
    gatcha.AddComponent<engine::Image>().SetColor(Color(1.0f, 0.85f, 0.3f, 1.0f));
    panel.gatchaContent = &gatcha;
    engine::GameObject& wheels = Box("Roulette", content.transform(), {700.0f, 700.0f}, {0.0f, 100.0f});
    panel.roulette = &wheels;
    panel.firstZefRoulettePrizes = &VisitorWheel("FirstZefRoulettePrizes", wheels.transform(), Color::White());
    panel.repeatRoulettePrizes =
        &VisitorWheel("RepeatRoulettePrizes", wheels.transform(), Color(0.85f, 0.95f, 1.0f, 1.0f));
    // Both wheels fill the same square, so one has to be off. `rouletteImage` names the wheel that
    // turns and must point at the visible one: whoever swaps the wheels for the second spin
    // changes both together.
    panel.repeatRoulettePrizes->gameObject().SetActive(false);
    panel.rouletteImage = panel.firstZefRoulettePrizes;
    panel.stopRouletteButton = VisitorButton("ButtonStop", content.transform(), {320.0f, 110.0f}, {0.0f, -380.0f},
                                             "ZefStop", panel, [](PanelSupervisor& p) { p.StopSpin(); })
                                   .GetComponent<engine::Button>();

    // One hidden view for each prize type listed, stacked in the same place. A type left out of
    // this list would have no entry in `prizes` for a lookup by type to find, so a new prize type
    // has to be added here too.
    for (Prize type : {Prize::Resource, Prize::SpeedBurst, Prize::Zef, Prize::Fail}) {
        engine::GameObject& view = Box(std::string("Prize") + std::to_string(static_cast<int32_t>(type)),
                                       content.transform(), {500.0f, 200.0f}, {0.0f, 100.0f});
        PanelSupervisor::PrizeResult result;
        result.prizeType = type;
        result.prizeContent = &view;
        result.icon = Box("Icon", view.transform(), {150.0f, 150.0f}, {-150.0f, 0.0f}).AddComponent<engine::Image>();
        result.amountLabel = &Label("Amount", view.transform(), {300.0f, 150.0f}, {80.0f, 0.0f}, 64.0f, Color::White());
        view.SetActive(false);
        // The vector stores a copy of `result`, but its Refs still name the same view, icon and
        // label.
        panel.prizes.push_back(result);
    }

    // The offer takes the place of the stop button. In the content's coordinates "No thanks" spans
    // y from -425 to -335 and the stop button from -435 to -325, so the two should not be shown
    // together.
    engine::GameObject& repeat = Box("RepeatSpinContent", content.transform(), {900.0f, 300.0f}, {0.0f, -300.0f});
    VisitorButton("ButtonRepeat", repeat.transform(), {380.0f, 120.0f}, {0.0f, 60.0f}, "ZefRepeat", panel,
                  [](PanelSupervisor& p) { p.ActionRepeatSpinButton(); });
    // Kept as the object and not as its Button, because NoThanksRoutine takes a GameObject.
    panel.noThanksButton = &VisitorButton("ButtonNoThanks", repeat.transform(), {300.0f, 90.0f}, {0.0f, -80.0f},
                                          "NoThanks", panel, [](PanelSupervisor& p) { p.ActionNoRepeatSpinButton(); });
    panel.repeatSpinContent = &repeat;

    // The arriving page is the one left on, in agreement with the initial value of `currentPanel`.
    // When the root is first activated with nothing else changed, only that countdown shows.
    arrived.SetActive(false);
    party.SetActive(false);
    page.SetActive(false);
    object.SetActive(false);
    return object;
}

// The game scene's panels, asked for by the scene builder below the panels.
class ScenePanelsAnswer : public IScenePanels {
public:
    // The returned director is not needed here: it lives on as a component of the canvas object.
    void BuildPanels(engine::Transform& canvas) override { BuildMenuDirector(canvas); }
};

}  // namespace

// Only stores the builder functions under their paths; no panel is created by this call. A path
// has to be registered before anything instantiates it, and a new panel needs its line here.
void RegisterPanelTemplates() {
    engine::Resources::RegisterTemplate(PanelShowMessage::kTemplatePath, BuildMessage);
    engine::Resources::RegisterTemplate(kPanelToastPath, BuildToast);
    engine::Resources::RegisterTemplate(kPanelLoadingPath, BuildLoading);
    engine::Resources::RegisterTemplate(kPanelSplashPath, BuildSplash);
    engine::Resources::RegisterTemplate(kPanelGamePath, BuildPanelGame);
    engine::Resources::RegisterTemplate(kPanelSupervisorPath, BuildPanelSupervisor);
    engine::Resources::RegisterTemplate(PanelChef::kTemplatePath, BuildPanelChef);
    engine::Resources::RegisterTemplate(PanelExpedition::kTemplatePath, BuildPanelExpedition);
    engine::Resources::RegisterTemplate(PanelSavings::kTemplatePath, BuildPanelSavings);
    engine::Resources::RegisterTemplate(PanelRateUs::kTemplatePath, BuildPanelRateUs);
    engine::Resources::RegisterTemplate(kPanelTutorialPath, BuildPanelTutorial);
    engine::Resources::RegisterTemplate(PanelShop::kTemplatePath, BuildPanelShop);
    engine::Resources::RegisterTemplate(PanelSettings::kTemplatePath, BuildPanelSettings);
    engine::Resources::RegisterTemplate(PanelFactory::kTemplatePath, BuildPanelFactory);
}

// Call it once per canvas, as each call adds a MenuDirector and a new set of panels. A panel that
// cannot be instantiated is passed over: its field stays unset and the others are still built, so
// users of the director's fields have to allow for null.
MenuDirector& BuildMenuDirector(engine::Transform& canvas) {
    auto& director = canvas.gameObject().AddComponent<MenuDirector>();
    director.canvas = canvas.GetComponent<engine::CanvasScaler>();
    if (engine::GameObject* loading = engine::Instantiate(kPanelLoadingPath, &canvas))
        director.panelLoading = loading->GetComponent<PanelTransitions>();
    if (engine::GameObject* toast = engine::Instantiate(kPanelToastPath, &canvas))
        director.panelShowToast = toast->GetComponent<PanelShowToast>();
    if (engine::GameObject* hud = engine::Instantiate(kPanelGamePath, &canvas))
        director.panelGame = hud->GetComponent<PanelGame>();
    if (engine::GameObject* visitor = engine::Instantiate(kPanelSupervisorPath, &canvas))
        director.panelSupervisor = visitor->GetComponent<PanelSupervisor>();
    if (engine::GameObject* tutorial = engine::Instantiate(kPanelTutorialPath, &canvas))
        director.panelTutorial = tutorial->GetComponent<PanelTutorial>();
    // Comes after the visitor's panel has been stored, because the binding leads to the panel that
    // the director holds.
    PanelSupervisor::BindSetup();
    return director;
}

void InstallPanels() {
    RegisterPanelTemplates();
    GameModuleFactory::Install();
    // Further calls register the templates and run the factory's Install again but stop here.
    // Without the flag, a second call would add a second installer to the project context.
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::di::ProjectContext::AddInstaller([](engine::di::Container& container) {
        // A binding already in the container is kept, so another answer to IScenePanels bound
        // earlier takes precedence. Otherwise one ScenePanelsAnswer serves the whole container.
        if (!container.HasBinding<IScenePanels>()) container.Bind<IScenePanels>().To<ScenePanelsAnswer>().AsSingle();
    });
}

}  // namespace game
