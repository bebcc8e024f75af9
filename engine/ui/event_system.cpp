/*
 * Turns each frame's touches into pointer events on UI objects. Process keeps one PointerEventData
 * per finger, raycasts at the finger's position and, by touch phase, hands the data to
 * ProcessPress, ProcessDrag or ProcessRelease. RaycastAll supplies the objects under the finger,
 * topmost first, and HandleEnterExit keeps the hovered chain in step with them. The press
 * remembers which objects were pressed and may be dragged; drag and release act on that memory,
 * not only on what lies under the finger now.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <functional>
#include <set>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// Two presses of one object this close together count as a double tap.
constexpr float kMultiClickSeconds = 0.3f;

// A raycast result with the keys that rank it against hits on other canvases; the keys are dropped
// once the hits are sorted.
struct Hit {
    RaycastResult result;
    int tier;  // 0 screen overlay, 1 in the world (camera or world-space canvas)
    int32_t order;
    float canvasDistance;
    int rootIndex;
};

// Tests in the rect's local space, so rotated and scaled rects work as well. The edges count as
// inside, so two rects that share an edge are both hit on it. On success `world` holds the point
// on the rect's plane, which the caller uses for the distance.
bool HitsRect(const RectTransform& rt, Vector2 screenPoint, const Camera* camera, Vector3& world) {
    if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, screenPoint, camera, world)) return false;
    Vector2 local(rt.InverseTransformPoint(world));
    Rect r = rt.rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

// Climbs from `a` and returns the first object that `b` lies under, or null when the two are in
// separate trees.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = &a->transform(); t; t = t->parent())
        if (b->transform().IsChildOf(*t)) return &t->gameObject();
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
    UISystem* ui = UISystem::Find();
    return ui ? ui->CurrentEventSystem() : nullptr;
}

void EventSystem::OnEnable() { UISystem::Get().AddEventSystem(*this); }

void EventSystem::OnDisable() {
    // Fingers still down are released first, while this system is still registered, so pressed and
    // dragged objects get their closing events.
    CancelAll();
    if (UISystem* ui = UISystem::Find()) ui->RemoveEventSystem(*this);
}

void EventSystem::SetSelectedGameObject(GameObject* object) { selected = Ref<GameObject>(object); }

// A finger that has just lifted is still found under its own id, but the data's pointerId is then
// negative. Look the entry up again each frame, since Process erases lifted ones.
const PointerEventData* EventSystem::GetPointerData(int32_t pointerId) const {
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverGameObject(int32_t pointerId) const {
    // An id of -1 asks about all fingers at once.
    for (const auto& [id, data] : pointers)
        if ((pointerId == -1 || id == pointerId) && data.pointerCurrentRaycast.gameObject) return true;
    return false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    std::vector<Hit> hits;
    UISystem* ui = UISystem::Find();
    if (!ui) return {};
    int rootIndex = 0;
    for (Canvas* canvas : ui->Canvases()) {
        if (!canvas->IsActive() || !canvas->isRootCanvas()) continue;
        RectTransform* canvasRect = canvas->TryRectTransform();
        if (!canvasRect) continue;
        ++rootIndex;
        Camera* camera = canvas->eventCamera();
        // A camera canvas without a camera counts as an overlay, which matches how UpdateRootRect
        // lays it out.
        bool overlay = canvas->renderMode == RenderMode::ScreenSpaceOverlay ||
                       (canvas->renderMode == RenderMode::ScreenSpaceCamera && !camera);
        if (!overlay && !camera) continue;  // a world canvas nobody looks at
        if (overlay) camera = nullptr;
        float canvasDistance = 0.0f;
        if (!overlay) {
            Vector3 world;
            if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*canvasRect, screenPosition, camera, world))
                continue;  // the canvas is behind the camera or edge-on
            canvasDistance = Distance(world, camera->transform().position());
        }

        int32_t depth = 0;
        // Visits parents before children and siblings in order. `order` is passed by value, so a
        // nested canvas that overrides sorting changes it for its own subtree and not for its
        // siblings.
        std::function<void(Transform&, int32_t)> walk = [&](Transform& t, int32_t order) {
            GameObject& object = t.gameObject();
            // The object's own flag is enough: the root canvas is active and the walk never goes
            // below an inactive object.
            if (!object.activeSelf()) return;
            if (&t != canvasRect) {
                for (Canvas* nested : object.GetComponents<Canvas>()) {
                    if (!nested->enabled()) return;  // a switched-off canvas draws nothing below it
                    if (nested->overrideSorting) order = nested->sortingOrder;
                }
            }
            // An object without a RectTransform cannot be hit itself, but its children are still
            // walked.
            auto* rt = dynamic_cast<RectTransform*>(&t);
            if (rt) {
                for (Graphic* g : object.GetComponents<Graphic>()) {
                    if (!g->IsActive()) continue;
                    // Counted before the raycastTarget, cull and rect tests, so the depth is the
                    // graphic's place among all active graphics of the root canvas, whether or not
                    // the others can be hit.
                    int32_t myDepth = depth++;
                    if (!g->raycastTarget) continue;
                    if (auto* r = g->GetComponent<CanvasRenderer>(); r && r->cull) continue;
                    Vector3 world;
                    if (!HitsRect(*rt, screenPosition, camera, world)) continue;
                    if (!g->Raycast(screenPosition, camera)) continue;
                    Hit h;
                    h.result.gameObject = Ref<GameObject>(&object);
                    h.result.graphic = Ref<Graphic>(g);
                    Ray ray = RectTransformUtility::ScreenPointToRay(camera, screenPosition);
                    h.result.distance = overlay ? 0.0f : Distance(ray.origin, world);
                    h.result.worldPosition = world;
                    h.result.worldNormal = rt->rotation() * Vector3(0.0f, 0.0f, -1.0f);
                    h.result.screenPosition = screenPosition;
                    h.result.sortingOrder = order;
                    h.result.depth = myDepth;
                    h.result.eventCamera = Ref<Camera>(camera);
                    h.tier = overlay ? 0 : 1;
                    h.order = order;
                    h.canvasDistance = canvasDistance;
                    h.rootIndex = rootIndex;
                    hits.push_back(std::move(h));
                }
            }
            for (Transform* child : t.Children()) walk(*child, order);
        };
        walk(*canvasRect, canvas->sortingOrder);
    }

    // Overlays come before canvases in the world, then the higher sorting order, the nearer canvas
    // and the later root canvas. Order outranks distance: a canvas with order 5 at 20 units beats
    // one with order 0 at 2 units. Depth restarts at 0 for each root canvas, so it is compared
    // last, when both hits share a root; the graphic walked later is then on top.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.tier != b.tier) return a.tier < b.tier;
        if (a.order != b.order) return a.order > b.order;
        if (a.canvasDistance != b.canvasDistance) return a.canvasDistance < b.canvasDistance;
        if (a.rootIndex != b.rootIndex) return a.rootIndex > b.rootIndex;
        return a.result.depth > b.result.depth;
    });
    std::vector<RaycastResult> results;
    results.reserve(hits.size());
    for (Hit& h : hits) results.push_back(std::move(h.result));
    return results;
}

void EventSystem::Process() {
    // Fingers lifted last frame are forgotten now; until then they still
    // answer IsPointerOverGameObject for the frame they lifted in.
    std::erase_if(pointers, [](const auto& entry) { return entry.second.pointerId < 0; });

    // Marks the dispatch as running for CancelAll, which must not clear the map while references
    // into it are in use here. The destructor lowers the flag on every way out, including an
    // exception from a handler.
    struct Processing {
        bool& flag;
        explicit Processing(bool& f) : flag(f) { flag = true; }
        ~Processing() { flag = false; }
    } guard(processing);
    std::set<int32_t> seen;
    // A copy, so a handler that changes the input does not disturb the loop.
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& touch : touches) {
        seen.insert(touch.fingerId);
        auto [it, created] = pointers.try_emplace(touch.fingerId);
        PointerEventData& data = it->second;
        data.Reset();
        data.pointerId = touch.fingerId;
        if (created || touch.phase == TouchPhase::Began) {
            data.delta = Vector2(0.0f);
        } else {
            // Must come before the position is overwritten below, as it needs last frame's value.
            // A new finger has no earlier position and gets zero.
            data.delta = touch.position - data.position;
        }
        data.position = touch.position;
        std::vector<RaycastResult> hits = RaycastAll(data.position);
        // The first hit is the topmost; with none the result is reset to empty, so a finger over
        // nothing does not keep its old target.
        data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();

        switch (touch.phase) {
            case TouchPhase::Began:
                ProcessPress(data);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                ProcessRelease(data, touch.phase == TouchPhase::Canceled);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // Hover is updated before the drag, so drag handlers see the object now under the
                // finger.
                HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.TryGet());
                ProcessDrag(data);
                break;
        }
    }
    // A finger that vanished without lifting (the input was reset) is cancelled.
    for (auto& [id, data] : pointers)
        if (!seen.contains(id) && data.pointerId >= 0) ProcessRelease(data, true);
}

// Starts a press: enter events first, then pointer down, then the choice of drag target. Pointer
// down goes to the nearest handler at or above the hit object; if there is none, the nearest click
// handler is taken as pressed, so an object that only handles clicks can still be clicked.
void EventSystem::ProcessPress(PointerEventData& data) {
    GameObject* current = data.pointerCurrentRaycast.gameObject.TryGet();
    data.eligibleForClick = true;
    data.delta = Vector2(0.0f);
    data.dragging = false;
    // Set afresh for each press, ahead of the handlers below, so one of them can switch it off to
    // let a drag begin with the first movement.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pressEventCamera = data.pointerCurrentRaycast.eventCamera;

    HandleEnterExit(data, current);

    GameObject* pressed = ui::GetEventHandler<IPointerDownHandler>(current);
    ui::Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (!pressed) pressed = ui::GetEventHandler<IPointerClickHandler>(current);

    float now = Time::unscaledTime();
    if (pressed && data.lastPress == pressed && now - data.clickTime < kMultiClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    // Stored after OnPointerDown has run, so that handler does not yet see this press in
    // pointerPress. The raw press keeps the object actually hit, which may be a child of the
    // pressed one.
    data.pointerPress = Ref<GameObject>(pressed);
    data.rawPointerPress = Ref<GameObject>(current);
    // Chosen at the press and kept for the whole gesture, so a drag goes on with the same object
    // after the finger leaves it.
    data.pointerDrag = Ref<GameObject>(ui::GetEventHandler<IDragHandler>(current));
    ui::Execute<IInitializePotentialDragHandler>(data.pointerDrag.TryGet(), [&](IInitializePotentialDragHandler& h) {
        h.OnInitializePotentialDrag(data);
    });
}

// Ends a press in a fixed order: up, then click or drop, then end of drag, then exits. A cancelled
// release sends neither click nor drop, but still sends the others, so handlers can undo their
// pressed or dragging state.
void EventSystem::ProcessRelease(PointerEventData& data, bool canceled) {
    GameObject* current = data.pointerCurrentRaycast.gameObject.TryGet();
    GameObject* pressed = data.pointerPress.TryGet();
    ui::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });

    GameObject* clickHandler = ui::GetEventHandler<IPointerClickHandler>(current);
    // The click needs the nearest click handler under the finger now to be the object pressed, so
    // sliding off before lifting gives no click. An object dragged by its own press stays eligible
    // and clicks if the finger lifts over it; the drop is then not sent.
    if (!canceled && pressed && pressed == clickHandler && data.eligibleForClick) {
        ui::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (!canceled && data.pointerDrag && data.dragging) {
        ui::Execute<IDropHandler>(ui::GetEventHandler<IDropHandler>(current),
                                  [&](IDropHandler& h) { h.OnDrop(data); });
    }
    data.lastPress = data.pointerPress;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();

    // pointerDrag is cleared only after this call, so both the drop and the end-of-drag handlers
    // can read what was dragged.
    if (data.dragging)
        ui::Execute<IEndDragHandler>(data.pointerDrag.TryGet(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag.Reset();

    HandleEnterExit(data, nullptr);
    // Kept (with a negative id) until the next dispatch.
    data.pointerId = -1 - data.pointerId;
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        Vector2 moved = data.position - data.pressPosition;
        // Compares squared lengths and avoids the root: with a threshold of 10, a move of (6, 8)
        // gives 100 >= 100 and starts the drag. The move is measured from the press position, so
        // slow movement adds up over frames.
        if (!data.useDragThreshold || Dot(moved, moved) >= threshold * threshold) {
            // OnBeginDrag runs before `dragging` is set, and the first OnDrag follows in the same
            // call.
            ui::Execute<IBeginDragHandler>(data.pointerDrag.TryGet(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // Dragging something else (a list under a button) takes the press away
    // from the pressed object: it is released and will not click.
    if (data.pointerPress != data.pointerDrag) {
        ui::Execute<IPointerUpHandler>(data.pointerPress.TryGet(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ui::Execute<IDragHandler>(data.pointerDrag.TryGet(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// Moves the hover from the old object to `newEnter`, covering their ancestors too. Only the parts
// of the two chains below the common ancestor get events: going from one child of a panel to
// another exits the first and enters the second, and the panel hears nothing.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter) {
        // Leaving everything, or having lost the old object, exits the whole remembered chain. The
        // list is moved out first, so handlers that change data.hovered do not disturb this loop.
        auto hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const Ref<GameObject>& h : hovered)
            ui::Execute<IPointerExitHandler>(h.TryGet(), [&](IPointerExitHandler& e) { e.OnPointerExit(data); });
        if (!newEnter) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter == newEnter) return;

    GameObject* previous = data.pointerEnter.TryGet();
    GameObject* common = CommonRoot(previous, newEnter);
    // With no previous object or no common ancestor `common` is null, and the enter loop below
    // climbs all the way to the top.
    for (Transform* t = previous ? &previous->transform() : nullptr; t && &t->gameObject() != common; t = t->parent()) {
        GameObject* o = &t->gameObject();
        ui::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& e) { e.OnPointerExit(data); });
        // Also drops entries whose objects are gone, so the list does not collect dead references.
        std::erase_if(data.hovered, [o](const Ref<GameObject>& h) { return !h || h.TryGet() == o; });
    }
    data.pointerEnter = Ref<GameObject>(newEnter);
    data.enterEventCamera = data.pointerCurrentRaycast.eventCamera;
    for (Transform* t = &newEnter->transform(); t && &t->gameObject() != common; t = t->parent()) {
        GameObject* o = &t->gameObject();
        ui::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& e) { e.OnPointerEnter(data); });
        data.hovered.emplace_back(o);
    }
}

// Releases the fingers still down as cancelled. Those with a negative id have already had their
// release and are passed over.
void EventSystem::CancelAll() {
    for (auto& [id, data] : pointers)
        if (data.pointerId >= 0) ProcessRelease(data, true);
    // Switched off by a handler in the middle of a dispatch: the released
    // entries go at the next one, not under the dispatch's feet.
    if (!processing) pointers.clear();
}

}  // namespace engine
