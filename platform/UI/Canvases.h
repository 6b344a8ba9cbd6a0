#pragma once

#include "Core/App.h"
#include "UI/Canvas.h"

#include <optional>

/// The app's enabled canvases: keeps them fitted to the screen, hands them to the renderer, and searches them.
class Canvases final : public Object {
public:
    Canvases();

    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

    /// The topmost element that stops a pointer at this point, or null.
    SceneObject* Raycast(Vector2 screenPoint) const;

    /// The canvas of the app's interface, whose scale the canvases that follow the interface take. Clearing forgets it
    /// only if it is still that one.
    void SetInterface(Canvas& canvas);
    void ClearInterface(const Canvas& canvas);
    /// The scale of the interface canvas, or the last it had while there is none; none before there has been one.
    std::optional<float> interfaceScale() const { return _interfaceScale; }

private:
    friend class Canvas;

    /// The interface canvas has been fitted at that scale.
    void OnInterfaceFitted(const Canvas& canvas, float scale);
    void FitAll();
    void FollowCameras();
    void Submit(DrawQueue& queue);

    std::vector<Canvas*> _canvases; // in the order they were enabled
    Ref<Canvas> _interface;
    std::optional<float> _interfaceScale;
};
