#pragma once
// Draws a direction as an arrow for looking at scene data: the shaft from the
// position and two head strokes at its tip. The engine has no gizmo or debug
// line layer of its own, so each form hands its three lines to the drawer
// that whoever shows them binds (IGizmoLines, IDebugLines below); without
// one nothing is drawn.

#include "engine/color.h"
#include "engine/math.h"

namespace game {

class DrawArrow {
public:
    DrawArrow() = delete;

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

};

// One line of a scene gizmo, drawn by whoever shows gizmos.
class IGizmoLines {
public:
    virtual ~IGizmoLines() = default;
    virtual void DrawLine(engine::Vector3 from, engine::Vector3 to, engine::Color color) = 0;
};

// One debug line, drawn by whoever shows them.
class IDebugLines {
public:
    virtual ~IDebugLines() = default;
    virtual void DrawLine(engine::Vector3 from, engine::Vector3 to, engine::Color color) = 0;
};

}  // namespace game
