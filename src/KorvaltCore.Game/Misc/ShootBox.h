#pragma once

#include "KorvaltCore.Game/Core/CoreBehaviour.h"
#include "Rendering/Camera.h"
#include "UI/Image.h"

namespace KorvaltCore::Game {

/// Photographs one object, framed by its bounds, for the interface to show.
class ShootBox final : public CoreBehaviour {
public:
    enum class BoundsSource { Transform, ColliderSelf, CollidersSelf, ColliderChildren, CollidersChildren, BoundsMB };

    void Describe(Fields& fields) override;

    /// Takes the object in, and takes its picture.
    void SetObject(SceneObject* value, BoundsSource boundsSource);
    void ValidateBounds();
    void Capture();
    /// Destroys the object.
    void Clear();

    const Bounds& bounds() const { return _bounds; }
    /// Null before the first capture, and the same texture from then on.
    const Texture* image() const { return _image.get(); }

    Ref<RawImage> rawImage;

protected:
    void ValidateInternal(bool animate) override;

private:
    Bounds MeasureObject() const;

    Ref<Camera> _camera;
    /// How far the camera backs off, as a multiple of the distance that just fits the bounds.
    float _marginPercentage = 1;
    Ref<SceneObject> _object;
    BoundsSource _boundsSource = BoundsSource::Transform;
    Vector3 _objectDirection = Vectors::Back;
    Bounds _bounds;
    std::shared_ptr<Texture> _image;
};

}
