#pragma once
// Position, rotation and scale of a game object in its parent's space, and
// the hierarchy itself: the parent and the children in sibling order.

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(Vector3 value);
    Quaternion localRotation() const { return localRot; }
    void SetLocalRotation(Quaternion value);
    Vector3 localScale() const { return localScl; }
    void SetLocalScale(Vector3 value);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 position() const;
    void SetPosition(Vector3 value);
    Quaternion rotation() const;
    void SetRotation(Quaternion value);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void SetForward(Vector3 direction);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3(0, 1, 0));
    void LookAt(const Transform& target, Vector3 worldUp = Vector3(0, 1, 0));

    Transform* parent() const { return parentTransform; }
    // Re-parents; with worldPositionStays the object keeps its world pose.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children.size()); }
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name; a path "a/b" walks down the hierarchy.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;
    void DetachChildren();
    const std::vector<Transform*>& Children() const { return children; }

    // Set by every change of the local pose; whoever reads it clears it.
    bool hasChanged = true;

protected:
    // UI transforms recompute their rectangle when the hierarchy changes.
    virtual void OnHierarchyChanged() {}

private:
    friend class GameObject;
    friend class Scene;
    friend void DestroyNow(GameObject& object);

    Vector3 localPos{0.0f};
    Quaternion localRot{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScl{1.0f};
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
};

}  // namespace engine
