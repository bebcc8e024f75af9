#include "core/transform_extensions.h"

#include <algorithm>
#include <utility>

namespace game {

using engine::Transform;
using engine::Vector3;

void TransformExtensions::SetXAnchoredPosition(engine::RectTransform& trans, float value) {
    engine::Vector2 p = trans.anchoredPosition();
    p.x = value;
    trans.SetAnchoredPosition(p);
}
void TransformExtensions::SetYAnchoredPosition(engine::RectTransform& trans, float value) {
    engine::Vector2 p = trans.anchoredPosition();
    p.y = value;
    trans.SetAnchoredPosition(p);
}
void TransformExtensions::SetZAnchoredPosition(engine::RectTransform& trans, float value) {
    Vector3 p = trans.anchoredPosition3D();
    p.z = value;
    trans.SetAnchoredPosition3D(p);
}

void TransformExtensions::ResetTransform(Transform& trans) {
    trans.SetPosition(engine::Vector3Zero());
    trans.SetLocalRotation(engine::QuaternionIdentity());
    trans.SetLocalScale(engine::Vector3One());
}

void TransformExtensions::FlipXScale(Transform& trans) {
    Vector3 s = trans.localScale();
    s.x = -s.x;
    trans.SetLocalScale(s);
}
void TransformExtensions::FlipYScale(Transform& trans) {
    Vector3 s = trans.localScale();
    s.y = -s.y;
    trans.SetLocalScale(s);
}
void TransformExtensions::FlipZScale(Transform& trans) {
    Vector3 s = trans.localScale();
    s.z = -s.z;
    trans.SetLocalScale(s);
}

void TransformExtensions::SetXPosition(Transform& trans, float value) {
    Vector3 p = trans.position();
    p.x = value;
    trans.SetPosition(p);
}
void TransformExtensions::SetYPosition(Transform& trans, float value) {
    Vector3 p = trans.position();
    p.y = value;
    trans.SetPosition(p);
}
void TransformExtensions::SetZPosition(Transform& trans, float value) {
    Vector3 p = trans.position();
    p.z = value;
    trans.SetPosition(p);
}

void TransformExtensions::SetXLocalPosition(Transform& trans, float value) {
    Vector3 p = trans.localPosition();
    p.x = value;
    trans.SetLocalPosition(p);
}
void TransformExtensions::SetYLocalPosition(Transform& trans, float value) {
    Vector3 p = trans.localPosition();
    p.y = value;
    trans.SetLocalPosition(p);
}
void TransformExtensions::SetZLocalPosition(Transform& trans, float value) {
    Vector3 p = trans.localPosition();
    p.z = value;
    trans.SetLocalPosition(p);
}

void TransformExtensions::AddXLocalPosition(Transform& trans, float value) {
    Vector3 p = trans.localPosition();
    p.x += value;
    trans.SetLocalPosition(p);
}
void TransformExtensions::AddYLocalPosition(Transform& trans, float value) {
    Vector3 p = trans.localPosition();
    p.y += value;
    trans.SetLocalPosition(p);
}
void TransformExtensions::AddZLocalPosition(Transform& trans, float value) {
    Vector3 p = trans.localPosition();
    p.z += value;
    trans.SetLocalPosition(p);
}

void TransformExtensions::SetXLocalScale(Transform& trans, float value) {
    Vector3 s = trans.localScale();
    s.x = value;
    trans.SetLocalScale(s);
}
void TransformExtensions::SetYLocalScale(Transform& trans, float value) {
    Vector3 s = trans.localScale();
    s.y = value;
    trans.SetLocalScale(s);
}
void TransformExtensions::SetZLocalScale(Transform& trans, float value) {
    Vector3 s = trans.localScale();
    s.z = value;
    trans.SetLocalScale(s);
}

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
