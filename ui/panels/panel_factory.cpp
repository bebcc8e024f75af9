/*
 * Fills and shows the factory-progress panel. A press reaches it through the bound IFactoryPanel
 * answer, which fetches the panel instance and runs its Setup; that writes the offline cap, hands
 * each row its position in floorButtons and then shows the panel. Rows read the level count,
 * progression and income from the live singletons at that moment, and a missing singleton gives
 * zeros rather than an error. Show and Hide pair holding the player with releasing them.
 */
#include "ui/panels/panel_factory.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/bound.h"
#include "engine/core/game_object.h"
#include "engine/i18n/localization.h"
#include "engine/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "floor/level/level_manager.h"
#include "flow/game_director.h"
#include "flow/game_info_manager.h"
#include "ui/panels/factory_panel.h"
#include "ui/widgets/flexible_ui_text_mesh.h"

namespace game {

namespace {

// The HUD's factory button: the live panel, made on first use.
class FactoryPanelAnswer : public IFactoryPanel {
public:
    void Setup() override { PanelFactory::instance().Setup(); }
};

constexpr int32_t kSecondsPerHour = 3600;

// Without the info manager or its data the count is 0, which makes row 0 the coming-soon row and
// hides the rest.
int32_t LevelCount() {
    auto info = GameInfoManager::instance;
    if (!info || !info->gameInfoData) return 0;
    return static_cast<int32_t>(info->gameInfoData->levels.size());
}

float PlayedProgression() {
    auto director = GameDirector::instance;
    return director && director->currentLevel ? director->currentLevel->GetLevelProgression() : 0.0f;
}

void Write(engine::TextLabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// --- FloorButton -----------------------------------------------------------------

std::string FloorButton::FloorNumber(int32_t index) {
    // The width of two is a minimum: index 0 gives "01", 9 gives "10" and 99 gives "100".
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", index + 1);
    return digits;
}

// The product is rounded, not cut: 0.125 is 12.5 and gives "12%", while 0.375 is 37.5 and gives
// "38%".
std::string FloorButton::Percentage(float progression) {
    return std::to_string(engine::RoundToEven(static_cast<double>(progression * 100.0f))) + "%";
}

std::string FloorButton::PerHour(int32_t items) { return std::to_string(items) + "/h"; }

int32_t FloorButton::IncomePerHour() {
    auto director = GameDirector::instance;
    if (!director) return 0;
    const ProductionCycles income = director->GetIncome(kSecondsPerHour);
    // The largest value is taken, not the sum, so an hour is counted once: 600, 600 and 0 give
    // 600.
    return std::max({income.iceCreams, income.money, income.gems});
}

void FloorButton::Setup(int32_t index) {
    const int32_t levels = LevelCount();
    // With one level, row 0 is the level, row 1 the coming-soon row and row 2 is hidden.
    gameObject().SetActive(index <= levels);
    if (index > levels) return;
    const bool comingSoon = index == levels;
    SetActive(panelActive.TryGet(), !comingSoon);
    SetActive(panelComingSoon.TryGet(), comingSoon);
    Write(panelComingSoonText.TryGet(), engine::Localization::Translate("FactoryProgressionComingSoonTitle"));
    Write(floorNumberText.TryGet(), engine::Localization::Translate("FactoryProgressionFloor") + FloorNumber(index));
    // Every level row shows the level being played: the game has one floor at a time.
    const float progression = PlayedProgression();
    Write(percentageText.TryGet(), Percentage(progression));
    if (fillBar) fillBar->SetFillAmount(progression);
    Write(incomeText.TryGet(), PerHour(IncomePerHour()));
    SetActive(buttonGo.TryGet(), false);
    SetActive(selectedIcon.TryGet(), true);
}

// --- PanelFactory ----------------------------------------------------------------

void PanelFactory::BindSetup() { BindUnlessBound<FactoryPanelAnswer, IFactoryPanel>(); }

std::string PanelFactory::MaxAccumulatedText(int32_t maxTimeIncome, int32_t intervalIncome) {
    // The tuning's load refuses an interval of 0 or less; a count of 0 is shown then.
    const int32_t intervals = intervalIncome > 0 ? maxTimeIncome / intervalIncome : 0;
    const std::string count = std::to_string(intervals);
    std::string text = engine::Localization::Translate("FactoryMaxCumulative");
    // The search resumes after the digits just written, so every "#" is met once. A limit of 7200
    // with an interval of 600 puts "12" in each place; 1000 with 300 puts "3", the part interval
    // being dropped.
    for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + count.size()))
        text.replace(at, 1, count);
    return text;
}

void PanelFactory::Setup() {
    if (maxAccumTimeText && maxAccumTimeText->textMesh) {
        const GameParameters& p = GameInfoManager::Parameters();
        maxAccumTimeText->textMesh->SetText(MaxAccumulatedText(p.maxTimeIncome, p.intervalIncome));
    }
    for (size_t i = 0; i < floorButtons.size(); ++i)
        if (FloorButton* row = floorButtons[i].TryGet()) row->Setup(static_cast<int32_t>(i));
    // Shown last, once the cap and the rows hold their new values.
    Show(0.0f, {});
}

void PanelFactory::Show(float delay, std::function<void()> callback) {
    PanelTransitions::Show(delay, std::move(callback));
    HoldPlayer(true);
}

void PanelFactory::Hide(bool obligue, float delay) {
    PanelTransitions::Hide(obligue, delay);
    ReleasePlayer();
}

}  // namespace game
