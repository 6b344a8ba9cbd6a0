/*
 * Turns a scene object into a picture: the object is parented here and posed, its bounds are
 * measured, the camera is placed to fit them, and the render is copied into a texture for the
 * interface. Setting an object runs the whole chain through validation. The camera, its target
 * texture, the raw image and the object must be assigned before that.
 */
#include "KorvaltCore.Game/Misc/ShootBox.h"

#include "KorvaltCore.Game/Misc/BoundsMB.h"
#include "KorvaltCore.Plugins/Extensions/CameraExtensions.h"
#include "KorvaltCore.Plugins/Extensions/TransformExtensions.h"
#include "Physics/Collider.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(ShootBox);

namespace {

// Grows from a default Bounds and not from the first collider, so that starting box is always part
// of the result. With no colliders it is returned as is.
Bounds EncloseWithOrigin(const std::vector<Collider*>& colliders) {
    Bounds bounds;
    for (const Collider* collider : colliders) {
        bounds.Encapsulate(collider->bounds());
    }
    return bounds;
}

}

void ShootBox::Describe(Fields& fields) {
    fields("_camera", _camera);
    fields("_marginPercentage", _marginPercentage);
    fields("_object", _object);
    fields("_boundsSource", _boundsSource);
    fields("_objectDirection", _objectDirection);
    fields("rawImage", rawImage);
}

void ShootBox::SetObject(SceneObject* value, BoundsSource boundsSource) {
    _object = value;
    _boundsSource = boundsSource;
    Validate();
}

void ShootBox::ValidateBounds() {
    Transform* subject = _object->transform();
    // Parented before the resets, so that they apply under the new parent.
    subject->SetParent(transform());
    TransformExtensions::ResetPosition(subject);
    TransformExtensions::ResetScale(subject);
    // With no direction the object keeps the way it faces.
    if (const Vector3 facing = Math::Normalized(_objectDirection); facing != Vectors::Zero) {
        subject->SetRotation(Math::LookRotation(facing));
    }
    // Measured last, because the pose set above can change the bounds.
    _bounds = MeasureObject();
}

void ShootBox::Capture() {
    const RenderTexture& target = *_camera->targetTexture;
    // Made once, at the size the target has on the first capture, and refilled afterwards, so
    // holders of image() see each new picture.
    if (!_image) {
        _image = std::make_shared<Texture>(target.width(), target.height());
    }
    // Rendered before the copy; otherwise the pixels would be those of the previous picture.
    _camera->Render();
    _image->SetPixels(target.pixels());
    rawImage->texture = _image;
}

void ShootBox::Clear() {
    // The member is emptied first, so a second call does nothing. The last picture stays.
    if (SceneObject* object = std::exchange(_object, nullptr)) {
        // Gone from the next picture even if that is taken before the frame ends.
        object->SetActive(false);
        object->Destroy();
    }
}

void ShootBox::ValidateInternal(bool) {
    // The order matters: the camera needs fresh bounds, and the capture needs the placed camera.
    ValidateBounds();
    CameraExtensions::PositionToBounds(_camera, _bounds, _marginPercentage);
    Capture();
}

Bounds ShootBox::MeasureObject() const {
    switch (_boundsSource) {
    case BoundsSource::Transform:
        return TransformExtensions::CalculateBounds(_object->transform());
    case BoundsSource::ColliderSelf:
        // The single-collider cases measure one collider alone; the plural ones go through
        // EncloseWithOrigin and can give a larger box.
        return Ref(_object->GetComponent<Collider>())->bounds();
    case BoundsSource::CollidersSelf:
        return EncloseWithOrigin(_object->GetComponents<Collider>());
    case BoundsSource::ColliderChildren:
        return Ref(_object->GetComponentInChildren<Collider>())->bounds();
    case BoundsSource::CollidersChildren:
        return EncloseWithOrigin(_object->GetComponentsInChildren<Collider>());
    case BoundsSource::BoundsMB:
        // Uses the authored box as it stands, without applying the object's pose.
        return Ref(_object->GetComponent<BoundsMB>())->ToBounds();
    }
    // Reached only with a value outside the enum; keeps the last bounds.
    return _bounds;
}

}
