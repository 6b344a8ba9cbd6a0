#pragma once

#include "GameCore.GameScene/Models/GCFacadeModel.h"
#include "GameCore.GameScene/Saves/TutorialPassedSaveProperty.h"
#include "KorvaltCore.Game/API/AdsInterfaces.h"
#include "KorvaltCore.Game/Controllers/Ads/InterstitialTimeRunners.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Controllers/InitializeInOrderController.h"
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"
#include "KorvaltCore.Game/RuntimeProperties/RuntimeProperty.h"

#include <deque>

namespace KorvaltCore::IdleArcade {
class AutoSpawnerToLimitedProductStorage;
class DownPointer;
class DropAllController;
class ForwardPointer;
class InteractorCharactersCollection;
class MoneyStorage;
class ProductStorage;
class VisitorsSpawnController;
}

namespace GameCore::GameScene {

class ActionAttentionAnimationController;
class CashierDeskView;
class ExhibitionSlotUnitView;
class ExhibitionSlotsOpeningController;
class ExhibitionsOpeningController;
class VisitorEntrance;

/// Leads a new player through the first sales in twelve steps, with a pointer over each target and an arrow at the
/// character. Until the last step the store holds back its own visitors, crates and dialogs, and keeps the player's
/// money, the first exhibition's slots and the desk's money out of the save file; all of it is saved at the end.
class TutorialController final : public ControllerInternal {
public:
    /// After every other store service has started.
    static constexpr int StartOrder = 10000;

    void Inject(Injector& inject) override;
    void Construct() override;

    /// Empty once the tutorial is over.
    std::string_view currentStepLabel() const { return _currStep ? std::string_view(_currStep->label) : ""; }

private:
    struct Step {
        std::string label;
        void (TutorialController::*action)();
    };

    void Start();
    void Prepare();
    void NextStep();
    void OnStepComplete();
    void OnComplete();

    void SetTarget(Transform* target, Vector3 offset);
    void SetTarget(Transform* target, float offsetY = DefaultPointerHeight) {
        SetTarget(target, Vector3(0, offsetY, 0));
    }
    void OnCarriersChangeOnce();
    void AllowCollectOnly(const ExhibitionSlotUnitView* slot);

    void GetCrate1();
    void BringCrate1();
    void GetCrate2();
    void BringCrate2();
    void SpawnVisitors();
    void GetMoneyFromVisitors();
    void GetMoneyFromMoneyStorage();
    void GoToBuyThirdExhibitionSlot();
    void GetThreeCrates();
    void BringCratesToFirstSlot();
    void BringCratesToSecondSlot();
    void BringCratesToThirdSlot();

    void SpawnSecondVisitor();
    void PresentEntrance();
    void OnEntranceShown();
    void EndEntrancePresentation();
    void CountTowardsStep5();
    void PointAtThirdSlot();
    void OnThirdSlotPayingStarts();
    void OnThirdSlotPayingStops();
    void OnStoragePickUp();
    void StartAttractingStorage();
    void StopAttractingStorage();

    static constexpr float DefaultPointerHeight = 2.25f;

    Ref<Container> container;
    Ref<InitializeInOrderController> initializeInOrderController;
    Ref<VisitorsSpawnController> visitorsSpawnController;
    Ref<InteractorCharactersCollection> interactorCharacters;
    Ref<DropAllController> dropAllController;
    Ref<TutorialPassedSaveProperty> tutorialPassedSaveProperty;
    Ref<PlayerSoftCurrencyCollectModel> playerSoftCurrencyCollectModel;
    Ref<IsTutorialActiveRuntimeProperty> isTutorialActiveRuntimeProperty;
    Ref<GCFacadeModel> facadeModel;
    Ref<ExhibitionsOpeningController> exhibitionsOpeningController;
    Ref<VisitorEntrance> entranceDoor;
    Ref<ActionAttentionAnimationController> actionAttentionAnimationController;
    Ref<CashierDeskView> cashierDesk;
    Ref<ITutorialAnalytics> tutorialAnalytics;                  // optional
    Ref<MidLevelInterstitialRunner> midLevelInterstitialRunner; // optional

    std::deque<Step> _steps;
    int _stepNum = 0;
    std::optional<Step> _currStep;
    Ref<DownPointer> _downPointer;
    Ref<ForwardPointer> _forwardPointer;
    Ref<ProductStorage> _firstStorage;
    Ref<AutoSpawnerToLimitedProductStorage> _firstStorageSpawner;
    Ref<ExhibitionSlotUnitView> _firstSlot;
    Ref<ExhibitionSlotUnitView> _secondSlot;
    Ref<ExhibitionSlotUnitView> _thirdSlot;
    Ref<ExhibitionSlotsOpeningController> _slotsController;
    Ref<MoneyStorage> _deskMoney;
    int _counter = 0;
    SignalCallbackPtr _arrivals; // of step 5
};

}
