#pragma once
// The small countdown of the chef's dish and of a running expedition.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/time_span.h"
#include "ui/widgets/flexible_ui_text_mesh.h"

namespace game {

class PanelChrono : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<UITools::FlexibleUITextMesh> timer;

    // Shows the widget with the time left as a countdown text ("1m 5s").
    void SetTime(engine::TimeSpan time);
    void Show();
    void Hide();
};

}  // namespace game
