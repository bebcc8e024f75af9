#pragma once
// The factory-progress panel that the HUD's factory button opens: how many
// income intervals offline earnings can gather, and one row per floor with
// the level's progression and its income per hour. The row after the last
// level says more floors are coming; rows beyond it are hidden. The player
// and the joystick stay put while the panel shows.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "ui/panels/lazy_panel.h"
#include "ui/panels/panel_transitions.h"

namespace engine {
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

namespace game {

namespace UITools {
class FlexibleUITextMesh;
}

// One floor's row of the factory-progress panel.
class FloorButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panelActive, panelComingSoon;
    engine::Ref<engine::TextLabel> panelComingSoonText, floorNumberText, percentageText;
    engine::Ref<engine::Image> fillBar;
    engine::Ref<engine::TextLabel> incomeText;
    engine::Ref<engine::GameObject> buttonGo, selectedIcon;

    // Row `index` (from 0) of a game with the level list's count of levels:
    // a level row below that count, the coming-soon row at it, hidden past it.
    void Setup(int32_t index);

    // "01", "02", …: the row's floor number after the floor term.
    static std::string FloorNumber(int32_t index);
    // A progression of 0 to 1 as a whole percentage, halves to even: "12%".
    static std::string Percentage(float progression);
    // Items per hour: "600/h".
    static std::string PerHour(int32_t items);
    // What the level being played earns offline in an hour: the income of
    // each coin that earns (they all get the same), 0 when none does.
    static int32_t IncomePerHour();
};

class PanelFactory : public PanelTransitions, public LazyPanel<PanelFactory> {
public:
    static constexpr const char* kTemplatePath = "UI/Panels/PanelFactory";

    engine::Ref<UITools::FlexibleUITextMesh> maxAccumTimeText;
    std::vector<engine::Ref<FloorButton>> floorButtons;

    // Binds the HUD's way to the panel (IFactoryPanel) unless something answers
    // it already; the menu director runs it when it wakes.
    static void BindSetup();

    // The cap's text and every row, then the panel shown.
    void Setup();
    // The term "FactoryMaxCumulative" with every "#" replaced by how many
    // whole income intervals fit in the longest offline time counted.
    static std::string MaxAccumulatedText(int32_t maxTimeIncome, int32_t intervalIncome);

    void Show(float delay, std::function<void()> callback) override;
    void Hide(bool obligue, float delay) override;
    using PanelTransitions::Hide;
};

// The factory template's rows: the one level, the coming-soon row and one
// more, which stays hidden until the game has a second level.
inline constexpr int32_t kFloorRows = 3;
// The template: the panel with kFloorRows floor rows under `parent`, inactive
// until its first Setup.
engine::GameObject& BuildPanelFactory(engine::Transform* parent);

}  // namespace game
