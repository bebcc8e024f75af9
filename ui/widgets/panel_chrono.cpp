/*
 * Writes a remaining time into a label after showing its panel, and switches the panel only when
 * its active state differs.
 */
#include "ui/widgets/panel_chrono.h"

#include "core/tavolin_utils.h"
#include "engine/ui/text_label.h"

namespace game {

void PanelChrono::SetTime(engine::TimeSpan time) {
    Show();
    timer->textMesh->SetText(TavolinUtils::FormatTime(time));
}

void PanelChrono::Show() {
    if (!panel->activeSelf()) panel->SetActive(true);
}

void PanelChrono::Hide() {
    if (panel->activeSelf()) panel->SetActive(false);
}

}  // namespace game
