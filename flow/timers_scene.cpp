/*
 * Builds the scene's timer objects in code: two hidden countdown panels on the scaled canvas, and
 * a garage with a door, three vans and an alarm effect under the level. BuildTimers is the entry
 * point: it puts the managers on one Timers object and hands the built parts to the
 * TimeController, the ExpeditionManager and the director. The two helpers only create and wire;
 * nothing here starts a countdown or plays the alarm.
 */
#include "flow/timers_scene.h"

#include <string>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/mesh.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "floor/items/scene_pieces.h"
#include "floor/level/level_manager.h"
#include "floor/props/delivery_van.h"
#include "floor/props/garage_door.h"
#include "floor/zones/activate_expedition_menu.h"
#include "flow/chef_manager.h"
#include "flow/expedition_manager.h"
#include "flow/game_director.h"
#include "flow/savings_manager.h"
#include "flow/time_controller.h"
#include "ui/widgets/flexible_ui_text_mesh.h"
#include "ui/widgets/panel_chrono.h"

namespace game {

namespace {

// A hidden countdown in the screen's top corner, `down` units below the
// top, under the screen canvas (the one that scales with the screen).
engine::Ref<PanelChrono> BuildCountdown(const engine::Scene& scene, const std::string& name, float down) {
    auto* scaler = scene.FindObjectOfType<engine::CanvasScaler>(true);
    // With no scaled canvas the caller gets an empty reference, and no countdown object is made.
    if (!scaler) return {};
    auto& object = engine::ui::CreateUIObject(name, &scaler->transform());
    engine::RectTransform& rect = engine::ui::RectOf(object);
    // Anchors and pivot all sit at (1, 1), so the offset runs from the canvas's corner to the
    // box's own corner. With down = 30 the 80-unit-high box covers 30 to 110 below the top; the
    // one at 120 covers 120 to 200, so they do not overlap.
    rect.SetAnchorMin({1.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({1.0f, 1.0f});
    rect.SetSizeDelta({260.0f, 80.0f});
    rect.SetAnchoredPosition({-30.0f, -down});
    auto& chrono = object.AddComponent<PanelChrono>();
    // The visible part is a child, so hiding it leaves the object that carries PanelChrono active.
    auto& panel = engine::ui::CreateUIObject("Panel", &object.transform());
    engine::ui::RectOf(panel).SetSizeDelta({260.0f, 80.0f});
    auto& label = panel.AddComponent<engine::TextLabel>();
    label.SetFontSize(48.0f);
    auto& text = panel.AddComponent<UITools::FlexibleUITextMesh>();
    text.textMesh = &label;
    chrono.panel = &panel;
    chrono.timer = &text;
    panel.SetActive(false);
    return engine::Ref<PanelChrono>(&chrono);
}

// The garage with one van per coin, parked behind the expedition desk, and
// the alarm that goes off when a van is back.
void BuildGarage(ExpeditionManager& expeditions, LevelManager& level) {
    engine::Transform* desk = level.activateExpeditionMenu ? &level.activateExpeditionMenu->transform() : nullptr;
    auto& garage = engine::GameObject::Create("Garage", &level.transform());
    // Without a desk the garage stays where it was created under the level; its children use local
    // positions and follow it either way.
    if (desk) garage.transform().SetPosition(desk->position() + engine::Vector3(0.0f, 0.0f, 3.0f));
    auto& doorObject = engine::GameObject::Create("GarageDoor", &garage.transform());
    // The door box is 3 high around its centre, so 1.5 puts its lower edge at the garage's own
    // height.
    doorObject.transform().SetLocalPosition({0.0f, 1.5f, 0.0f});
    AddShape("Door", doorObject.transform(), engine::MeshKind::Box, {0.0f, 0.0f, 0.0f}, {4.0f, 3.0f, 0.2f},
             NewMaterial("GarageDoor", engine::Color(0.55f, 0.58f, 0.62f, 1.0f)));
    expeditions.garageDoor = &doorObject.AddComponent<GarageDoor>();
    // The van loop indexes this array, so the number of colours and the loop's bound must change
    // together.
    const engine::Color colors[] = {engine::Color(0.95f, 0.85f, 0.9f, 1.0f), engine::Color(0.4f, 0.75f, 0.4f, 1.0f),
                                    engine::Color(0.45f, 0.6f, 0.95f, 1.0f)};
    for (int32_t i = 0; i < 3; ++i) {
        auto& vanObject = engine::GameObject::Create("DeliveryVan" + std::to_string(i), &garage.transform());
        // x becomes -1.2, 0 and 1.2; bodies 1 wide leave gaps of 0.2 between the vans.
        vanObject.transform().SetLocalPosition({-1.2f + 1.2f * static_cast<float>(i), 0.5f, -1.5f});
        AddShape("Body", vanObject.transform(), engine::MeshKind::Box, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f},
                 NewMaterial("Van" + std::to_string(i), colors[i]));
        auto& van = vanObject.AddComponent<DeliveryVan>();
        van.index = i;
        expeditions.deliveryVans.emplace_back(&van);
    }
    auto& alarm = engine::GameObject::Create("AlarmVFX", &garage.transform());
    alarm.transform().SetLocalPosition({0.0f, 3.5f, 0.0f});
    auto& particles = alarm.AddComponent<engine::ParticleSystem>();
    particles.main.playOnAwake = false;
    particles.main.startColor = engine::Color(1.0f, 0.2f, 0.1f, 1.0f);
    expeditions.alarmVFX = &particles;
}

}  // namespace

void BuildTimers(GameDirector& director, LevelManager& level) {
    auto& timers = engine::GameObject::Create("Timers");
    auto& controller = timers.AddComponent<TimeController>();
    const engine::Scene& scene = director.gameObject().scene();
    controller.chronoChef = BuildCountdown(scene, "ChronoChef", 30.0f);
    controller.chronoExpedition = BuildCountdown(scene, "ChronoExpedition", 120.0f);
    director.chefManager = &timers.AddComponent<ChefManager>();
    auto& expeditions = timers.AddComponent<ExpeditionManager>();
    // The garage fills fields of the expedition manager, so that component has to exist first.
    BuildGarage(expeditions, level);
    director.expeditionManager = &expeditions;
    timers.AddComponent<SavingsManager>();
}

}  // namespace game
