#pragma once

#include "Core/Routine.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/LevelItems/SoftCurrencyView.h"
#include "KorvaltCore.Game/Misc/EngineEventProvider.h"
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"
#include "KorvaltCore.Haptic/IHapticService.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "Scene/Transform.h"

namespace KorvaltCore::IdleArcade {

class InteractorCharactersCollection;
class PaySection;
class PopUpSpawnerController;

/// Draws a price from the player's balance in instalments, a bill flying for each. One payment runs at a time.
class GraduallyPayingController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;

    /// A section with nothing left to pay is completed at once.
    void Run(PaySection* paySection);
    void Run(Callback<int> onPay, int needToPay, Transform* target, Callback<> onNoMoney);
    /// Says "NoMoney" over the player when the money runs out.
    void Run(Callback<int> onPay, int needToPay, Transform* target);
    /// Signals, and sets the player idle, also when nothing is running.
    void Stop();

    bool isRunning() const { return _routine.IsRunning(); }

private:
    Routine PayGradually(Callback<int> onPay, int needToPay, Ref<Transform> target, Callback<> onNoMoney);
    Routine FaceFromAStepAway(Vector3 target);
    void FlyBill(Vector3 target);

    Ref<InteractorCharactersCollection> interactorCharactersCollection;
    Ref<PlayerSoftCurrencyCollectModel> playerSoftCurrencyCollectModel;
    Ref<EngineEventProvider> uep;
    Ref<IHapticService> hapticService;
    Ref<SoftCurrencyView::Pool> softCurrencyPool;
    Ref<PopUpSpawnerController> popUpSpawnerController;

    RoutineHandle _routine;
};

}
