/*
 * Converts the container's anchors to pixels once, in Awake, and back to anchors at each layout.
 * ChangeContainer is the way in, both from Awake and from the DeviceInfo event that is subscribed
 * between OnEnable and OnDisable. Layout offsets the stored pixel edges and not the current
 * anchors, so the notch offsets don't add up over repeated rotations.
 */
#include "core/container_fix_ratio.h"

#include <exception>

#include "core/device_info.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace game {

void ContainerFixRatio::Awake() {
    container = dynamic_cast<engine::RectTransform*>(&transform());
    if (container) {
        float width = static_cast<float>(engine::Screen::width());
        float height = static_cast<float>(engine::Screen::height());
        // An anchor of 0.9 on a screen 2000 pixels high is stored as 1800.
        topAbsolute = container->anchorMax().y * height;
        bottomAbsolute = container->anchorMin().y * height;
        rightAbsolute = container->anchorMax().x * width;
        leftAbsolute = container->anchorMin().x * width;
    }
    // Must follow the lines above, since the layout reads the stored edges. It applies the
    // orientation already known, without waiting for a rotation event.
    ChangeContainer(DeviceInfo::currentOrientation);
}

void ContainerFixRatio::OnEnable() {
    DeviceInfo::OnOrientationChange +=
        engine::Delegate<void(engine::ScreenOrientation)>(this, &ContainerFixRatio::ChangeContainer);
}

void ContainerFixRatio::OnDisable() {
    // Removal has to name the same object and method as the subscription in OnEnable.
    DeviceInfo::OnOrientationChange -=
        engine::Delegate<void(engine::ScreenOrientation)>(this, &ContainerFixRatio::ChangeContainer);
}

void ContainerFixRatio::ChangeContainer(engine::ScreenOrientation screenOrientation) {
    // A layout that cannot be made (no container on a plain transform) keeps
    // the anchors the scene gave it; a rotation must never stop the frame.
    try {
        // Layout writes the anchors in its last two statements, so an exception thrown before them
        // leaves both as they were.
        Layout(screenOrientation);
    } catch (const std::exception&) {
    }
}

void ContainerFixRatio::Layout(engine::ScreenOrientation screenOrientation) {
    engine::Log::Info("Holi " + OrientationName(screenOrientation));
    engine::Vector2 anchorMin = container->anchorMin();
    engine::Vector2 anchorMax = container->anchorMax();
    const float h = static_cast<float>(engine::Screen::height());
    const float w = static_cast<float>(engine::Screen::width());
    const float notchTop = static_cast<float>(DeviceInfo::notchTop);
    const float notchBottom = static_cast<float>(DeviceInfo::notchBottom);
    // Each flag rules out only the opposite choice, so Both sets the two of them.
    const bool nearStep = anchorChange != AnchorChange::OnlyFarNotch;
    const bool farStep = anchorChange != AnchorChange::OnlyNearNotch;

    // Each row as the design gives it: the rows are not mirror images of each
    // other, so none is derived from another.
    using enum engine::ScreenOrientation;
    // With stored edges 1800 and 1600, a top notch of 100 and a height of 2000, the near step
    // gives a maximum of 0.85 and the far step a minimum of 0.75. Both together shift the
    // container and keep its 200 pixels; the near step alone narrows it to 100.
    if (screenOrientation == Portrait && anchorType == AnchorType::Top) {
        if (nearStep) anchorMax.y = (topAbsolute - notchTop) / h;
        if (farStep) anchorMin.y = (bottomAbsolute - notchTop) / h;
    } else if (screenOrientation == Portrait && anchorType == AnchorType::Bottom) {
        if (nearStep) anchorMin.y = (bottomAbsolute + notchBottom) / h;
        if (farStep) anchorMax.y = (topAbsolute + notchBottom) / h;
    } else if (screenOrientation == PortraitUpsideDown && anchorType == AnchorType::Top) {
        if (nearStep) anchorMax.y = (topAbsolute - notchBottom) / h;
        if (farStep) anchorMin.y = (bottomAbsolute + notchTop) / h;
    } else if (screenOrientation == PortraitUpsideDown && anchorType == AnchorType::Bottom) {
        if (nearStep) anchorMin.y = (bottomAbsolute + notchTop) / h;
        if (farStep) anchorMax.y = (topAbsolute + notchBottom) / h;
    } else if (screenOrientation == LandscapeLeft && anchorType == AnchorType::Left) {
        if (nearStep) anchorMin.x = (leftAbsolute + notchTop) / w;
        if (farStep) anchorMax.x = (rightAbsolute + notchBottom) / w;
    } else if (screenOrientation == LandscapeLeft && anchorType == AnchorType::Right) {
        if (nearStep) anchorMax.x = (rightAbsolute - notchBottom) / w;
        if (farStep) anchorMin.x = (leftAbsolute - notchBottom) / w;
    } else if (screenOrientation == LandscapeRight && anchorType == AnchorType::Left) {
        if (nearStep) anchorMin.x = (leftAbsolute + notchBottom) / w;
        if (farStep) anchorMax.x = (rightAbsolute + notchTop) / w;
    } else if (screenOrientation == LandscapeRight && anchorType == AnchorType::Right) {
        if (nearStep) anchorMax.x = (rightAbsolute - notchTop) / w;
        if (farStep) anchorMin.x = (leftAbsolute - notchBottom) / w;
    }
    // An edge that no row changed gets back the value read at the start. That covers pairs without
    // a row, such as Portrait with Left.
    container->SetAnchorMax(anchorMax);
    container->SetAnchorMin(anchorMin);
}

}  // namespace game
