#pragma once

#include "GameCore.GameScene/Controllers/SceneContext/ActionAttentionAnimationController.h"
#include "KorvaltCore.Game/Controllers/InitializeInOrderController.h"

namespace GameCore::GameScene {

/// Keeps an upgrade spot out of sight until enough of the store is open, and then presents it through the camera's
/// attention. Once the spot is out it stays out; a subclass says what it watches and how much is enough.
class UpgradeSpotRevealController : public ControllerInternal {
public:
    static constexpr int StartOrder = 1000;
    static constexpr float CameraDistance = 12;
    static constexpr int StartDelay = 100; // milliseconds of real time before the spot grows in

    void Inject(Injector& inject) override;

    /// Shows the spot if enough is open: at once, or with `animate` through the camera's presentation.
    void Validate(bool animate);

protected:
    /// Has `Start` run with the other services that start in order.
    void StartInOrder();
    /// Checks again, with the presentation, each time `signal` fires, until the spot is out.
    template <class... Args>
    void ValidateOn(TheSignal<Args...>& signal) {
        signal.On(this, [this] { Validate(true); })->OffWhen([this] { return spot()->activeSelf(); });
    }

    SceneObject* spot() const { return spotView()->sceneObject(); }

private:
    virtual void Start() = 0;
    virtual Component* spotView() const = 0;
    virtual bool IsEnoughOpen() const = 0;

    Ref<InitializeInOrderController> initializeInOrderController;
    Ref<ActionAttentionAnimationController> actionAttentionAnimationController;
    bool _presenting = false; // asked for once; the spot comes out with it
};

}
