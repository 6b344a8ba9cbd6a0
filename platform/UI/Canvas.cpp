/*
 * Fits canvases to the screen or a camera, draws their object trees and finds the object under a
 * pointer. Fit takes its scale from the root's CanvasScaler and sets the size and transform that
 * drawing and raycasts then rely on. Submit and Raycast both apply the components above the canvas
 * first, then walk down the tree, leaving out children that have a canvas of their own. Changing a
 * scaler setting through its setters fits the canvas again.
 */
#include "UI/Canvas.h"

#include "Core/Fields.h"
#include "Rendering/DrawQueue.h"
#include "Rendering/Screen.h"
#include "UI/Canvases.h"

CONTENT_TYPE(Canvas);
CONTENT_TYPE(CanvasScaler);

namespace {

/// Canvases in the world lie over its shapes, sprites and labels.
constexpr int WorldOrderOffset = 10;

// Disabled components are passed over here, so they neither restyle, draw, clip nor take part in
// raycasts.
template <class Visit>
void ForEachUIComponent(const SceneObject& object, Visit visit) {
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        const auto* component = dynamic_cast<const UIComponent*>(object.components()[i].get());
        if (component && component->enabled()) {
            visit(*component);
        }
    }
}

bool IsFlat(const Transform& transform) {
    return transform.localScale().x == 0 || transform.localScale().y == 0;
}

// Drawing and raycasts share this test, so what is not drawn for being inactive, flat or on its
// own canvas cannot be hit through the parent either. A refused child takes its whole subtree with
// it.
bool BelongsToParentCanvas(const SceneObject& child) {
    return child.activeSelf() && !IsFlat(*child.transform()) && !child.GetComponent<Canvas>();
}

}

void Canvas::Describe(Fields& fields) {
    fields("renderMode", _renderMode);
    fields("sortingOrder", sortingOrder);
    fields("worldCamera", _worldCamera);
    fields("planeDistance", _planeDistance);
}

// Climbs from canvas to canvas until none lies above, so a nested canvas takes its camera and
// scale from the outermost one.
const Canvas* Canvas::rootCanvas() const {
    const Transform* parent = transform()->parent();
    const Canvas* outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->rootCanvas() : this;
}

