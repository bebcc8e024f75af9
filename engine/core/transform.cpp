/*
 * Stores position, rotation and scale relative to the parent and works out world values on request
 * by walking up the parent chain, so a read costs more the deeper the transform sits. World
 * setters convert through the parent and end in the local setters, which raise `hasChanged`.
 * Reparenting must keep three records in agreement: the parent's child list, the scene's root list
 * and the scene that owns the objects.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>


#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

namespace {

// A parent flattened on one axis has no inverse there, so that axis yields 0 instead of infinity:
// (2, 4, 6) by (2, 0, 3) gives (1, 0, 2).
Vector3 SafeDivide(Vector3 a, Vector3 b) {
    auto d = [](float x, float y) { return std::abs(y) < 1e-12f ? 0.0f : x / y; };
    return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}

}  // namespace

Transform::~Transform() = default;

void Transform::SetLocalPosition(Vector3 value) {
    localPos = value;
    hasChanged = true;
}
void Transform::SetLocalRotation(Quaternion value) {
    // Repeated products drift away from unit length, and a quaternion that is not unit length
    // would distort what it rotates.
    localRot = glm::normalize(value);
    hasChanged = true;
}
void Transform::SetLocalScale(Vector3 value) {
    localScl = value;
    hasChanged = true;
}
Vector3 Transform::localEulerAngles() const { return EulerAngles(localRot); }
void Transform::SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }

Vector3 Transform::position() const {
    return parentTransform ? parentTransform->TransformPoint(localPos) : localPos;
}
void Transform::SetPosition(Vector3 value) {
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as local x = 2.
    SetLocalPosition(parentTransform ? parentTransform->InverseTransformPoint(value) : value);
}
Quaternion Transform::rotation() const {
    return parentTransform ? parentTransform->rotation() * localRot : localRot;
}
void Transform::SetRotation(Quaternion value) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parentTransform ? glm::inverse(parentTransform->rotation()) * value : value);
}
Vector3 Transform::eulerAngles() const { return EulerAngles(rotation()); }
void Transform::SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }
void Transform::SetPositionAndRotation(Vector3 p, Quaternion r) {
    SetPosition(p);
    SetRotation(r);
}
// A plain product per axis, such as 2 times 3 giving 6. Skew from a rotated child under an
// unevenly scaled parent is not represented; localToWorldMatrix does carry it.
Vector3 Transform::lossyScale() const {
    return parentTransform ? parentTransform->lossyScale() * localScl : localScl;
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
void Transform::SetForward(Vector3 direction) { SetRotation(LookRotation(direction, Vector3(0, 1, 0))); }

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Mat4TRS(localPos, localRot, localScl);
    // The parent's matrix stands on the left, so a point goes through the local transform first.
    return parentTransform ? parentTransform->localToWorldMatrix() * local : local;
}
Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
// The w of 1 brings in translation. With position x = 10 and scale 2, the point x = 1 becomes 12.
Vector3 Transform::TransformPoint(Vector3 p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.0f)); }
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}
// Rotation only, so the length is kept whatever the scale.
Vector3 Transform::TransformDirection(Vector3 d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(Vector3 d) const { return glm::inverse(rotation()) * d; }
// The w of 0 leaves translation out but keeps rotation and scale: with scale 2, a vector of length
// 1 becomes length 2.
Vector3 Transform::TransformVector(Vector3 v) const { return Vector3(localToWorldMatrix() * Vector4(v, 0.0f)); }
Vector3 Transform::InverseTransformVector(Vector3 v) const {
    return Vector3(worldToLocalMatrix() * Vector4(v, 0.0f));
}

void Transform::Translate(Vector3 t, Space relativeTo) {
    // Self turns the offset to the object's axes without scaling it, so the distance is in world
    // units in both cases.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(t) : t));
}
void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion q = Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRot * q);
    else
        SetRotation(q * rotation());
}
void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Swings the offset from the point, then turns the object by the same angle so it keeps its
    // facing relative to the point. An offset of (1, 0, 0) turned 180 degrees about y becomes (-1,
    // 0, 0). The axis must not be zero, since it is normalized.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}
void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 d = worldPosition - position();
    // A target at the same place gives no direction, so the rotation is left alone.
    if (glm::length(d) < 1e-6f) return;
    SetRotation(LookRotation(d, worldUp));
}
void Transform::LookAt(const Transform& target, Vector3 worldUp) { LookAt(target.position(), worldUp); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform) return;
    // The whole chain above the new parent is checked before anything changes, so a refused call
    // leaves the hierarchy intact.
    for (Transform* t = newParent; t; t = t->parentTransform)
        if (t == this) throw std::invalid_argument("A transform cannot become a child of itself or of its own child.");

    GameObject& self = gameObject();
    ++GameObject::hierarchyVersion;
    GameObject::StateChanged();
    // The active state and world pose depend on the parent chain, so they are read before it is
    // relinked.
    bool wasActive = self.activeInHierarchy();
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    if (parentTransform) {
        auto& siblings = parentTransform->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        // This must come before MoveSubtree, after which scene() names the new scene and the old
        // one would keep a stale root.
        self.scene().RemoveRoot(self);
    }

    if (newParent && &newParent->gameObject().scene() != &self.scene())
        Scene::MoveSubtree(self, newParent->gameObject().scene());

    parentTransform = newParent;
    if (newParent)
        newParent->children.push_back(this);
    else
        self.scene().AddRoot(self);

    // Solves for the local values that reproduce the saved world pose under the new parent.
    // Otherwise the local values stay, and the object may jump in the world.
    if (worldPositionStays) {
        localPos = newParent ? newParent->InverseTransformPoint(worldPos) : worldPos;
        localRot = glm::normalize(newParent ? glm::inverse(newParent->rotation()) * worldRot : worldRot);
        localScl = newParent ? SafeDivide(worldScale, newParent->lossyScale()) : worldScale;
    }
    hasChanged = true;
    OnHierarchyChanged();

    // Activation callbacks come last, when links and pose are final, and only if the state
    // differs, as when an active object moves under an inactive parent.
    bool nowActive = self.activeInHierarchy();
    if (wasActive != nowActive) self.OnActivationChanged(nowActive);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return *t;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
    return *children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parentTransform) {
        const auto& list = parentTransform->children;
        return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    const auto& roots = gameObject().scene().roots;
    auto it = std::find(roots.begin(), roots.end(), &gameObject());
    // An object absent from the root list reports 0.
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parentTransform) {
        auto& list = parentTransform->children;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        // Clamped after removal, when the list is one shorter: among three siblings, index 5
        // becomes 2, the last place.
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, this);
    } else {
        GameObject& self = gameObject();
        self.scene().RemoveRoot(self);
        self.scene().AddRoot(self, index);
    }
    OnHierarchyChanged();
}

// Relies on the large index being cut to the end by the clamp for children and by AddRoot for
// roots.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Matches one path part per level among direct children, without searching deeper for a plain
// name. For "A/B", if the first child "A" has no "B", later siblings named "A" are still tried.
Transform* Transform::Find(std::string_view name) const {
    auto slash = name.find('/');
    std::string_view head = name.substr(0, slash);
    for (Transform* child : children) {
        if (child->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(name.substr(slash + 1))) return found;
    }
    return nullptr;
}

// The walk begins at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == &ancestor) return true;
    return false;
}

void Transform::DetachChildren() {
    // SetParent erases each child from `children`, so the loop needs its own copy.
    auto copy = children;
    for (Transform* child : copy) child->SetParent(nullptr, true);
}

}  // namespace engine
