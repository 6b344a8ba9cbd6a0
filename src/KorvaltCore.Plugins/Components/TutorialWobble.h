#pragma once

#include "UI/CanvasGroup.h"

namespace KorvaltCore::Tools {

/// Fades a hint in and pulses it until it is stopped, also while the game is paused.
class TutorialWobble final : public Component {
public:
    static constexpr float duration = 0.4f;

    void Describe(Fields& fields) override;

    /// Hides it. Comes before the first `Play`.
    void Init();
    void Play();
    void Stop();
    bool playing() const { return _playing; }

    Ref<Transform> transformToWobble; // its own if empty

private:
    void OnDestroy() override { Stop(); }

    Ref<CanvasGroup> _group;
    bool _playing = false;
};

}
