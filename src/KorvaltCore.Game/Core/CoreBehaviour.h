#pragma once

#include "KorvaltCore.Game/Module.h"
#include "Scene/SceneObject.h"

namespace KorvaltCore::Game {

/// A component that is destroyed once, and tells about it.
class CoreBehaviour : public Component {
public:
    /// Destroys its scene object after that many seconds. Later calls do nothing.
    virtual void Destroy(float t = 0);

    /// Brings its looks in line with its state.
    void Validate(bool animate = false) { ValidateInternal(animate); }

    TheSignal<> onDestroy;
    bool isDestroyed = false;

protected:
    void OnDestroy() override;
    virtual void ValidateInternal(bool /*animate*/) {}
};

/// A `CoreBehaviour` that the container of its scene or object injects.
class InjCoreBehaviour : public CoreBehaviour, public Injectable {};

}
