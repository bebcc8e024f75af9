#include "core/transform_extensions.h"

#include <algorithm>
#include <utility>

namespace game {

using engine::Transform;
using engine::Vector3;

namespace {

// Reads one of the transform's vectors, changes one axis and writes it back:
// every per-axis setter below is this with its own getter, setter and change.
template <class Vec, class Get, class Set, class Change>
void WithAxis(Get get, Set set, int axis, Change change) {
    Vec v = get();
    change(v[axis]);
    set(v);
}

void SetPositionAxis(Transform& t, int axis, float value) {
    WithAxis<Vector3>([&] { return t.position(); }, [&](Vector3 v) { t.SetPosition(v); }, axis,
                      [&](float& c) { c = value; });
}
void SetLocalPositionAxis(Transform& t, int axis, float value) {
    WithAxis<Vector3>([&] { return t.localPosition(); }, [&](Vector3 v) { t.SetLocalPosition(v); }, axis,
                      [&](float& c) { c = value; });
}
void AddLocalPositionAxis(Transform& t, int axis, float value) {
    WithAxis<Vector3>([&] { return t.localPosition(); }, [&](Vector3 v) { t.SetLocalPosition(v); }, axis,
                      [&](float& c) { c += value; });
}
void SetLocalScaleAxis(Transform& t, int axis, float value) {
    WithAxis<Vector3>([&] { return t.localScale(); }, [&](Vector3 v) { t.SetLocalScale(v); }, axis,
                      [&](float& c) { c = value; });
}
void FlipScaleAxis(Transform& t, int axis) {
    WithAxis<Vector3>([&] { return t.localScale(); }, [&](Vector3 v) { t.SetLocalScale(v); }, axis,
                      [](float& c) { c = -c; });
}

}  // namespace

void TransformExtensions::SetXAnchoredPosition(engine::RectTransform& trans, float value) {
    WithAxis<engine::Vector2>([&] { return trans.anchoredPosition(); },
                              [&](engine::Vector2 v) { trans.SetAnchoredPosition(v); }, 0, [&](float& c) { c = value; });
}
void TransformExtensions::SetYAnchoredPosition(engine::RectTransform& trans, float value) {
    WithAxis<engine::Vector2>([&] { return trans.anchoredPosition(); },
                              [&](engine::Vector2 v) { trans.SetAnchoredPosition(v); }, 1, [&](float& c) { c = value; });
}
void TransformExtensions::SetZAnchoredPosition(engine::RectTransform& trans, float value) {
    WithAxis<Vector3>([&] { return trans.anchoredPosition3D(); }, [&](Vector3 v) { trans.SetAnchoredPosition3D(v); },
                      2, [&](float& c) { c = value; });
}

void TransformExtensions::ResetTransform(Transform& trans) {
    trans.SetPosition(engine::Vector3Zero());
    trans.SetLocalRotation(engine::QuaternionIdentity());
    trans.SetLocalScale(engine::Vector3One());
}

void TransformExtensions::FlipXScale(Transform& trans) { FlipScaleAxis(trans, 0); }
void TransformExtensions::FlipYScale(Transform& trans) { FlipScaleAxis(trans, 1); }
void TransformExtensions::FlipZScale(Transform& trans) { FlipScaleAxis(trans, 2); }

void TransformExtensions::SetXPosition(Transform& trans, float value) { SetPositionAxis(trans, 0, value); }
void TransformExtensions::SetYPosition(Transform& trans, float value) { SetPositionAxis(trans, 1, value); }
void TransformExtensions::SetZPosition(Transform& trans, float value) { SetPositionAxis(trans, 2, value); }

void TransformExtensions::SetXLocalPosition(Transform& trans, float value) { SetLocalPositionAxis(trans, 0, value); }
void TransformExtensions::SetYLocalPosition(Transform& trans, float value) { SetLocalPositionAxis(trans, 1, value); }
void TransformExtensions::SetZLocalPosition(Transform& trans, float value) { SetLocalPositionAxis(trans, 2, value); }

void TransformExtensions::AddXLocalPosition(Transform& trans, float value) { AddLocalPositionAxis(trans, 0, value); }
void TransformExtensions::AddYLocalPosition(Transform& trans, float value) { AddLocalPositionAxis(trans, 1, value); }
void TransformExtensions::AddZLocalPosition(Transform& trans, float value) { AddLocalPositionAxis(trans, 2, value); }

void TransformExtensions::SetXLocalScale(Transform& trans, float value) { SetLocalScaleAxis(trans, 0, value); }
void TransformExtensions::SetYLocalScale(Transform& trans, float value) { SetLocalScaleAxis(trans, 1, value); }
void TransformExtensions::SetZLocalScale(Transform& trans, float value) { SetLocalScaleAxis(trans, 2, value); }

engine::GameObject& TransformExtensions::AddChild(Transform& transform, std::string name) {
    engine::GameObject& child = engine::GameObject::Create(std::move(name));
    child.transform().SetParent(&transform, true);
    child.transform().SetLocalPosition(engine::Vector3Zero());
    return child;
}

Transform& TransformExtensions::GetOrAddChild(Transform& transform, std::string_view name) {
    if (Transform* found = transform.Find(name)) return *found;
    return AddChild(transform, std::string(name)).transform();
}

Transform* TransformExtensions::FindChildByRecursion(Transform* aParent, std::string_view aName) {
    if (!aParent) return nullptr;
    if (Transform* direct = aParent->Find(aName)) return direct;
    for (Transform* child : aParent->Children())
        if (Transform* found = FindChildByRecursion(child, aName)) return found;
    return nullptr;
}

void TransformExtensions::LerpPositionAndRotation(Transform& transform, const Transform& target, float delta) {
    LerpPositionAndRotation(transform, transform, target, delta);
}

void TransformExtensions::LerpPositionAndRotation(Transform& transform, const Transform& source,
                                                  const Transform& target, float delta) {
    float t = std::clamp(delta, 0.0f, 1.0f);
    Vector3 p0 = source.position();
    Vector3 position = p0 + t * (target.position() - p0);
    engine::Quaternion rotation = engine::Slerp(source.rotation(), target.rotation(), delta);
    transform.SetPositionAndRotation(position, rotation);
}

void TransformExtensions::LerpPositionAndRotation(engine::Rigidbody& rigidbody, const Transform& target,
                                                  float delta) {
    float t = std::clamp(delta, 0.0f, 1.0f);
    Vector3 p0 = rigidbody.position();
    rigidbody.MovePosition(p0 + t * (target.position() - p0));
    rigidbody.MoveRotation(engine::Slerp(rigidbody.rotation(), target.rotation(), delta));
}

void TransformExtensions::LerpCamera(engine::Camera& camera, const engine::Camera& source,
                                     const engine::Camera& target, float delta) {
    float t = std::clamp(delta, 0.0f, 1.0f);
    camera.fieldOfView = source.fieldOfView + t * (target.fieldOfView - source.fieldOfView);
    LerpPositionAndRotation(camera.transform(), source.transform(), target.transform(), delta);
}

void TransformExtensions::LerpPosition(Transform& transform, const Transform& target, float delta) {
    LerpPosition(transform, target.position(), delta);
}

void TransformExtensions::LerpPosition(Transform& transform, Vector3 point, float delta) {
    float t = std::clamp(delta, 0.0f, 1.0f);
    Vector3 p0 = transform.position();
    transform.SetPosition(p0 + t * (point - p0));
}

void TransformExtensions::SetPositionAndRotation(Transform& transform, const Transform& target) {
    transform.SetPositionAndRotation(target.position(), target.rotation());
}

float TransformExtensions::DistanceTo(const Transform& transform, Vector3 point) {
    return engine::Distance(transform.position(), point);
}

}  // namespace game
