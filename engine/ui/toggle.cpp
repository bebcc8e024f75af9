/*
 * Keeps a toggle's state, its check graphic and its group in step. SetIsOn, the silent setter and
 * clicks funnel into Set, which stores the new value, lets an active group correct it, then
 * redraws and raises the event. The group works the other way as well: NotifyToggleOn writes its
 * members' state directly, so their listeners run before the event of the toggle that was switched
 * on.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/ui/canvas_renderer.h"
#include "engine/ui/graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (on == value) return;
    bool before = on;
    // Stored before the group is asked, because AnyTogglesOn reads this field. Switching off the
    // sole lit toggle with switch-off forbidden: on becomes false, the group finds none on, on
    // goes back to true, and the method returns below with no redraw and no event.
    on = value;
    ToggleGroup* g = group();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The group keeps one toggle on unless it may be empty.
        if (on || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            on = true;
            g->NotifyToggleOn(*this, notify);
        }
    }
    if (on == before) return;  // the group refused to leave itself empty
    ShowGraphic();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.TryGet()) g->CrossFadeAlpha(on ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (ToggleGroup* old = group()) old->UnregisterToggle(*this);
    groupValue = Ref<ToggleGroup>(value);
    // An inactive toggle just remembers the group; OnEnable registers it later.
    if (value && isActiveAndEnabled()) {
        value->RegisterToggle(*this);
        if (on) value->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!on);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group()) {
        g->RegisterToggle(*this);
        if (on && g->isActiveAndEnabled()) g->NotifyToggleOn(*this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group()) g->UnregisterToggle(*this);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    std::erase_if(toggles, [](const Ref<Toggle>& t) { return !t; });
    for (const Ref<Toggle>& t : toggles)
        if (t.TryGet() == &toggle) return;
    toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles, [&](const Ref<Toggle>& t) { return !t || t.TryGet() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Listeners may enable, disable or regroup toggles, which edits the list, so the loop walks a
    // copy; its refs let toggles destroyed meanwhile be skipped.
    auto copy = toggles;
    for (const Ref<Toggle>& r : copy) {
        Toggle* t = r.TryGet();
        if (!t || t == &toggle || !t->on) continue;
        t->on = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> found;
    for (const Ref<Toggle>& r : toggles)
        if (Toggle* t = r.TryGet(); t && t->on) found.push_back(t);
    return found;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Raised for the loop, or Set would switch the last toggle back on.
    allowSwitchOff = true;
    auto copy = toggles;
    for (const Ref<Toggle>& r : copy)
        if (Toggle* t = r.TryGet()) t->Set(false, notify);
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    auto active = ActiveToggles();
    if (!allowSwitchOff && active.empty() && !toggles.empty()) {
        if (Toggle* first = toggles.front().TryGet()) first->SetIsOn(true);
        return;
    }
    if (active.size() > 1) NotifyToggleOn(*active.front());
}

// Toggles enabled before the group register without turning the others off, so the group settles
// the state here.
void ToggleGroup::OnEnable() { EnsureValidState(); }

}  // namespace engine
