/*
 * Turns pointer events into scale tweens, button events and a tap sound, and takes the sprite for
 * the button's type and mode from the skin. Awake records the rest scale that the press tween
 * starts from and the release tween returns to. The three pointer handlers do nothing while
 * interactable is false.
 */
#include "ui/widgets/flexible_ui_button.h"

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "services/sound_manager.h"
#include "ui/widgets/flexible_ui_text.h"

namespace game::UITools {

void FlexibleUIButton::Awake() {
    rectTransform = engine::Ref<engine::RectTransform>(&engine::ui::RectOf(gameObject()));
    engine::CanvasGroup* group = gameObject().GetComponent<engine::CanvasGroup>();
    if (!group) group = &gameObject().AddComponent<engine::CanvasGroup>();
    canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    engine::Image* picture = gameObject().GetComponent<engine::Image>();
    if (!picture) picture = &gameObject().AddComponent<engine::Image>();
    image = engine::Ref<engine::Image>(picture);
    initScale = transform().localScale();
}

// The style name is recorded even for None or without a skin. The first entry of the type wins,
// then its first properties for the button's mode; with no match the sprite stays as it was.
void FlexibleUIButton::OnSkinUI() {
    buttonType.enumSelected = FlexibleUIData::NameOf(buttonTypes);
    if (buttonTypes == FlexibleUIData::BUTTON_TYPES::None) return;
    // The cache is empty until Awake has run, so the object itself is searched then.
    engine::Image* picture = image ? image.TryGet() : gameObject().GetComponent<engine::Image>();
    if (picture) picture->SetEnabled(true);
    if (!skinData) return;
    const FlexibleUIData::FlexibleButtonData* style = nullptr;
    for (const auto& entry : skinData->flexibleUIButtons) {
        if (entry.type == buttonTypes) {
            style = &entry;
            break;
        }
    }
    if (!style) return;
    if (buttonText) buttonText->gameObject().SetActive(style->hasText);
    for (const auto& properties : style->buttonProperties) {
        if (properties.buttonMode != buttonMode) continue;
        if (picture) {
            picture->SetSprite(properties.buttonSprite);
            picture->SetType(properties.imageType);
        }
        return;
    }
}

void FlexibleUIButton::OnPointerDown(engine::PointerEventData&) {
    if (!interactable) return;
    if (hasPressTween) {
        engine::Tweens::Kill(kTweenId);
        // The killed tween may have stopped halfway, so each press starts again from the full rest
        // scale.
        transform().SetLocalScale(initScale);
        twButton = engine::tween::Scale(transform(), pressed, duration).SetEase(engine::Ease::OutSine).SetId(kTweenId);
    }
    OnPointerDownEvent.Invoke();
}

void FlexibleUIButton::OnPointerUp(engine::PointerEventData&) {
    if (!interactable) return;
    if (hasPressTween) {
        engine::Tweens::Kill(kTweenId);
        // Starting from `pressed` gives a quick tap, whose press tween was cut short, the same
        // release as a long hold.
        transform().SetLocalScale(pressed);
        twButton = engine::tween::Scale(transform(), initScale, duration).SetEase(engine::Ease::InSine).SetId(kTweenId);
    }
    OnPointerUpEvent.Invoke();
}

void FlexibleUIButton::OnPointerClick(engine::PointerEventData&) {
    if (!interactable) return;
    // Raised before the sound checks, so a missing sound manager or bank does not stop the click.
    OnClickEvent.Invoke();
    if (!hasSound || !SoundManager::instance) return;
    SoundManager& sound = *SoundManager::instance;
    if (!sound.soundBank) return;
    const std::string& clip =
        soundTapType == SoundTapType::UIBack ? sound.soundBank->cancelButton : sound.soundBank->tapButton;
    sound.PlaySfx(clip, false, 1.0f);
}

void FlexibleUIButton::OnDestroy() { engine::Tweens::Kill(kTweenId); }

}  // namespace game::UITools
