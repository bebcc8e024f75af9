#pragma once
// Turns touches into pointer events on the UI. Once per frame, right after
// the input step, each touch is hit-tested against the enabled canvases,
// topmost first: screen overlays above camera and world canvases, then a
// higher sorting order, then (between canvases in the world) the nearer one,
// then later in the hierarchy (a later sibling draws over an earlier one).
// A hit needs an active graphic with `raycastTarget` whose rect holds the
// point, no canvas group above it with `blocksRaycasts` off and no mask
// above it that excludes the point.
//
// Events: enter/exit as the finger moves over objects; down when it lands;
// up when it lifts; click when it lifts over the object it pressed; a move
// beyond `pixelDragThreshold` from the press point, over something with a
// drag handler, begins a drag, which sends drag each moving frame, ends with
// end-drag and, when the drag handler is not the pressed object, releases
// the press at once so no click follows. One event system is current per
// engine: the first enabled one.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/math.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class GameObject;

class EventSystem : public UIBehaviour {
public:
    static EventSystem* current();

    int32_t pixelDragThreshold = 10;

    // Whether the finger is over a UI object (any finger with -1).
    bool IsPointerOverGameObject(int32_t pointerId = -1) const;
    // Every hit at the screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;

    // The object that last took a click or a focus (an input field being edited).
    GameObject* currentSelectedGameObject() const { return selected.TryGet(); }
    void SetSelectedGameObject(GameObject* object);

    // The state of a finger that is down (or lifted this frame); nullptr otherwise.
    const PointerEventData* GetPointerData(int32_t pointerId) const;

    // Dispatches this frame's touches (the UI calls it once per frame).
    void Process();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data, bool canceled);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void CancelAll();

    std::map<int32_t, PointerEventData> pointers;
    Ref<GameObject> selected;
    bool processing = false;
};


// Sending events by hand, as the event system does.
namespace ui {

// The object itself or its nearest ancestor with an active handler of type H.
template <class H>
GameObject* GetEventHandler(GameObject* start);
// Calls `fn` on every active handler of type H on the object; true when there was one.
template <class H, class Fn>
bool Execute(GameObject* target, Fn&& fn);

}  // namespace ui

}  // namespace engine

#include "engine/ui/event_system_inl.h"
