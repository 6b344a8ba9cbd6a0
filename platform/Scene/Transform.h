#pragma once

#include "Core/Math.h"
#include "Scene/Component.h"

#include <string_view>

/// A scene object's place in the hierarchy and in the world; every object has exactly one, for life. World values are
/// worked out when they are read, so an object that does not move costs nothing. A scale of 0 never yields NaN.
///
///     crate->transform()->SetParent(hands, false);
///     crate->transform()->SetLocalPosition({0, height, 0});
///     const Vector3 ahead = transform()->position() + transform()->forward();
class Transform final : public Component {
public:
    Vector3 localPosition() const { return _localPosition; }
    Quaternion localRotation() const { return _localRotation; }
    Vector3 localEulerAngles() const { return Math::ToEuler(_localRotation); }
    Vector3 localScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Math::Euler(degrees)); }
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

    Vector3 position() const { return localToWorld()[3]; }
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return Math::ToEuler(rotation()); }
    /// The world scale, exact unless a rotated child sits under an unevenly scaled parent.
    Vector3 lossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Math::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 right() const { return rotation() * Vectors::Right; }
    Vector3 up() const { return rotation() * Vectors::Up; }
    Vector3 forward() const { return rotation() * Vectors::Forward; }
    /// Turns about its own axes.
    void Rotate(Vector3 degrees);
    void LookAt(Vector3 point, Vector3 up = Vectors::Up);

    const Matrix4& localToWorld() const;
    Vector3 TransformPoint(Vector3 point) const { return localToWorld() * Vector4(point, 1); }
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 InverseTransformDirection(Vector3 direction) const { return glm::conjugate(rotation()) * direction; }

    /// Null for a root object.
    Transform* parent() const;
    /// A null parent makes it a root of its scene. The object moves to the new parent's scene.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    /// True for the transform itself too.
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const;
    /// Throws if there is no such child.
    Transform* GetChild(int index) const;
    /// A snapshot, so the hierarchy may change while it is walked.
    std::vector<Transform*> children() const;
    /// A descendant by a path of names such as "Body/Head", or null.
    Transform* Find(std::string_view path) const;

    int siblingIndex() const;
    void SetSiblingIndex(int index);

private:
    friend class SceneObject;

    void Invalidate();
    void Refresh() const;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vectors::One;

    // Whenever a transform is stale, so are all below it.
    mutable bool _stale = true;
    mutable Matrix4 _localToWorld;
    mutable Quaternion _rotation;
    mutable Vector3 _lossyScale;
};
