#pragma once

#include "KorvaltCore.IdleArcade/Module.h"
#include "Scene/Component.h"
#include "Tweening/Tween.h"
#include "Tweening/TweenId.h"

namespace KorvaltCore::IdleArcade {

/// A tweened animation on a scene object that can be played again and again.
class AnimationItem : public Component, public Injectable {
public:
    /// Builds on the given sequence and returns it, for the caller's own callbacks. If it is playing already and does
    /// not restart, it returns an empty one.
    Sequence Play(Sequence sequence = {});
    void Stop();
    bool isPlaying() const { return _isPlaying; }

protected:
    /// Whether playing it while it plays starts it afresh.
    virtual bool resetByPlay() const { return false; }
    virtual TweenId defaultId() const { return this; }
    virtual bool stopOnComplete() const { return false; }
    virtual void PlayInternal(Sequence sequence) = 0;
    virtual void StopInternal() = 0;
    /// For an animation that hides when it is done.
    void StopComplete() { sceneObject()->SetActive(false); }

private:
    bool _isPlaying = false;
};

}
