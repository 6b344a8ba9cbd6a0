#pragma once

#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.Game/Views/UI/CoreUIView.h"
#include "UI/CanvasGroup.h"

namespace KorvaltCore::Tools {
class EventCatcher;
}

namespace KorvaltCore::Game {

class State;

/// An on-screen hint that removes itself when play reaches some point; it needs no controller.
class HintView : public CoreUIView {
public:
    void Inject(Injector& inject) override;

    CanvasGroup* canvasGroup() const { return _canvasGroupCached.value(); }

protected:
    /// Holds the hint for half a second at full strength, then removes it.
    void FadeAndDestroy();

    Ref<EventCatcher> eventCatcher;

private:
    CachedComponent<CanvasGroup> _canvasGroupCached{this};
};

/// Goes when the scene's state machine enters `_state`.
class DeactivateHintViewOnState final : public HintView {
public:
    void Describe(Fields& fields) override;
    void Construct() override;

private:
    void OnSwitch(State* state);

    std::string _state;
};

/// Goes at the first drag once the scene's state machine has entered `_state`.
class DeactivateHintViewOnStateWithDrag final : public HintView {
public:
    void Describe(Fields& fields) override;
    void Construct() override;

private:
    void OnSwitch(State* state);

    std::string _state;
};

}
