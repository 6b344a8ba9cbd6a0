#pragma once

#include "Rendering/Camera.h"
#include "UI/UIComponent.h"

class DrawQueue;

enum class RenderMode {
    /// Over the whole screen; world positions are pixels.
    ScreenSpaceOverlay,
    /// Fills the camera's view at `planeDistance`.
    ScreenSpaceCamera,
    /// Wherever its transform puts it.
    WorldSpace,
};

/// Draws the interface elements below it, parents first and siblings in order, and finds the one under a pointer. A
/// canvas inside another keeps its place and the outer one's mode, but has its own sorting order. Disabling the
/// component hides what it draws.
///
///     "components": { "Canvas": { "sortingOrder": 10 }, "CanvasScaler": { "matchWidthOrHeight": 0 } }
///     const float pixels = radius * canvas->scaleFactor();
class Canvas final : public UIComponent {
public:
    void Describe(Fields& fields) override;

    /// The outermost canvas above it, or itself.
    const Canvas* rootCanvas() const;
    RenderMode renderMode() const { return rootCanvas()->_renderMode; }
    /// The camera through which it is seen; null for an overlay.
    Camera* camera() const;
    /// Pixels per canvas unit.
    float scaleFactor() const;

    /// Sizes and places a screen-space canvas. It happens by itself when the screen, the scaler or the camera changes.
    void Fit();

    /// Higher ones lie on top.
    int sortingOrder = 0;

private:
    friend class Canvases;

    void OnEnable() override;
    void OnDisable() override;

    void Submit(DrawQueue& queue) const;
    void DrawTree(const SceneObject& object, DrawStyle style, DrawList2D& list) const;
    SceneObject* Raycast(Vector2 screenPoint) const;
    SceneObject* RaycastTree(SceneObject& object, Vector2 screenPoint, const Camera* camera) const;
    /// The enabled interface components of the objects above it, whose groups apply to it too.
    template <class Visit>
    void ForEachAbove(Visit visit) const;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera; // the main camera if empty
    float _planeDistance = 10;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// Makes the units of the canvas on its object follow the screen's size, so that one layout serves every phone. One
/// that follows the interface takes the scale of the app's interface canvas instead (`Canvases::interfaceScale`), once
/// there has been one: so an overlay that belongs to no scene is as large as the interface of the scene below it.
class CanvasScaler final : public Component {
public:
    void Describe(Fields& fields) override;

    ScaleMode uiScaleMode() const { return _uiScaleMode; }
    /// 0 keeps the reference width, 1 the reference height.
    float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);
    bool followInterface() const { return _followInterface; }
    void SetFollowInterface(bool follow);
    float scaleFactor() const;

private:
    void OnEnable() override { FitCanvas(); }
    void FitCanvas() const;

    ScaleMode _uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 _referenceResolution{1080, 1920};
    float _matchWidthOrHeight = 0;
    float _constantScale = 1;
    bool _followInterface = false;
};
