#pragma once

#include "KorvaltCore.Game/Views/UI/TransitionOverlays/TransitionOverlay.h"

namespace KorvaltCore::Game {

class Level;

/// Keeps the app's one transition cover: lifts it when a level is ready, and relays its signals to that level's hub.
class TransitionOverlayManager final : public Component, public Injectable {
public:
    void Describe(Fields& fields) override;
    void Construct() override;

    TransitionOverlay* overlay() const { return _overlay; }
    /// Layers that outlive scenes, under and over the cover.
    Transform* belowContainer() const { return _belowContainer; }
    Transform* aboveContainer() const { return _aboveContainer; }

private:
    void Awake() override;
    void OnLevelRun(Level* level);

    Ref<Transform> _belowContainer;
    Ref<Transform> _container;
    Ref<Transform> _aboveContainer;

    Ref<TransitionOverlay> _overlay;
    std::vector<SignalCallbackPtr> _relays;
};

}
