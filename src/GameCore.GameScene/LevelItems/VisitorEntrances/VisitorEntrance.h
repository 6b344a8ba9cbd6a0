#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Core/CoreBehaviour.h"
#include "Physics/Collider.h"
#include "Tweening/Ease.h"

namespace GameCore::GameScene {

/// A way into the store that opens for visitors. Every `Open()` is a request that one `Close()` takes back; the
/// entrance shuts only once no request is left, and with automatic closing it shuts a while after the last visitor.
class VisitorEntrance : public InjCoreBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct() override;

    bool IsAutoOpen() const { return _autoOpen; }
    bool IsAutoClose() const { return _autoClose; }

    void Open();
    void Close();

    bool isOpen = false;
    /// Open requests that no close has matched yet.
    int openDoorRequests = 0;
    TheSignal<> onOpenComplete;
    TheSignal<> onCloseComplete;

protected:
    virtual void OpenInternal(Action onComplete) = 0;
    virtual void CloseInternal(Action onComplete) = 0;

private:
    void OnSensorEnter(Collider* other);

    bool _autoOpen = true;
    std::vector<Ref<Collider>> _openSensors;
    bool _autoClose = true;
    float _closeDelay = 2; // seconds of unscaled time
    /// The tween id of the pending automatic close; there is at most one.
    std::string _autoCloseId;
};

/// Leaves that slide between two local positions.
class SimpleSlidingDoorVisitorEntrance final : public VisitorEntrance {
public:
    struct Door {
        void Describe(Fields& fields);

        Ref<Transform> trs;
        Vector3 openPosition;
        Vector3 closedPosition;
    };

    void Describe(Fields& fields) override;

protected:
    void OpenInternal(Action onComplete) override;
    void CloseInternal(Action onComplete) override;

private:
    /// Starts from wherever the leaves are, so an opening can take over from a closing and back.
    void Slide(bool open, float duration, Ease ease, Action onComplete);

    std::vector<Door> _doors;
    float _openDuration = 0.4f;
    Ease _openEase = Ease::OutQuad;
    float _closeDuration = 0.4f;
    Ease _closeEase = Ease::OutQuad;
};

}
