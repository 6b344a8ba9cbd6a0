/*
 * Declares a component that follows either a camera set in its fields or an injected one, as
 * `_injectCamera` chooses.
 */
#pragma once

#include "KorvaltCore.Game/Tiny/TinyBehaviour.h"
#include "Rendering/Camera.h"

namespace KorvaltCore::Game {

/// Keeps turned the way a camera is.
class Billboard final : public TinyBehaviourUpdate, public Injectable {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override { inject.Optional(mainCamera); }

private:
    void UpdateSelf(float dt) override;

    // In the camera's own space: forward gives the camera's viewing direction.
    Vector3 _direction = Vectors::Forward;
    bool _injectCamera = false;
    Ref<Camera> _camera;

    Ref<Camera> mainCamera;
};

}
