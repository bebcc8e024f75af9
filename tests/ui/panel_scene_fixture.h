#pragma once
// The game scene with its panels, on a fake clock, with the analytics
// events recorded.

#include <memory>

#include "engine/core/game_object.h"
#include "engine/sdk/fake_analytics.h"
#include "flow/timers_fixture.h"
#include "services/analytics_manager.h"
#include "services/persistent_data_object.h"
#include "ui/panels/panel_templates.h"
#include "ui/widgets/ui_templates.h"

namespace panel_testing {

class PanelScene : public timers_testing::TimersScene {
protected:
    void SetUp() override {
        // Before the container is built, so that its installers answer the scene's panels.
        game::RegisterUiTemplates();
        game::InstallPanels();
        TimersScene::SetUp();
        engine::Analytics::Set(analytics);
    }
    void TearDown() override {
        engine::Analytics::Set(nullptr);
        TimersScene::TearDown();
    }
    // The analytics services, which a launch brings from the splash; the
    // scene's load takes the last ones away.
    static void AddAnalyticsServices() {
        auto& services = engine::GameObject::Create("Services");
        services.AddComponent<game::PersistentDataObject>().InitParameters();
        services.AddComponent<game::AnalyticsManager>();
    }

    std::shared_ptr<engine::FakeAnalytics> analytics = std::make_shared<engine::FakeAnalytics>();
};

}  // namespace panel_testing
