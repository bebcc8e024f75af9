#include "floor/examples/example_touch_reader.h"

#include <string>

#include "engine/core/log.h"
#include "floor/player/debug_menu.h"
#include "floor/player/touch_manager.h"

namespace game {

void ExampleTouchReader::Setup() {
    TouchManager::OnBeganTouch += TouchManager::TouchEvent(this, &ExampleTouchReader::OnBeganTouch);
}

void ExampleTouchReader::OnBeganTouch(engine::Touch touch) {
    auto it = TouchManager::touchEvents.find(touch.fingerId);
    if (it != TouchManager::touchEvents.end())
        it->second->OnShortTouch += TouchManager::TouchEvent(this, &ExampleTouchReader::OnShortTouch);
}

void ExampleTouchReader::OnShortTouch(engine::Touch touch) {
    engine::Log::Info("(" + DebugMenu::FormatInvariant(touch.position.x) + ", " +
                      DebugMenu::FormatInvariant(touch.position.y) + ")");
}

}  // namespace game
