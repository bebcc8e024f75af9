#pragma once
// The UI's per-engine state and frame hooks. At the input step, right after
// the touches of the frame are known, the canvases take the screen's size
// and the current event system hit-tests and dispatches the touches, so that
// Update already sees which touches went to the UI. After LateUpdate (before
// render) the canvases follow the screen again, dirty layouts are rebuilt
// and graphics whose material changed run their material update.

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

class Canvas;
class EventSystem;
class Graphic;
class LayoutGroup;
class Material;
class RectTransform;

class UISystem : public FrameSystem {
public:
    UISystem();

    // The current engine's UI state, made on first use.
    static UISystem& Get();
    // The same without making it (nullptr without a current engine or before first use).
    static UISystem* Find();

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // The enabled canvases, in the order they were enabled.
    std::vector<Canvas*> Canvases() const;

    void AddEventSystem(EventSystem& system);
    void RemoveEventSystem(EventSystem& system);
    EventSystem* CurrentEventSystem() const;

    void AddLayoutGroup(LayoutGroup& group);
    void RemoveLayoutGroup(LayoutGroup& group);
    void MarkLayoutRoot(RectTransform& root);
    bool rebuildingLayout = false;

    void MarkMaterialDirty(Graphic& graphic);
    // The material of graphics that have none of their own, made on first use.
    Ref<Material> DefaultMaterial();

    // Root canvases follow the screen and their scalers.
    void UpdateCanvases();
    // Layout groups whose children changed, then every dirty layout root.
    void RebuildDirtyLayouts();
    void UpdateMaterials();

private:
    void InputStep();
    void LateStep();

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<EventSystem>> eventSystems;
    std::vector<Ref<LayoutGroup>> layoutGroups;
    std::vector<Ref<RectTransform>> dirtyLayoutRoots;
    std::vector<Ref<Graphic>> dirtyMaterials;
    Ref<Material> defaultMaterial;
};

}  // namespace engine
