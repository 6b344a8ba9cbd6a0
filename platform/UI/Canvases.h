#pragma once

#include "Core/App.h"
#include "UI/Canvas.h"

/// The app's enabled canvases: keeps them fitted to the screen, hands them to the renderer, and searches them.
class Canvases final : public Object {
public:
    Canvases();

    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

    /// The topmost element that stops a pointer at this point, or null.
    SceneObject* Raycast(Vector2 screenPoint) const;

private:
    void FitAll();
    void FollowCameras();
    void Submit(DrawQueue& queue);

    std::vector<Canvas*> _canvases; // in the order they were enabled
};
