#pragma once
// Per-axis setters and adders on a transform, flips, reset, child creation
// and search, and the clamped pose interpolation of the camera follow. Every
// setter reads the current vector, changes one component and writes it back.
// A UI rect transform is a transform, so the local-position setters serve it
// too.

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace game {

class TransformExtensions {
public:
    TransformExtensions() = delete;

    // World position zero, local rotation identity, local scale one.
    static void ResetTransform(engine::Transform& trans);

    static void FlipXScale(engine::Transform& trans);
    static void FlipYScale(engine::Transform& trans);
    static void FlipZScale(engine::Transform& trans);

    static void SetXPosition(engine::Transform& trans, float value);
    static void SetYPosition(engine::Transform& trans, float value);
    static void SetZPosition(engine::Transform& trans, float value);

    static void SetXLocalPosition(engine::Transform& trans, float value);
    static void SetYLocalPosition(engine::Transform& trans, float value);
    static void SetZLocalPosition(engine::Transform& trans, float value);

    static void AddXLocalPosition(engine::Transform& trans, float value);
    static void AddYLocalPosition(engine::Transform& trans, float value);
    static void AddZLocalPosition(engine::Transform& trans, float value);

    static void SetXAnchoredPosition(engine::RectTransform& trans, float value);
    static void SetYAnchoredPosition(engine::RectTransform& trans, float value);
    // An anchored position has only x and y; z is the depth of the 3-D
    // anchored position, which is what a caller of this means.
    static void SetZAnchoredPosition(engine::RectTransform& trans, float value);

    static void SetXLocalScale(engine::Transform& trans, float value);
    static void SetYLocalScale(engine::Transform& trans, float value);
    static void SetZLocalScale(engine::Transform& trans, float value);

    // A new empty object under `transform` with its local position at zero.
    static engine::GameObject& AddChild(engine::Transform& transform, std::string name);
    // The direct child of that name, else a new one made by AddChild.
    static engine::Transform& GetOrAddChild(engine::Transform& transform, std::string_view name);

    template <class T>
    static T& GetOrAddComponent(engine::Transform& transform) {
        if (T* existing = transform.gameObject().GetComponent<T>()) return *existing;
        return transform.gameObject().AddComponent<T>();
    }

    // A direct child of that name wins over a deeper one; deeper matches are
    // found depth first in sibling order. A null parent finds nothing.
    static engine::Transform* FindChildByRecursion(engine::Transform* aParent, std::string_view aName);

    // Moves `transform` from its own pose toward `target`'s: the position by
    // delta clamped to [0, 1], the rotation by the engine's slerp.
    static void LerpPositionAndRotation(engine::Transform& transform, const engine::Transform& target, float delta);
    // Puts `transform` at the pose between `source` and `target`.
    static void LerpPositionAndRotation(engine::Transform& transform, const engine::Transform& source,
                                        const engine::Transform& target, float delta);
    // The same for a physics body, starting from the body's pose and written
    // as MovePosition, then MoveRotation (both land at the next fixed step).
    static void LerpPositionAndRotation(engine::Rigidbody& rigidbody, const engine::Transform& target, float delta);
    // The camera switch: first the field of view between the two cameras'
    // (delta clamped to [0, 1]), then the camera's pose between theirs.
    static void LerpCamera(engine::Camera& camera, const engine::Camera& source, const engine::Camera& target,
                           float delta);
    static void LerpPosition(engine::Transform& transform, const engine::Transform& target, float delta);
    static void LerpPosition(engine::Transform& transform, engine::Vector3 point, float delta);
    static void SetPositionAndRotation(engine::Transform& transform, const engine::Transform& target);
    static float DistanceTo(const engine::Transform& transform, engine::Vector3 point);
};

}  // namespace game
