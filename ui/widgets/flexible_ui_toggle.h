#pragma once
// A row of 2 to 5 buttons of which one is selected, styled by a toggle style
// of the skin. The group builds its buttons from the button template into a
// pool of five under its "TogglesContainer", shows the first
// `toggleQuantity` of them in a centred row and colours the selected one.

#include <cstdint>
#include <vector>

#include "engine/event/ui_event.h"
#include "engine/math.h"
#include "engine/ui/rect_transform.h"
#include "ui/widgets/flexible_enum.h"
#include "ui/widgets/flexible_ui.h"
#include "ui/widgets/flexible_ui_button.h"

namespace game {

class FlexibleUIToggle : public UITools::FlexibleUI {
public:
    static constexpr int32_t MINNumberOfToggles = 2;
    static constexpr int32_t MAXNumberOfToggles = 5;
    static constexpr const char* kContainerName = "TogglesContainer";

    UITools::FlexibleEnum toggleType{UITools::FlexibleEnum::FlexibleEnumTypes::Toggle};
    int32_t toggleQuantity = 2;
    int32_t toggleSpace = 0;
    engine::Vector2 toggleSize{10.0f, 10.0f};
    engine::Ref<engine::RectTransform> rectTransform;

    int32_t CurrentToggle() const { return _currentToggle; }
    // Selects without raising the change event.
    void SetCurrentToggle(int32_t value);
    engine::UIEvent<int32_t>& OnToggleChangeEvent() { return m_OnToggleChangeEvent; }
    void SetOnToggleChangeEvent(engine::UIEvent<int32_t> value) { m_OnToggleChangeEvent = std::move(value); }

    // Builds the container and the pool, then loads the skin and applies it.
    void Awake() override;
    void OnSkinUI() override;
    // A pool button was clicked: a new selection is stored, styled and announced.
    void OnToggleChanged(int32_t toggle);

    engine::RectTransform* toggleContainer() const { return _toggleContainer.TryGet(); }
    const std::vector<engine::Ref<UITools::FlexibleUIButton>>& currentToggles() const { return _currentToggleList; }
    const std::vector<engine::Ref<UITools::FlexibleUIButton>>& totalToggles() const { return _totalToggleList; }

private:
    void SetUp();
    void FindContainer();
    // A new pool button from the template under the container, its click
    // hooked to `position`; none when the template gives no button.
    UITools::FlexibleUIButton* NewToggle(int32_t position);
    void HookClick(UITools::FlexibleUIButton& button, int32_t position);
    void CheckValidToggles();
    void CheckExistingToggles();
    void CheckActiveToggles();
    void AdjustToggleSizeAndPosition();
    void ChangeToggleSkin();
    // toggleQuantity within the authoring range and the pool.
    int32_t Quantity() const;

    int32_t _currentToggle = 0;
    engine::Ref<engine::RectTransform> _toggleContainer;
    std::vector<engine::Ref<UITools::FlexibleUIButton>> _currentToggleList;
    std::vector<engine::Ref<UITools::FlexibleUIButton>> _totalToggleList;
    engine::UIEvent<int32_t> m_OnToggleChangeEvent;
};

}  // namespace game