Camera* Canvas::camera() const {
    const Canvas* root = rootCanvas();
    if (root->_renderMode == RenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    // May still be null when no camera is assigned and there is no main one; callers have to
    // check.
    return root->_worldCamera ? root->_worldCamera.get() : Camera::main();
}

float Canvas::scaleFactor() const {
    const auto* scaler = rootCanvas()->GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() && renderMode() != RenderMode::WorldSpace ? scaler->scaleFactor() : 1;
}

void Canvas::Fit() {
    // World canvases keep their authored size and place, and a nested canvas is left to its
    // parent's layout.
    if (_renderMode == RenderMode::WorldSpace || rootCanvas() != this) {
        return;
    }
    const float scale = scaleFactor();
    // The size must be set before the camera branch, which divides by its height. A screen 1920
    // wide at scale 2 gives a canvas 960 wide.
    rectTransform()->SetSize(Screen::size() / scale);

    if (const Camera* eye = camera()) {
        const Vector3 middle = eye->ViewportToWorldPoint({0.5f, 0.5f, _planeDistance});
        const Vector3 top = eye->ViewportToWorldPoint({0.5f, 1, _planeDistance});
        transform()->SetPositionAndRotation(middle, eye->transform()->rotation());
        // Middle to top is half the visible height at that distance. If it is 5 and the canvas is
        // 1000 high, the scale is 0.01, which makes the canvas fill the view from bottom to top.
        transform()->SetLocalScale(2 * glm::distance(middle, top) / rectTransform()->size().y);
    } else {
        // Placing the pivot at the same fraction of the screen puts the rectangle's lower corner
        // at the origin, so canvas positions are screen pixels.
        transform()->SetPositionAndRotation(Vector3(Screen::size() * rectTransform()->pivot(), 0), {});
        transform()->SetLocalScale(scale);
    }
    App::Get<Canvases>().OnInterfaceFitted(*this, scale);
}

void Canvas::OnEnable() {
    App::Get<Canvases>().Add(*this);
    Fit();
}

void Canvas::OnDisable() {
    App::Get<Canvases>().Remove(*this);
}

template <class Visit>
void Canvas::ForEachAbove(Visit visit) const {
    for (const Transform* above = transform()->parent(); above; above = above->parent()) {
        ForEachUIComponent(*above->sceneObject(), visit);
    }
}

void Canvas::Submit(DrawQueue& queue) const {
    DrawStyle style;
    // Components above the canvas are not part of its own tree walk, so their styling has to be
    // gathered before it starts.
    ForEachAbove([&](const UIComponent& component) { component.Restyle(style); });

    if (renderMode() == RenderMode::ScreenSpaceOverlay) {
        if (queue.isScreen) {
            DrawTree(*sceneObject(), style, queue.AddOverlay(sortingOrder));
        }
        return;
    }
    const Matrix4& toWorld = transform()->localToWorld();
    // A world canvas shows in any camera whose mask has its layer; a camera canvas also needs the
    // queue's camera to be its own.
    const bool seen = queue.camera && queue.camera->cullingMask.Contains(sceneObject()->layer) &&
                      (renderMode() == RenderMode::WorldSpace || queue.camera == camera());
    // A canvas squashed to zero scale has no inverse, so it is left out.
    if (seen && glm::determinant(toWorld) != 0) {
        // DrawTree multiplies by full world matrices while the list applies toWorld itself. The
        // inverse cancels one of the two, leaving coordinates local to the canvas.
        style.matrix = glm::inverse(toWorld) * style.matrix;
        DrawTree(*sceneObject(), style, queue.AddWorld({.matrix = toWorld, .order = sortingOrder + WorldOrderOffset}));
    }
}

void Canvas::DrawTree(const SceneObject& object, DrawStyle style, DrawList2D& list) const {
    // All components restyle before the first one draws, so their order on the object does not
    // matter for style. The style is passed by value, so changes reach children but not siblings.
    ForEachUIComponent(object, [&](const UIComponent& component) { component.Restyle(style); });
    if (style.opacity <= 0) {
        return;
    }

    int clips = 0;
    ForEachUIComponent(object, [&](const UIComponent& component) {
        list.SetTransform(style.matrix * object.transform()->localToWorld());
        list.SetOpacity(style.opacity);
        list.SetGrayscale(style.grayscale);
        component.Draw(list);
        if (component.IsMask()) {
            // Pushed after the mask has drawn, so it clips later components and the children but
            // not the mask itself.
            list.PushClip(component.rectTransform()->rect());
            ++clips;
        }
    });
    for (const auto& child : object.children()) {
        if (BelongsToParentCanvas(*child)) {
            DrawTree(*child, style, list);
        }
    }
    // Popped only after the children, and once for each push, so siblings drawn next are not
    // clipped by this object.
    for (; clips > 0; --clips) {
        list.PopClip();
    }
}

SceneObject* Canvas::Raycast(Vector2 screenPoint) const {
    // Without a camera, a canvas that is not an overlay has no way to map a screen point, so
    // nothing on it is hit.
    bool ignored = renderMode() != RenderMode::ScreenSpaceOverlay && !camera();
    ForEachAbove([&](const UIComponent& component) { ignored |= component.IgnoresPointers(); });
    return ignored ? nullptr : RaycastTree(*sceneObject(), screenPoint, camera());
}

SceneObject* Canvas::RaycastTree(SceneObject& object, Vector2 screenPoint, const Camera* camera) const {
    bool hit = false;
    bool shutOut = false;
    ForEachUIComponent(object, [&](const UIComponent& component) {
        const RectTransform& rect = *component.rectTransform();
        const auto point = rect.ScreenToLocalPoint(screenPoint, camera);
        const bool inside = point && rect.rect().Contains(*point);
        // Ignoring pointers, or lying outside a mask, shuts out the whole branch, children
        // included, even if another component here was hit.
        shutOut |= component.IgnoresPointers() || (component.IsMask() && !inside);
        hit |= point && component.IsHitAt(*point);
    });
    if (shutOut) {
        return nullptr;
    }
    // Children are drawn in ascending order over their parent, so the search runs backwards and
    // the object itself comes last: the topmost hit wins.
    for (std::size_t i = object.children().size(); i-- > 0;) {
        SceneObject& child = *object.children()[i];
        if (SceneObject* found = BelongsToParentCanvas(child) ? RaycastTree(child, screenPoint, camera) : nullptr) {
            return found;
        }
    }
    return hit ? &object : nullptr;
}

void CanvasScaler::Describe(Fields& fields) {
    fields("uiScaleMode", _uiScaleMode);
    fields("referenceResolution", _referenceResolution);
    fields("matchWidthOrHeight", _matchWidthOrHeight);
    fields("scaleFactor", _constantScale);
    fields("followInterface", _followInterface);
    // These values are divided by, here or in Fit, so zero must not get through.
    fields.Require(_referenceResolution.x > 0 && _referenceResolution.y > 0 && _constantScale > 0,
                   "referenceResolution and scaleFactor must be above 0");
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _matchWidthOrHeight = match;
    FitCanvas();
}

void CanvasScaler::SetFollowInterface(bool follow) {
    _followInterface = follow;
    FitCanvas();
}

float CanvasScaler::scaleFactor() const {
    // A followed interface scale outranks both scale modes; until one exists, the scaler falls
    // back on its own settings.
    if (const std::optional<float> followed = App::Get<Canvases>().interfaceScale(); _followInterface && followed) {
        return *followed;
    }
    if (_uiScaleMode == ScaleMode::ConstantPixelSize) {
        return _constantScale;
    }
    // A geometric blend, so that twice the width and half the height cancel out at 0.5.
    const Vector2 ratio = glm::max(Screen::size(), 1.0f) / _referenceResolution;
    // 0 follows the width alone and 1 the height alone. Ratios of 2 and 0.5 give 1.41 * 0.71,
    // about 1, at 0.5. The screen counts as at least 1 pixel each way, which keeps the result
    // above 0 for the division in Fit.
    const float match = Math::Clamp01(_matchWidthOrHeight);
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void CanvasScaler::FitCanvas() const {
    if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled()) {
        canvas->Fit();
    }
}
