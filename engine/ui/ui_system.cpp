/*
 * Collects the UI's live parts and dirty marks in lists of refs that turn null when their object
 * dies, and works through them at two points of the frame. Both steps size the root canvases
 * before rebuilding layouts; the input step then dispatches touches, and the late step then
 * updates materials.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    // Dead refs are swept on each add, so destroyed objects don't pile up; an item already present
    // keeps its place.
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    for (const Ref<T>& r : list)
        if (r.TryGet() == &item) return;
    list.emplace_back(&item);
}

template <class T>
void Remove(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.TryGet() == &item; });
}

// The result is a separate list, so the registry may change while a caller loops over it.
template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& list) {
    std::vector<T*> out;
    for (const Ref<T>& r : list)
        if (T* t = r.TryGet()) out.push_back(t);
    return out;
}

}  // namespace

UISystem::UISystem() {
    Engine& engine = Engine::Current();
    // The input system's step must come first in the input phase, so that the
    // dispatch sees this frame's touches.
    engine.System<InputSystem>();
    // The hooks hold a bare this, so the system has to live as long as the engine runs them.
    engine.Hook(FramePhase::Input, [this] { InputStep(); });
    engine.Hook(FramePhase::AfterLateUpdate, [this] { LateStep(); });
}

UISystem& UISystem::Get() { return Engine::Current().System<UISystem>(); }

UISystem* UISystem::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindSystem<UISystem>() : nullptr;
}

void UISystem::AddCanvas(Canvas& canvas) { AddOnce(canvases, canvas); }
void UISystem::RemoveCanvas(Canvas& canvas) { Remove(canvases, canvas); }
std::vector<Canvas*> UISystem::Canvases() const { return Live(canvases); }

void UISystem::AddEventSystem(EventSystem& system) { AddOnce(eventSystems, system); }
void UISystem::RemoveEventSystem(EventSystem& system) { Remove(eventSystems, system); }
EventSystem* UISystem::CurrentEventSystem() const {
    for (const Ref<EventSystem>& r : eventSystems)
        if (EventSystem* s = r.TryGet()) return s;
    return nullptr;
}

void UISystem::AddLayoutGroup(LayoutGroup& group) { AddOnce(layoutGroups, group); }
void UISystem::RemoveLayoutGroup(LayoutGroup& group) { Remove(layoutGroups, group); }

void UISystem::MarkLayoutRoot(RectTransform& root) {
    // Marks made while this flag is up are dropped, not queued.
    if (rebuildingLayout) return;
    AddOnce(dirtyLayoutRoots, root);
}

void UISystem::MarkMaterialDirty(Graphic& graphic) { AddOnce(dirtyMaterials, graphic); }

Ref<Material> UISystem::DefaultMaterial() {
    if (!defaultMaterial) {
        defaultMaterial = Material::Create("UI/Default");
        defaultMaterial->SetName("Default UI Material");
    }
    return defaultMaterial;
}

void UISystem::UpdateCanvases() {
    for (Canvas* canvas : Canvases())
        if (canvas->IsActive() && canvas->isRootCanvas()) canvas->UpdateRootRect();
}

void UISystem::RebuildDirtyLayouts() {
    // A child switched on or off leaves no other trace than the group's list.
    for (LayoutGroup* group : Live(layoutGroups))
        if (group->IsActive() && group->ChildrenChanged()) LayoutRebuilder::MarkLayoutForRebuild(group->rectTransform());
    // A rebuild can dirty other roots (a fitter resizing its parent); those
    // wait for the next pass rather than looping here.
    auto roots = std::move(dirtyLayoutRoots);
    // A moved-from vector has no guaranteed contents, so it is cleared before rebuilds can add new
    // marks.
    dirtyLayoutRoots.clear();
    // The mark is already spent here: an inactive root is skipped and needs marking again to be
    // rebuilt.
    for (const Ref<RectTransform>& root : roots)
        if (RectTransform* rt = root.TryGet(); rt && rt->gameObject().activeInHierarchy())
            Engine::Guarded("layout rebuild", [rt] { LayoutRebuilder::ForceRebuildLayoutImmediate(*rt); });
}

void UISystem::UpdateMaterials() {
    // Detaching the list first lets a material update mark graphics again without disturbing this
    // loop; those marks wait for the next call.
    auto dirty = std::move(dirtyMaterials);
    dirtyMaterials.clear();
    for (const Ref<Graphic>& g : dirty)
        if (Graphic* graphic = g.TryGet()) Engine::Guarded("graphic material update", [graphic] { graphic->RunMaterialUpdate(); });
}

// Layouts are settled before Process so that touches are tested against this frame's rectangles;
// material marks stay queued for LateStep.
void UISystem::InputStep() {
    UpdateCanvases();
    RebuildDirtyLayouts();
    // If the current system is inactive nothing is dispatched; later ones in the list aren't
    // tried.
    if (EventSystem* system = CurrentEventSystem(); system && system->IsActive()) system->Process();
}

void UISystem::LateStep() {
    UpdateCanvases();
    RebuildDirtyLayouts();
    UpdateMaterials();
}

}  // namespace engine
