#include "core/draw_arrow.h"

#include <utility>

namespace game {

void DrawArrow::ForGizmo(engine::Vector3 pos, engine::Vector3 direction, float arrowHeadLength, float arrowHeadAngle) {
    Draw(gizmoDrawer, pos, direction, engine::Color::White(), arrowHeadLength, arrowHeadAngle);
}

void DrawArrow::ForGizmo(engine::Vector3 pos, engine::Vector3 direction, engine::Color color, float arrowHeadLength,
                         float arrowHeadAngle) {
    Draw(gizmoDrawer, pos, direction, color, arrowHeadLength, arrowHeadAngle);
}

void DrawArrow::ForDebug(engine::Vector3 pos, engine::Vector3 direction, float arrowHeadLength, float arrowHeadAngle) {
    Draw(debugDrawer, pos, direction, engine::Color::White(), arrowHeadLength, arrowHeadAngle);
}

void DrawArrow::ForDebug(engine::Vector3 pos, engine::Vector3 direction, engine::Color color, float arrowHeadLength,
                         float arrowHeadAngle) {
    Draw(debugDrawer, pos, direction, color, arrowHeadLength, arrowHeadAngle);
}

void DrawArrow::SetGizmoDrawer(LineDrawer drawer) { gizmoDrawer = std::move(drawer); }
void DrawArrow::SetDebugDrawer(LineDrawer drawer) { debugDrawer = std::move(drawer); }

void DrawArrow::Draw(const LineDrawer& drawer, engine::Vector3 pos, engine::Vector3 direction, engine::Color color,
                     float arrowHeadLength, float arrowHeadAngle) {
    if (!drawer) return;
    // The head strokes point back from the tip, turned either way about the
    // up axis of the direction's own frame.
    engine::Quaternion frame = engine::LookRotation(direction);
    engine::Vector3 right = frame * engine::Euler(0.0f, 180.0f + arrowHeadAngle, 0.0f) * engine::Vector3Forward();
    engine::Vector3 left = frame * engine::Euler(0.0f, 180.0f - arrowHeadAngle, 0.0f) * engine::Vector3Forward();
    engine::Vector3 tip = pos + direction;
    drawer(pos, tip, color);
    drawer(tip, tip + right * arrowHeadLength, color);
    drawer(tip, tip + left * arrowHeadLength, color);
}

}  // namespace game
