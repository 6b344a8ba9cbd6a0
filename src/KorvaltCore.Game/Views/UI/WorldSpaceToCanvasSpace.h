#pragma once

#include "Core/Event.h"
#include "KorvaltCore.Game/Core/CoreBehaviour.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.Plugins/Enums.h"
#include "UI/Canvas.h"

namespace KorvaltCore::Game {

/// Keeps an interface element over a point of the world, or over a moving object.
class WorldSpaceToCanvasSpace final : public CoreBehaviour {
public:
    enum class Borders { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };

    void Describe(Fields& fields) override;

    /// Counts while no object is followed. This and the next setter move the element at once.
    Vector3 worldPosition() const { return _worldPosition; }
    void SetWorldPosition(Vector3 position);
    Transform* followWorldObject() const { return _followWorldObject; }
    void SetFollowWorldObject(Transform* target);

    /// The main camera, unless another is set.
    Camera* camera();
    void SetCamera(Camera* camera) { _camera = camera; }
    Canvas* canvas();
    RectTransform* rectTransform() const { return _rectTransformCached.value(); }
    RectTransform* parentRT() const { return rectTransform()->parent(); }

    /// Added to the projected point; pixels under an overlay canvas.
    Vector2 offset;
    Vector3 offsetWorld;
    /// The screen edges that it must not cross.
    Borders borders = Borders::None;
    /// In pixels.
    float bordersOffset = 0;
    /// Whether all of its rectangle stays inside the borders, or only its pivot.
    bool applyBorderToSize = false;
    UpdateMethod updateMethod = UpdateMethod::None;
    bool smoothFollow = false;
    float smoothFollowSpeed = 10;

private:
    void ValidateInternal(bool) override { Reposition(AtOnce); }
    void OnParentChanged() override { _canvasCached = nullptr; }
    void FixedUpdate() override { FollowIf(UpdateMethod::FixedUpdate); }
    void Update() override { FollowIf(UpdateMethod::Update); }
    void OnEnable() override;
    void OnDisable() override { _lateStep.Dispose(); }

    void FollowIf(UpdateMethod step);
    void Reposition(float deltaTime);
    Vector2 Project(Vector3 point);
    Vector2 KeepInsideBorders(Vector2 target) const;
    bool Has(Borders border) const { return (static_cast<int>(borders) & static_cast<int>(border)) != 0; }

    static constexpr float AtOnce = -1;

    Vector3 _worldPosition;
    Ref<Transform> _followWorldObject;
    Ref<Camera> _camera;
    Ref<Canvas> _canvasCached;
    CachedComponent<RectTransform> _rectTransformCached{this};
    Subscription _lateStep;
};

}
