#pragma once
// Draws a direction as an arrow for looking at scene data: the shaft from the
// position and two head strokes at its tip. The engine has no gizmo or debug
// line layer of its own, so each form hands its three lines to a drawer that
// whoever shows them installs; without one nothing is drawn.

#include <functional>

#include "engine/color.h"
#include "engine/math.h"

namespace game {

class DrawArrow {
public:
    DrawArrow() = delete;

    using LineDrawer = std::function<void(engine::Vector3 from, engine::Vector3 to, engine::Color color)>;

    static constexpr float kDefaultHeadLength = 0.25f;
    static constexpr float kDefaultHeadAngle = 20.0f;

    static void ForGizmo(engine::Vector3 pos, engine::Vector3 direction, float arrowHeadLength = kDefaultHeadLength,
                         float arrowHeadAngle = kDefaultHeadAngle);
    static void ForGizmo(engine::Vector3 pos, engine::Vector3 direction, engine::Color color,
                         float arrowHeadLength = kDefaultHeadLength, float arrowHeadAngle = kDefaultHeadAngle);
    static void ForDebug(engine::Vector3 pos, engine::Vector3 direction, float arrowHeadLength = kDefaultHeadLength,
                         float arrowHeadAngle = kDefaultHeadAngle);
    static void ForDebug(engine::Vector3 pos, engine::Vector3 direction, engine::Color color,
                         float arrowHeadLength = kDefaultHeadLength, float arrowHeadAngle = kDefaultHeadAngle);

    static void SetGizmoDrawer(LineDrawer drawer);
    static void SetDebugDrawer(LineDrawer drawer);

private:
    static void Draw(const LineDrawer& drawer, engine::Vector3 pos, engine::Vector3 direction, engine::Color color,
                     float arrowHeadLength, float arrowHeadAngle);

    static inline LineDrawer gizmoDrawer;
    static inline LineDrawer debugDrawer;
};

}  // namespace game
