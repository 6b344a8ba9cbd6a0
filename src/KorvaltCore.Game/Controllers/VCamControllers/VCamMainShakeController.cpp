/*
 * Fades the noise gain of the main camera with a single tween, so a new shake replaces the running
 * one.
 */
#include "KorvaltCore.Game/Controllers/VCamControllers/VCamMainShakeController.h"

#include "Scene/SceneObject.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::Game {

void VCamMainShakeController::Construct() {
    _noise = Ref(virtualCameraController->main())->noise();
}

void VCamMainShakeController::Shake(float intensity, float time) {
    Tween::Kill(this);
    // With intensity 2 and time 4, the gain is 1 after 2 seconds.
    Tween::Value(0, 1, time, {this, [this, intensity](float t) { _noise->amplitudeGain = intensity * (1 - t); }})
        .Ease(Ease::Linear)
        .Id(this)
        .Link(_noise->sceneObject());
}

}
