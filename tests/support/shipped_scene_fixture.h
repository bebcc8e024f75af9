#pragma once
// A test that builds the shipped game scene: the hub and the touch poll
// start clean, the floor's and the UI's templates are registered, and the
// scene is stepped in fixed frames.

#include "core/events_manager.h"
#include "floor/items/floor_templates.h"
#include "floor/player/touch_manager.h"
#include "support/engine_fixture.h"
#include "ui/widgets/ui_templates.h"

namespace testing_support {

class ShippedSceneTest : public EngineTest {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        game::EventsManager::ResetAllForTests();
        game::TouchManager::ResetForTests();
        game::RegisterFloorTemplates();
        game::RegisterUiTemplates();
    }
    void TearDown() override {
        game::TouchManager::ResetForTests();
        game::EventsManager::ResetAllForTests();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(kStep);
    }
};

}  // namespace testing_support
