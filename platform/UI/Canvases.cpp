/*
 * Keeps the enabled canvases in step with the screen and the frame: a resize refits all of them,
 * the layout phase refits those placed by a camera, and the renderer's collection makes each
 * submit its draws. Drawing and hit searches both settle pending layouts first, so they work on
 * current rectangles.
 */
#include "UI/Canvases.h"

#include "Rendering/Graphics.h"
#include "Rendering/Screen.h"
#include "UI/Layout.h"

Canvases::Canvases() {
    Screen::onResize().Add(this, &Canvases::FitAll);
    App::Current().On(FramePhase::Layout).Add(this, &Canvases::FollowCameras);
    App::Get<Graphics>().onCollect.Add(this, &Canvases::Submit);
}

SceneObject* Canvases::Raycast(Vector2 screenPoint) const {
    Layout::RebuildDirty();
    // The pair compares the mode first, so an overlay with order 0 outranks a world-space canvas
    // with order 50.
    const auto rank = [](const Canvas* canvas) {
        return std::pair(canvas->renderMode() == RenderMode::ScreenSpaceOverlay, canvas->sortingOrder);
    };
    const Canvas* top = nullptr;
    SceneObject* topHit = nullptr;
    for (const Canvas* canvas : _canvases) {
        // Only a strictly lower rank is skipped, so of two equal canvases the one enabled later
        // wins. A canvas without a hit never becomes `top` and hides nothing.
        if (top && rank(canvas) < rank(top)) {
            continue;
        }
        if (SceneObject* hit = canvas->Raycast(screenPoint)) {
            top = canvas;
            topHit = hit;
        }
    }
    return topHit;
}

void Canvases::SetInterface(Canvas& canvas) {
    _interface = &canvas;
    canvas.Fit();
}

void Canvases::ClearInterface(const Canvas& canvas) {
    if (_interface == &canvas) {
        _interface = nullptr;
    }
}

void Canvases::OnInterfaceFitted(const Canvas& canvas, float scale) {
    if (_interface != &canvas || _interfaceScale == scale) {
        return;
    }
    // Stored before the loop, because followers take their scale from it while they are fitted.
    _interfaceScale = scale;
    for (Canvas* follower : _canvases) {
        if (const auto* scaler = follower->GetComponent<CanvasScaler>(); scaler && scaler->followInterface()) {
            follower->Fit();
        }
    }
}

void Canvases::FitAll() {
    for (Canvas* canvas : _canvases) {
        canvas->Fit();
    }
}

void Canvases::FollowCameras() {
    for (Canvas* canvas : _canvases) {
        if (canvas->_renderMode == RenderMode::ScreenSpaceCamera) {
            canvas->Fit();
        }
    }
}

void Canvases::Submit(DrawQueue& queue) {
    Layout::RebuildDirty();
    for (const Canvas* canvas : _canvases) {
        canvas->Submit(queue);
    }
}
