#pragma once
// A portrait 1080 × 1920 screen with one overlay canvas at scale 1 and an
// event system, so a canvas point (x, y) from the centre is the pixel
// (540 + x, 960 + y); the toolkit's templates are registered.

#include <string>

#include "core/events_manager.h"
#include "engine/core/game_object.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"
#include "ui/widgets/ui_templates.h"

namespace ui_testing {

class UiTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        game::EventsManager::ResetAllForTests();
        engine::Screen::SetResolution(1080, 1920);
        canvasObject = &engine::ui::CreateUIObject("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        game::RegisterUiTemplates();
    }
    void TearDown() override { game::EventsManager::ResetAllForTests(); }

    static engine::Vector2 Pixel(engine::Vector2 canvasPoint) { return engine::Vector2(540.0f, 960.0f) + canvasPoint; }
    engine::Transform* root() const { return &canvasObject->transform(); }

    // An inactive UI object under the canvas, so that components can be set
    // up before they wake.
    engine::GameObject& Dormant(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject& object = engine::ui::CreateUIObject(name, parent ? parent : root());
        object.SetActive(false);
        return object;
    }

    engine::GameObject* canvasObject = nullptr;
};

}  // namespace ui_testing
