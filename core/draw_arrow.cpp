/*
 * Leads all four public forms to one template, whose type argument picks the bound interface that
 * receives the lines. The forms without a colour draw in white.
 */
#include "core/draw_arrow.h"

#include "core/bound.h"

namespace game {

namespace {

// The shaft, then the two head strokes; the head strokes point back from the
// tip, turned either way about the up axis of the direction's own frame.
template <class Lines>
void Draw(engine::Vector3 pos, engine::Vector3 direction, engine::Color color, float arrowHeadLength,
          float arrowHeadAngle) {
    // Looked up at each call, so a drawer bound later serves the next arrow.
    Lines* lines = FindBound<Lines>();
    if (!lines) return;
    engine::Quaternion frame = engine::LookRotation(direction);
    // A yaw of 180 points straight back along the shaft. The default angle of 20 gives yaws of 200
    // and 160, one stroke on each side.
    engine::Vector3 right = frame * engine::Euler(0.0f, 180.0f + arrowHeadAngle, 0.0f) * engine::Vector3Forward();
    engine::Vector3 left = frame * engine::Euler(0.0f, 180.0f - arrowHeadAngle, 0.0f) * engine::Vector3Forward();
    // The length of `direction` is the shaft's length, while the head strokes keep their own: (0,
    // 0, 2) draws a shaft of 2 with default strokes of 0.25.
    engine::Vector3 tip = pos + direction;
    lines->DrawLine(pos, tip, color);
    lines->DrawLine(tip, tip + right * arrowHeadLength, color);
    lines->DrawLine(tip, tip + left * arrowHeadLength, color);
}

}  // namespace

void DrawArrow::ForGizmo(engine::Vector3 pos, engine::Vector3 direction, float arrowHeadLength, float arrowHeadAngle) {
    Draw<IGizmoLines>(pos, direction, engine::Color::White(), arrowHeadLength, arrowHeadAngle);
}

void DrawArrow::ForGizmo(engine::Vector3 pos, engine::Vector3 direction, engine::Color color, float arrowHeadLength,
                         float arrowHeadAngle) {
    Draw<IGizmoLines>(pos, direction, color, arrowHeadLength, arrowHeadAngle);
}

void DrawArrow::ForDebug(engine::Vector3 pos, engine::Vector3 direction, float arrowHeadLength, float arrowHeadAngle) {
    Draw<IDebugLines>(pos, direction, engine::Color::White(), arrowHeadLength, arrowHeadAngle);
}

void DrawArrow::ForDebug(engine::Vector3 pos, engine::Vector3 direction, engine::Color color, float arrowHeadLength,
                         float arrowHeadAngle) {
    Draw<IDebugLines>(pos, direction, color, arrowHeadLength, arrowHeadAngle);
}

}  // namespace game
