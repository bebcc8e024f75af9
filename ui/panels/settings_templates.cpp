// The templates of the settings and factory-progress panels: a dimmed
// screen with a window punched in, its rows and a close button. Each button
// reaches its live panel through a Ref, so a press on a destroyed panel does
// nothing.

#include <functional>
#include <string>

#include "engine/color.h"
#include "engine/core/game_object.h"
#include "engine/i18n/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "engine/assets/resources.h"
#include "ui/panels/template_parts.h"
#include "ui/panels/panel_factory.h"
#include "ui/panels/panel_settings.h"
#include "ui/widgets/flexible_ui_text_mesh.h"

namespace game {

namespace {

using engine::Color;

const Color kWindowBack(0.97f, 0.97f, 0.98f, 1.0f);
const Color kInk(0.15f, 0.17f, 0.22f, 1.0f);
const Color kButtonBlue(0.2f, 0.55f, 0.95f, 1.0f);

using template_parts::Box;
using template_parts::Fill;
using template_parts::Label;

// A coloured button with a centred label; `press` runs on the live panel.
template <class P>
engine::GameObject& PanelButton(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                                engine::Vector2 position, const char* term, P& panel, std::function<void(P&)> press) {
    // The label is a child as large as the button, but Label turns its raycastTarget off, so a
    // touch on the text reaches the image that Fill puts on the button itself.
    engine::GameObject& object = Box(name, parent, size, position);
    Fill(object, kButtonBlue);
    Label("Text", object.transform(), size, {0.0f, 0.0f}, 44.0f, Color::White(), engine::Localization::Translate(term));
    engine::Ref<P> handle(panel);
    // The listener outlives this call, so it keeps the Ref and a copy of `press` by value. A
    // captured `P&` would dangle once the panel is destroyed, while the Ref tests false and the
    // press is dropped.
    object.AddComponent<engine::Button>().onClick.AddListener([handle, press] {
        if (handle) press(*handle.TryGet());
    });
    return object;
}

// The panel's root over the whole screen: the group its transitions fade, a
// dim that takes every touch beside the window's, and the window.
template <class P>
P& ModalPanel(const std::string& name, engine::Transform* parent, engine::Vector2 windowSize, const char* title) {
    // The root must come first: PanelRoot adds the CanvasGroup that AddPanel then looks up on the
    // same object and stores as panelFade.
    engine::GameObject& object = template_parts::PanelRoot(name, parent);
    Fill(object, Color(0.0f, 0.0f, 0.0f, 0.5f));
    auto& panel = template_parts::AddPanel<P>(object, PanelTransitions::TypeTransitions::Punch,
                                              PanelTransitions::TypeTransitions::Fade, 0.3f);
    // As a child of the dimmed root, the window is drawn over the dim and fades with the root's
    // group.
    engine::GameObject& window = Box("Window", object.transform(), windowSize, {0.0f, 0.0f});
    Fill(window, kWindowBack);
    // Window() dereferences this, so it has to be set before a builder asks for the window.
    panel.panelPunch = &window.transform();
    // Title and close button keep their distance from the window's edges whatever its height: for
    // a height of 1240 their centres sit at 530 and -530, each 90 inside the edge.
    Label("Title", window.transform(), {windowSize.x - 80.0f, 120.0f}, {0.0f, windowSize.y / 2.0f - 90.0f}, 64.0f,
         kInk, engine::Localization::Translate(title));
    PanelButton<P>("ButtonClose", window.transform(), {300.0f, 110.0f}, {0.0f, -windowSize.y / 2.0f + 90.0f},
                   "Close", panel, [](P& p) { p.Hide(false, 0.0f); });
    return panel;
}

// Works only on a panel that came from ModalPanel, which sets panelPunch to the window's
// transform; there is no check for an empty one.
engine::GameObject& Window(PanelTransitions& panel) { return panel.panelPunch->gameObject(); }

// A switch row of the settings: its icon (set by the panel) and its name.
void SettingRow(const std::string& name, engine::Transform& window, float y, const char* term, PanelSettings& panel,
                engine::Ref<engine::Image>& icon, void (PanelSettings::*press)()) {
    // `P` is spelled out because it cannot be deduced from a lambda passed as a std::function. The
    // lambda holds the member pointer by value and calls it on the live panel that PanelButton
    // hands over.
    engine::GameObject& row = PanelButton<PanelSettings>(name, window, {760.0f, 140.0f}, {0.0f, y}, term, panel,
                                                         [press](PanelSettings& p) { (p.*press)(); });
    // The label moves right of the icon.
    engine::ui::RectOf(row.transform().Find("Text")->gameObject()).SetAnchoredPosition({80.0f, 0.0f});
    // `icon` is a reference to the panel's own field, so this assignment is what gives the panel
    // the image to change. The row reaches from -380 to 380 and the icon from -355 to -245, which
    // leaves a margin of 25 on the left.
    icon = &Fill(Box("Icon", row.transform(), {110.0f, 110.0f}, {-300.0f, 0.0f}), Color::White());
    // Touches on the icon fall through to the row's image, so the whole row works as one button.
    icon->raycastTarget = false;
}

}  // namespace

engine::GameObject& BuildPanelSettings(engine::Transform* parent) {
    auto& panel = ModalPanel<PanelSettings>("PanelSettings", parent, {860.0f, 1240.0f}, "SettingsTitle");
    panel.links = engine::Resources::Load<LegalLinks>(LegalLinks::kAssetPath);
    engine::Transform& window = Window(panel).transform();
    // The switch rows are 140 high and 160 apart (330, 170, 10), which leaves gaps of 20; the two
    // link buttons below are 110 high and 140 apart.
    SettingRow("ButtonMusic", window, 330.0f, "SettingsMusic", panel, panel.musicIcon, &PanelSettings::OnClickMusic);
    SettingRow("ButtonSounds", window, 170.0f, "SettingsSounds", panel, panel.soundsIcon,
               &PanelSettings::OnClickSounds);
    SettingRow("ButtonVibration", window, 10.0f, "SettingsVibration", panel, panel.vibrationIcon,
               &PanelSettings::OnClickVibration);
    PanelButton<PanelSettings>("ButtonPrivacy", window, {760.0f, 110.0f}, {0.0f, -170.0f}, "SettingsPrivacy", panel,
                               [](PanelSettings& p) { p.OnClickPrivacy(); });
    PanelButton<PanelSettings>("ButtonTerms", window, {760.0f, 110.0f}, {0.0f, -310.0f}, "SettingsTerms", panel,
                               [](PanelSettings& p) { p.OnClickTerms(); });
    // The panel is handed back inactive, fully wired, so nothing shows until a caller activates
    // it.
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

namespace {

// One floor's row: the level's page (number, percentage with its bar,
// income per hour, the go button and the here mark) or the coming-soon page.
FloorButton& FloorRow(engine::Transform& window, int32_t index) {
    // `index` counts from zero at the top: rows 0, 1 and 2 are centred at 330, 60 and -210. At 240
    // high and 270 apart they leave gaps of 30.
    engine::GameObject& object =
        Box("FloorButton" + FloorButton::FloorNumber(index), window, {840.0f, 240.0f},
              {0.0f, 330.0f - 270.0f * static_cast<float>(index)});
    // The component sits on the row, not on a page, so switching either page off leaves it active.
    auto& row = object.AddComponent<FloorButton>();

    engine::GameObject& active = Box("PanelActive", object.transform(), {840.0f, 240.0f}, {0.0f, 0.0f});
    // Both pages and what lies on them are built with touches off, so none of these images takes a
    // touch away from what is behind.
    Fill(active, Color(0.85f, 0.93f, 1.0f, 1.0f)).raycastTarget = false;
    row.panelActive = &active;
    row.floorNumberText = &Label("FloorNumber", active.transform(), {400.0f, 70.0f}, {-180.0f, 70.0f}, 48.0f, kInk);
    row.percentageText = &Label("Percentage", active.transform(), {160.0f, 70.0f}, {300.0f, 0.0f}, 44.0f, kInk);
    engine::GameObject& bar = Box("Bar", active.transform(), {520.0f, 40.0f}, {-100.0f, 0.0f});
    Fill(bar, Color(0.7f, 0.75f, 0.8f, 1.0f)).raycastTarget = false;
    engine::GameObject& fill = Box("Fill", bar.transform(), {520.0f, 40.0f}, {0.0f, 0.0f});
    engine::Image& fillImage = Fill(fill, Color(0.3f, 0.75f, 0.35f, 1.0f));
    // The fill has the full size of the bar; as a horizontal Filled image it is cut by its fill
    // amount, so progress is shown without resizing the object.
    fillImage.SetType(engine::Image::Type::Filled);
    fillImage.SetFillMethod(engine::Image::FillMethod::Horizontal);
    fillImage.raycastTarget = false;
    row.fillBar = &fillImage;
    row.incomeText = &Label("Income", active.transform(), {400.0f, 60.0f}, {-180.0f, -70.0f}, 40.0f, kInk);
    // Only the look of a button: an image and a label, with no Button component added here.
    engine::GameObject& go = Box("ButtonGo", active.transform(), {160.0f, 80.0f}, {300.0f, -70.0f});
    Fill(go, kButtonBlue).raycastTarget = false;
    Label("Text", go.transform(), {160.0f, 80.0f}, {0.0f, 0.0f}, 40.0f, Color::White(),
         engine::Localization::Translate("FactoryGo"));
    row.buttonGo = &go;
    // Shares its centre with the go button and is drawn after it, so with both active the mark
    // would cover the middle of the button's text.
    engine::GameObject& here = Box("SelectedIcon", active.transform(), {80.0f, 80.0f}, {300.0f, -70.0f});
    Fill(here, Color(0.3f, 0.75f, 0.35f, 1.0f)).raycastTarget = false;
    row.selectedIcon = &here;

    // Same size and place as the level's page and drawn over it, so only one of the two pages
    // should be active at a time.
    engine::GameObject& soon = Box("PanelComingSoon", object.transform(), {840.0f, 240.0f}, {0.0f, 0.0f});
    Fill(soon, Color(0.88f, 0.88f, 0.9f, 1.0f)).raycastTarget = false;
    row.panelComingSoon = &soon;
    row.panelComingSoonText =
        &Label("ComingSoon", soon.transform(), {780.0f, 200.0f}, {0.0f, 0.0f}, 48.0f, Color(0.4f, 0.42f, 0.46f, 1.0f));
    // A new row therefore starts on the level's page.
    soon.SetActive(false);
    return row;
}

}  // namespace

engine::GameObject& BuildPanelFactory(engine::Transform* parent) {
    auto& panel = ModalPanel<PanelFactory>("PanelFactory", parent, {920.0f, 1400.0f}, "FactoryTitle");
    engine::Transform& window = Window(panel).transform();
    engine::TextLabel& cap = Label("MaxAccumTime", window, {840.0f, 100.0f}, {0.0f, 500.0f}, 40.0f, kInk);
    // The panel works with the wrapper, not with the label: the wrapper goes on the label's own
    // object and has to be pointed at it before the panel can write text through it.
    auto& capText = cap.gameObject().AddComponent<UITools::FlexibleUITextMesh>();
    capText.textMesh = &cap;
    panel.maxAccumTimeText = &capText;
    // Rows are appended in index order, so floorButtons[i] is the row built for index i, counted
    // from the top.
    for (int32_t i = 0; i < kFloorRows; ++i) panel.floorButtons.emplace_back(&FloorRow(window, i));
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

}  // namespace game
