#pragma once
// An on/off control: a click flips `isOn` and shows or hides its check
// graphic. In a ToggleGroup at most one toggle is on; the group may forbid
// switching the last one off.

#include <vector>

#include "engine/core/object.h"
#include "engine/event/ui_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return on; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return groupValue.TryGet(); }
    void SetGroup(ToggleGroup* value);
    // Shown while on.
    Ref<Graphic> graphic;

    UIEvent<bool> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool on = false;
    Ref<ToggleGroup> groupValue;
};

class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff = false;

    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    // Without switch-off, leaves exactly one toggle on when any is.
    void EnsureValidState();

    void OnEnable() override;

private:
    std::vector<Ref<Toggle>> toggles;
};

}  // namespace engine
