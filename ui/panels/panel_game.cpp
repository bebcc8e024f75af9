/*
 * Runs the HUD over a level. Other code reaches it through a bound, stateless forwarder that looks
 * up the menu director's current game panel on each call and drops the call when there is none.
 * Setup resets the HUD at level start, hands the change to the Game state to a routine on the game
 * manager, and picks the frost from the visit in force. After that the OnApplyBuff event drives
 * the frost while the HUD is enabled. Both the instant and the tweened frost go through
 * SetDissolve, which keeps the overlay's opacity and its material in step.
 */
#include "ui/panels/panel_game.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/bound.h"
#include "core/events_manager.h"
#include "core/finger_swipe_anim.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/ui/canvas_group.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "floor/economy/tuning_holder.h"
#include "floor/level/level_manager.h"
#include "floor/player/carried_highlight.h"
#include "floor/stations/production_time.h"
#include "flow/game_director.h"
#include "flow/game_hud.h"
#include "flow/game_manager.h"
#include "services/analytics_manager.h"
#include "services/persistent_data_object.h"
#include "ui/panels/factory_panel.h"
#include "ui/panels/menu_director.h"
#include "ui/panels/panel_resources.h"
#include "ui/panels/settings_panel.h"

namespace game {

namespace {

// The HUD's answers to the level start, the intro and the player: stateless
// forwarders to the live HUD, so an answer bound in one scene serves the next.
class GameHudAnswer : public IGameHud, public ICarriedHighlight {
public:
    void Setup() override {
        if (PanelGame* hud = PanelGame::Current()) hud->Setup();
    }
    void EnablePanelResources(bool enable) override {
        if (PanelGame* hud = PanelGame::Current()) hud->EnablePanelResources(enable);
    }
    void ShowHandTutorial() override {
        if (PanelGame* hud = PanelGame::Current()) hud->ShowHandTutorial();
    }
    void HideHandTutorial() override {
        if (PanelGame* hud = PanelGame::Current()) hud->HideHandTutorial();
    }
    void Highlight(CoinType coinType) override {
        // The pulse goes on to the currency bar, and is dropped when there is no HUD or no bar.
        if (PanelGame* hud = PanelGame::Current(); hud && hud->panelResources) hud->panelResources->Highlight(coinType);
    }
};

// What the analytics report names the HUD's button by, after the press.
void ReportPress(const char* element) {
    // UIInteract takes no argument, so the element's name is put in the store before the event is
    // raised.
    if (auto store = PersistentDataObject::instance) store->SetString(STRING_PARAMS::ui_element, element);
    if (auto analytics = AnalyticsManager::instance) analytics->UIInteract();
}

}  // namespace

// --- PanelDebug ----------------------------------------------------------------

void PanelDebug::Setup() { gameObject().SetActive(false); }

void PanelDebug::OnClickUnlockAll() {
    if (auto director = GameDirector::instance; director && director->currentLevel) director->currentLevel->UnlockAll();
}

// --- PanelGame -----------------------------------------------------------------

int32_t PanelGame::Dissolve() {
    static const int32_t id = engine::Shader::PropertyToID("_Dissolve");
    return id;
}

// The cast gives null when the director's game panel is of another type, so callers must test the
// result.
PanelGame* PanelGame::Current() {
    auto director = MenuDirector::instance;
    if (!director || !director->panelGame) return nullptr;
    return dynamic_cast<PanelGame*>(director->panelGame.TryGet());
}

void PanelGame::Show(float delay, std::function<void()> callback) {
    PanelTransitions::Show(delay, std::move(callback));
    if (panelFade) panelFade->blocksRaycasts = true;
}

// The raycast flag changes within this call and does not wait for `delay`.
void PanelGame::Hide(bool obligue, float delay) {
    PanelTransitions::Hide(obligue, delay);
    if (panelFade) panelFade->blocksRaycasts = false;
}

void PanelGame::Awake() { BindUnlessBound<GameHudAnswer, IGameHud, ICarriedHighlight>(); }

void PanelGame::OnEnable() {
    // OnDisable removes the handler by building an equal one, so both lines must name the same
    // object and method.
    EventsManager::OnApplyBuff += EventsManager::ActionEventBuffType(this, &PanelGame::OnApplyBuff);
}

void PanelGame::OnDisable() {
    EventsManager::OnApplyBuff -= EventsManager::ActionEventBuffType(this, &PanelGame::OnApplyBuff);
}

void PanelGame::Setup() {
    if (panelDebug) panelDebug->Setup();
    EnablePanelResources(false);
    // The routine lives on the game manager's object; its one step runs now.
    if (auto manager = GameManager::instance; manager && manager->gameObject().activeInHierarchy())
        manager->StartRoutine(StartGameRoutine());
    // A Fail prize from a visit starts the slow freeze; anything else sets the screen clear at
    // once, without a tween.
    const ProductionBuffs buffs = ProductionBuffs::Current();
    if (buffs.visiting && buffs.visitPrize == RoulettePrizesInfo::PrizeTypes::Fail)
        ShowFrozenScreen(true);
    else
        SetDissolve(2.0f);
}

// Nothing is awaited, so the steps run straight through. Leaving at the countdown check keeps the
// finger, the arrow and the game state as they were.
engine::Routine PanelGame::StartGameRoutine() {
    // A countdown would end by starting play; this game has none (the
    // tuning refuses it), so with it set the routine just ends.
    if (TuningHolder::Parameters().useCountdown) co_return;
    if (finger) finger->gameObject().SetActive(false);
    if (arrowTwoWays) arrowTwoWays->gameObject().SetActive(false);
    if (auto manager = GameManager::instance) manager->SetGameState(Structs::GameState::Game);
}

void PanelGame::EnablePanelResources(bool enable) {
    if (panelResources) panelResources->gameObject().SetActive(enable);
}

void PanelGame::ShowHandTutorial() {
    if (arrowTwoWays) arrowTwoWays->gameObject().SetActive(true);
    if (finger) {
        finger->gameObject().SetActive(true);
        finger->PlayAnim();
    }
}

void PanelGame::HideHandTutorial() {
    if (finger) finger->KillAnim();
    if (arrowTwoWays) arrowTwoWays->gameObject().SetActive(false);
}

// The press is reported even when nothing is bound to open.
void PanelGame::OpenFactoryPanel() {
    if (IFactoryPanel* panel = FindBound<IFactoryPanel>()) panel->Setup();
    ReportPress("FACTORY_PROGRESS");
}

void PanelGame::OpenSettings() {
    if (ISettingsPanel* panel = FindBound<ISettingsPanel>()) panel->Setup();
    ReportPress("SETTINGS");
}

// Other boosts leave the frost alone; the end of FrozenBurst arrives here too, with `active`
// false, and clears it.
void PanelGame::OnApplyBuff(Structs::BuffType buff, bool active) {
    if (buff == Structs::BuffType::FrozenBurst) ShowFrozenScreen(active);
}

// The tween starts from the opposite end, not from what is on screen: showing runs from 2 to 0,
// hiding from 0 to 2.
void PanelGame::ShowFrozenScreen(bool show) {
    const float target = show ? 0.0f : 2.0f;
    // Both lambdas outlive this call, so they share the current value through the pointer, and
    // each step checks `self` before it writes to the HUD.
    auto value = std::make_shared<float>(2.0f - target);
    const engine::Ref<PanelGame> self(this);
    engine::Tweens::To([value] { return *value; },
                       [value, self](float now) {
                           *value = now;
                           if (self) self->SetDissolve(now);
                       },
                       target, 5.0f)
        .SetEase(engine::Ease::OutSine)
        .SetTarget(*this);
}

void PanelGame::SetDissolve(float value) {
    if (!frozenScreen) return;
    // A window without the dissolving shader still shows the frost: the
    // overlay's opacity follows the same value, none when clear.
    engine::Color color = frozenScreen->color();
    // A value of 2 gives opacity 0, 1 gives 0.3 and 0 gives 0.6; the clamp keeps values outside 0
    // to 2 within those ends.
    color.a = kFrostOpacity * std::clamp(1.0f - value / 2.0f, 0.0f, 1.0f);
    frozenScreen->SetColor(color);
    // Only the overlay's own material: the shared default of every UI
    // graphic must never freeze.
    engine::Ref<engine::Material> material = frozenScreen->material();
    if (!material || material == engine::Graphic::defaultGraphicMaterial()) return;
    material->SetFloat(Dissolve(), value);
}

}  // namespace game
