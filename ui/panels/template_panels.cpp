/*
 * Shows and hides the end-of-level panels and restarts the level from them. Each Setup shows its
 * panel, hides the next button and brings it back through a delayed Invoke by name.
 */
#include "ui/panels/template_panels.h"

#include "engine/core/game_object.h"
#include "floor/look/color_manager.h"
#include "flow/game_director.h"
#include "ui/panels/menu_director.h"

namespace game {

void TryAgainBehindLoading(PanelTransitions& panel) {
    auto menu = MenuDirector::instance;
    if (!menu || !menu->panelLoading) return;
    // The callback runs later, when either panel may be gone, so it holds Refs and checks each
    // before use.
    engine::Ref<PanelTransitions> self(panel);
    engine::Ref<PanelTransitions> loading = menu->panelLoading;
    loading->Show(0.0f, [self, loading] {
        if (auto colors = ColorManager::Instance()) colors->ChangeRandomPalette();
        if (self) self->Hide(0.0f);
        if (auto director = GameDirector::instance) director->Setup();
        if (loading) loading->Hide(0.0f);
    });
}

PanelGameOver::PanelGameOver() {
    // Invoke finds the method by this string, so it must match the one in Setup.
    RegisterInvokable("ShowButtons", [this] { ShowButtons(); });
}

void PanelGameOver::Setup(int32_t, int32_t, float delay) {
    Show(delay, {});
    if (confetiFX) confetiFX->Play();
    if (buttonNext) buttonNext->SetActive(false);
    // With a delay of 1 the button appears after 2.5 s.
    Invoke("ShowButtons", delay + 1.5f);
}

void PanelGameOver::ShowButtons() {
    if (buttonNext) buttonNext->SetActive(true);
}

void PanelGameOver::TryAgain() {
    if (confetiFX) {
        confetiFX->Stop();
        confetiFX->Clear();
    }
    TryAgainBehindLoading(*this);
}

PanelLose::PanelLose() {
    RegisterInvokable("ShowButtons", [this] { ShowButtons(); });
}

void PanelLose::Setup(float delay) {
    Show(delay, {});
    if (buttonNext) buttonNext->SetActive(false);
    Invoke("ShowButtons", delay + 0.5f);
}

void PanelLose::ShowButtons() {
    if (buttonNext) buttonNext->SetActive(true);
}

void PanelLose::TryAgain() { TryAgainBehindLoading(*this); }

}  // namespace game
