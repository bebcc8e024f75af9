/*
 * Plays a toast as tweens under one shared id: a fade-in that chains a hold and a fade-out, and a
 * rise running beside them. The end of the rise switches the child object off.
 */
#include "ui/panels/panel_show_toast.h"

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_tweens.h"
#include "ui/widgets/flexible_ui_text_mesh.h"

namespace game {

void PanelShowToast::ShowToast(const std::string& text, float newYPos) {
    if (!canvasGroup || !toastPos)
        throw std::logic_error("The toast '" + gameObject().name() + "' has no canvasGroup or toastPos.");
    const engine::Vector3 rest = toastPos->localPosition();
    if (newYPos == 0.0f) newYPos = rest.y;
    // Comes before the alpha and position are reset, or the previous toast's tweens would go on
    // writing over the new start values.
    engine::Tweens::Kill(kTweenId);

    engine::CanvasGroup& group = *canvasGroup;
    group.SetAlpha(0.0f);
    group.gameObject().SetActive(true);
    engine::Transform& line = group.transform();
    line.SetLocalPosition({rest.x, newYPos, rest.z});
    if (toastText && toastText->textMesh) toastText->textMesh->SetText(text);

    engine::Ref<engine::CanvasGroup> handle(group);
    const float hold = timeInAlpha1;
    const float fadeOut = timeToAlpha0;
    engine::tween::Fade(group, 1.0f, timeToAlpha1).SetId(kTweenId).OnComplete([handle, hold, fadeOut] {
        if (handle) engine::tween::Fade(*handle, 0.0f, fadeOut).SetDelay(hold).SetId(kTweenId);
    });
    // The rise counts from the starting height: from 100 with finalYPos 50 it ends at 150.
    engine::tween::LocalMoveY(line, newYPos + finalYPos, timeMove)
        .SetDelay(0.05f)
        .SetEase(engine::Ease::OutCubic)
        .SetId(kTweenId)
        .OnComplete([handle] {
            // The move's length, not the fade's, decides when the toast disappears.
            if (handle) handle->gameObject().SetActive(false);
        });
}

}  // namespace game
