#pragma once
// The pressable button of every panel: it shrinks to `pressed` while held,
// grows back when released, raises its click and plays its tap sound. All
// press tweens share one id, so pressing, releasing or destroying any
// button stops every press tween where it is.

#include "engine/event/ui_event.h"
#include "engine/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/widgets/flexible_enum.h"
#include "ui/widgets/flexible_ui.h"
#include "ui/widgets/flexible_ui_data.h"

namespace game::UITools {

class FlexibleUIText;

class FlexibleUIButton : public FlexibleUI,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler {
public:
    static constexpr const char* kTweenId = "buttonTween";
    // The template the toggle groups build their buttons from.
    static constexpr const char* kTemplatePath = "UITools/FlexibleUI/Button";

    FlexibleEnum buttonType{FlexibleEnum::FlexibleEnumTypes::Button};
    FlexibleUIData::BUTTON_TYPES buttonTypes = FlexibleUIData::BUTTON_TYPES::None;
    bool interactable = true;
    ButtonMode buttonMode = ButtonMode::Default;
    // Kept with the button for the back-button handling; nothing reads it.
    bool handleByBackButton = false;
    bool hasPressTween = true;
    engine::Vector3 pressed{0.9f, 0.9f, 1.0f};
    float duration = 0.1f;
    bool hasSound = true;
    SoundTapType soundTapType = SoundTapType::UIForward;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<FlexibleUIText> buttonText;
    engine::Tween twButton;
    engine::Vector3 initScale{1.0f};

    engine::UIEvent<> OnClickEvent;
    engine::UIEvent<> OnPointerDownEvent;
    engine::UIEvent<> OnPointerUpEvent;

    void OnSkinUI() override;
    // Caches the parts and the rest scale; adds the canvas group and the
    // image when the object lacks them. The skin is not applied.
    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDestroy() override;
};

}  // namespace game::UITools
