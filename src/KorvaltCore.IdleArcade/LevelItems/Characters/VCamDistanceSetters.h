#pragma once

#include "KorvaltCore.Game/Controllers/VCamControllers/MainVCamDistanceController.h"
#include "KorvaltCore.Game/Controllers/VCamControllers/VirtualCameraController.h"
#include "KorvaltCore.Game/Core/CoreBehaviour.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "Physics/Collider.h"
#include "Physics/Contacts.h"

namespace KorvaltCore::IdleArcade {

/// Asks the main camera to pull back to a distance, and withdraws the request.
class MainVCamDistanceSetter : public InjCoreBehaviour {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    void SetDistance();
    void SetDefaultDistance();

private:
    Ref<MainVCamDistanceController> mainVCamDistanceController;

    float _distance = 17;
};

/// Pulls back while the player, on whose object it sits, walks.
class DynamicVCamDistanceOnMainCharacterMove final : public MainVCamDistanceSetter {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

private:
    Ref<VirtualCameraController> virtualCameraController;
};

/// Pulls back while the player is inside its trigger.
class MainVCamDistanceZoomSensor final : public MainVCamDistanceSetter, public IContactListener {
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
};

}
