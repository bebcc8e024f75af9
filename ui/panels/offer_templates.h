#pragma once
// The templates of the three reward offers, built in code: the chef's
// offer, the expedition panel and the offline-earnings popup, registered
// under each panel's kTemplatePath.

#include "ui/panels/panel_chef.h"
#include "ui/panels/panel_expedition.h"
#include "ui/panels/panel_savings.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

engine::GameObject& BuildPanelChef(engine::Transform* parent);
engine::GameObject& BuildPanelExpedition(engine::Transform* parent);
engine::GameObject& BuildPanelSavings(engine::Transform* parent);

}  // namespace game
