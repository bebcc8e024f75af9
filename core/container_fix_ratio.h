#pragma once
// Moves the edges of a UI container clear of the display's notch: the
// container's edges are taken in screen pixels when it wakes, and each layout
// offsets the edge near the notch, the far one or both by the notch height
// for the current orientation. A rotation reported by the device re-runs the
// layout while the container is enabled.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/screen.h"

namespace engine {
class RectTransform;
}

namespace game {

class ContainerFixRatio : public engine::Behaviour {
public:
    enum class AnchorType { Top = 0, Bottom = 1, Right = 2, Left = 3 };
    enum class AnchorChange { OnlyNearNotch = 0, OnlyFarNotch = 1, Both = 2 };

    engine::Ref<engine::RectTransform> container;
    AnchorType anchorType = AnchorType::Top;
    AnchorChange anchorChange = AnchorChange::OnlyNearNotch;
    float topAbsolute = 0.0f;
    float bottomAbsolute = 0.0f;
    float rightAbsolute = 0.0f;
    float leftAbsolute = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Lays the container out for `screenOrientation`. A container that is
    // missing leaves everything as it was.
    void ChangeContainer(engine::ScreenOrientation screenOrientation);

private:
    void Layout(engine::ScreenOrientation screenOrientation);
};

}  // namespace game
