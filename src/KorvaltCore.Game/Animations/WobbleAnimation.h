#pragma once

#include "KorvaltCore.Game/Module.h"
#include "Tweening/Tween.h"
#include "UI/CanvasGroup.h"

namespace KorvaltCore::Game {

/// Fades its element in and pulses it until it is stopped, in real time. Its object carries a `CanvasGroup`.
class WobbleAnimation final : public Component {
public:
    /// Offers "Play" and "Stop" to authored events.
    void Describe(Fields& fields) override;

    void Play();
    /// Fades it out, and then deactivates the object.
    void Stop();

    /// Its own, if empty.
    Ref<Transform> transformToWobble;
    bool playAtStart = true;
    /// Of a fade, and of half a pulse.
    float duration = 0.4f;
    bool playing = false;

private:
    void Start() override;
    void OnDestroy() override { Tween::Kill(this); }
    /// Once: at the start, or at a `Play` that comes before it.
    void Prepare();
    Tween FadeTo(float alpha);

    Ref<CanvasGroup> _group;
    Tween _fade;
};

}
