#pragma once
// The base of the skinned widgets: it holds the skin and, when the widget
// wakes, loads it and applies the widget's style. Buttons and labels wake
// without the skin and keep the look they were built with; the authoring
// tools restyle them through ApplySkin.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "ui/widgets/flexible_ui_data.h"

namespace game::UITools {

class FlexibleUI : public engine::Behaviour {
public:
    static constexpr const char* kSkinPath = "FlexibleUIData";

    engine::Ref<FlexibleUIData> skinData;

    // Applies the widget's style from skinData.
    virtual void OnSkinUI() {}
    // The wake-up step: loads the skin (none when the asset is missing) and styles the widget.
    void Awake() override;

    // Loads the skin and runs OnSkinUI: what the wake-up step does, and what
    // the tools run on buttons and labels.
    void ApplySkin();
};

}  // namespace game::UITools
