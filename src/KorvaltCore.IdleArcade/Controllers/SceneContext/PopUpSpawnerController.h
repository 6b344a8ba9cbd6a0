#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Controllers/PopUpsController.h"
#include "KorvaltCore.Game/Views/UI/PopUps/PopUpViews.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

/// The module's text pop-ups over world points.
class PopUpSpawnerController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    void SpawnNoMoney(Vector3 position);
    /// At most one in the settings' repeat interval.
    void SpawnMax(Vector3 position);
    void SpawnEarnAmount(Vector3 position, int earnAmount);
    /// The caller places it.
    TextPopUpView* SpawnWaitToPay();

private:
    TextPopUpView* FlyUp(std::string_view id, Vector3 position, float height);

    Ref<PopUpsController> popUpsController;

    float _lastMaxTime = 0;
};

}
