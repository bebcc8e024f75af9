/*
 * Finds the root of a layout that needs rebuilding and runs the passes over its subtree. Each axis
 * has an input pass, children first, and then a control pass, parents first; the vertical axis
 * starts when the horizontal one is complete. The rebuildingLayout flag on the UI system keeps the
 * size changes made by these passes from queuing more rebuilds.
 */
#include "engine/ui/layout_rebuilder.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

bool Participates(const Component& c) {
    auto* b = dynamic_cast<const Behaviour*>(&c);
    // A component that is not a Behaviour has no enabled state to ask for, so it takes part.
    return !b || b->isActiveAndEnabled();
}

template <class I>
std::vector<I*> Active(const GameObject& object) {
    std::vector<I*> found;
    for (const auto& c : object.Components())
        if (auto* i = dynamic_cast<I*>(c.get()); i && Participates(*c)) found.push_back(i);
    return found;
}

bool HasLayoutGroup(const GameObject& object) { return !Active<ILayoutGroup>(object).empty(); }

// Children first: a group's sizes are made of its children's. A subtree
// without any layout element or group below a rect is left alone.
void CalculateInputs(RectTransform& rect, bool horizontal) {
    GameObject& object = rect.gameObject();
    if (!object.activeInHierarchy()) return;
    auto elements = Active<ILayoutElement>(object);
    if (elements.empty() && !HasLayoutGroup(object)) return;
    for (Transform* child : rect.Children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) CalculateInputs(*rt, horizontal);
    for (ILayoutElement* e : elements) {
        if (horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

// Parents first: a group sizes its children before they lay out their own.
// Self controllers (fitters) go before groups on the same object.
void Control(RectTransform& rect, bool horizontal) {
    GameObject& object = rect.gameObject();
    if (!object.activeInHierarchy()) return;
    auto controllers = Active<ILayoutController>(object);
    // A rect without controllers ends the walk. A group further down is queued as a root of its
    // own, since MarkLayoutForRebuild climbs only through parents with a layout group.
    if (controllers.empty()) return;
    auto run = [horizontal](ILayoutController* c) {
        if (horizontal)
            c->SetLayoutHorizontal();
        else
            c->SetLayoutVertical();
    };
    // The rect needs its fitted size before a group on it shares out the space.
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) run(c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) run(c);
    for (Transform* child : rect.Children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) Control(*rt, horizontal);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    UISystem* ui = UISystem::Find();
    if (!ui || ui->rebuildingLayout) return;
    RectTransform* root = &rect;
    // Climbs while the direct parent has an active group: for an item in group B inside group A on
    // a plain panel, the root is A.
    for (RectTransform* p = rect.parentRectTransform(); p && HasLayoutGroup(p->gameObject()); p = p->parentRectTransform())
        root = p;
    // No group above and no controller here means there is no layout to run.
    if (root == &rect && Active<ILayoutController>(rect.gameObject()).empty()) return;
    ui->MarkLayoutRoot(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    UISystem& ui = UISystem::Get();
    // The earlier value is restored rather than false, so a nested call does not clear the flag
    // for the outer one.
    bool was = ui.rebuildingLayout;
    ui.rebuildingLayout = true;
    try {
        CalculateInputs(rect, true);
        Control(rect, true);
        // Widths are final by now, so heights that depend on them, such as those of wrapped text,
        // can be calculated.
        CalculateInputs(rect, false);
        Control(rect, false);
    } catch (...) {
        // Left set after an exception, the flag would make later rebuild requests be ignored.
        ui.rebuildingLayout = was;
        throw;
    }
    ui.rebuildingLayout = was;
}

}  // namespace engine
