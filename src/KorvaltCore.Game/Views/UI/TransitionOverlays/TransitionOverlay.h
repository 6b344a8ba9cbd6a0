#pragma once

#include "KorvaltCore.Game/Module.h"
#include "Scene/SceneObject.h"

namespace KorvaltCore::Game {

/// The cover that hides a change of scene.
class TransitionOverlay : public Component {
public:
    virtual TheSignal<>& showStart() = 0;
    virtual TheSignal<>& showComplete() = 0;
    virtual TheSignal<>& hideStart() = 0;
    virtual TheSignal<>& hideComplete() = 0;

    /// Covers the screen at once, for the app's first frames, without counting as `active`.
    virtual void Initialize() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Ends a hide under way at once, as its end would, for when something above the cover would hide its fade anyway.
    /// Before a hide it does nothing.
    virtual void FinishHide() = 0;

    /// From `Show` until the end of the next hide.
    bool active = false;
};

}
