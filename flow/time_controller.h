#pragma once
// Counts play time for the floor bonus pile and the station bonus offer, and
// holds the countdown widgets of the chef's dish and of the expeditions.

#include "core/singleton.h"
#include "engine/core/object.h"
#include "ui/panel_chrono.h"

namespace game {

class TimeController : public Singleton<TimeController> {
public:
    engine::Ref<PanelChrono> chronoChef;
    engine::Ref<PanelChrono> chronoExpedition;
};

}  // namespace game
