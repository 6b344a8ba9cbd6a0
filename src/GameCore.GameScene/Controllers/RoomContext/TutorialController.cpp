/*
 * Runs the tutorial as a queue of member functions. A step points the player at a target and
 * arranges for signals or timers to end it; their handler calls OnStepComplete, which reports the
 * step and has NextStep pop the next one. Prepare first cuts the store down to one storage, one
 * exhibition and one open slot with saving held back, and OnComplete lifts those limits and writes
 * the held values once the queue is empty. _stepNum counts the steps from 1, and _counter is
 * shared by steps 5 and 9, which both reset it before use.
 */
#include "GameCore.GameScene/Controllers/RoomContext/TutorialController.h"

#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionSlotsFillingController.h"
#include "GameCore.GameScene/Controllers/RoomContext/CrateProductStoragesOpeningController.h"
#include "GameCore.GameScene/Controllers/RoomContext/ExhibitionsOpeningController.h"
#include "GameCore.GameScene/Controllers/SceneContext/ActionAttentionAnimationController.h"
#include "GameCore.GameScene/Controllers/SlotContext/ExhibitionSlotCollectingUnitController.h"
#include "GameCore.GameScene/Controllers/StageContext/ExhibitionSlotsOpeningController.h"
#include "GameCore.GameScene/LevelItems/CashierDesk/CashierDeskView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionUnitView.h"
#include "GameCore.GameScene/LevelItems/VisitorEntrances/VisitorEntrance.h"
#include "GameCore.GameScene/Misc/GCSgnl.h"
#include "KorvaltCore.Game/Tiny/Movements.h"
#include "KorvaltCore.Game/Tiny/Rotations.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/ProductsCarriersController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/DropAllController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsSpawnController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/HintPointers.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractSpot.h"
#include "KorvaltCore.IdleArcade/LevelItems/Money/MoneyStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/AutoSpawnerToLimitedProductStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductStorage.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "Scene/SceneObject.h"
#include "Tweening/Tween.h"

namespace GameCore::GameScene {

namespace {

constexpr Vector3 CharacterArrowOffset{0, 0.5f, 0};
constexpr Vector3 MoneyStoragePointerOffset{-0.5f, 2.25f, 0};
constexpr float StoragePointerHeightForThree = 3;
constexpr float SecondVisitorSeconds = 0.25f;
// Added to SecondVisitorSeconds, so the entrance is presented 0.25 + 0.35 = 0.6 s after the step
// begins.
constexpr float EntranceAfterSecondVisitorSeconds = 0.35f;
constexpr float EntranceCameraDistance = 17;
// In milliseconds, unlike the durations in seconds around it: Animate divides it by 1000, which
// makes 100 a delay of 0.1 s.
constexpr int EntranceStartDelayMs = 100;
/// How long the camera stays on the way in once it is there, in real seconds.
constexpr float EntranceShownSeconds = 1;
/// Two arrivals at the desk and the end of the entrance's presentation, in any order.
constexpr int Step5Counts = 3;
constexpr int VisitorsAtTheEnd = 3;
std::string AnalyticsStepName(int stepNum) {
    return fmt::format("First.Step {}", stepNum);
}

/// The step that buys the third slot.
constexpr int ThirdSlotStep = 8;

/// After the opening controller has handled the payment.
constexpr int AfterOpening = -1000;

}

void TutorialController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(container);
    inject(initializeInOrderController);
    inject(visitorsSpawnController);
    inject(interactorCharacters);
    // An optional service may be null, so its uses below are guarded by a check.
    inject.Optional(dropAllController);
    inject(tutorialPassedSaveProperty);
    inject(playerSoftCurrencyCollectModel);
    inject(isTutorialActiveRuntimeProperty);
    inject(facadeModel);
    inject(exhibitionsOpeningController);
    inject(entranceDoor);
    inject(actionAttentionAnimationController);
    inject(cashierDesk);
    inject.Optional(tutorialAnalytics);
    inject.Optional(midLevelInterstitialRunner);
}

void TutorialController::Construct() {
    // The order here is the script itself, and a step's number is its position counted from 1.
    // SpawnVisitors has to stay fifth and GoToBuyThirdExhibitionSlot eighth, because
    // CountTowardsStep5 and OnThirdSlotPayingStops compare _stepNum with those numbers.
    _steps = {
        {"GetCrate1", &TutorialController::GetCrate1},
        {"BringCrate1", &TutorialController::BringCrate1},
        {"GetCrate2", &TutorialController::GetCrate2},
        {"BringCrate2", &TutorialController::BringCrate2},
        {"SpawnVisitors", &TutorialController::SpawnVisitors},
        {"GetMoneyFromVisitors", &TutorialController::GetMoneyFromVisitors},
        {"GetMoneyFromMoneyStorage", &TutorialController::GetMoneyFromMoneyStorage},
        {"GoToBuyThirdExhibitionSlot", &TutorialController::GoToBuyThirdExhibitionSlot},
        {"GetThreeCrates", &TutorialController::GetThreeCrates},
        {"BringCratesToFirstSlot", &TutorialController::BringCratesToFirstSlot},
        {"BringCratesToSecondSlot", &TutorialController::BringCratesToSecondSlot},
        {"BringCratesToThirdSlot", &TutorialController::BringCratesToThirdSlot},
    };
    // Now, and not at the start: a visitor let in before it would stand among the tutorial's own.
    visitorsSpawnController->enabled = false;
    initializeInOrderController->Add({this, &TutorialController::Start}, StartOrder);
}

void TutorialController::Start() {
    Prepare();
    NextStep();
    Log::Info("Tutorial Start");
}

// Puts the store in its opening state and caches the objects the steps work on. What is switched
// off here is switched on again in OnComplete, except the desk's spot and its money storage, which
// steps 6 and 7 turn on; a new restriction needs its counterpart there.
void TutorialController::Prepare() {
    const IdleArcadeSettings& settings = *IdleArcadeSettings::def();
    _downPointer = container->Instantiate(settings.downPointer);
    _forwardPointer = container->Instantiate(settings.forwardPointer);
    if (midLevelInterstitialRunner) {
        midLevelInterstitialRunner->Pause(true);
    }

    isTutorialActiveRuntimeProperty->On(this);
    visitorsSpawnController->enabled = false;
    if (dropAllController) {
        dropAllController->allowedToShowButton = false;
    }

    LivingRoomCrateProductStoragesOpeningController& storages =
        *facadeModel->livingRoomCrateProductStoragesOpeningController;
    storages.SetPayedAmount(1, false, false, false);
    _firstStorage = storages.units->list().front()->productStorage();
    _firstStorageSpawner = _firstStorage->GetComponent<AutoSpawnerToLimitedProductStorage>();
    // While the spawner is off, the steps make the crates themselves: one in GetCrate2 and three
    // in GetThreeCrates. GetCrate1 makes none, so it relies on a crate that is already in the
    // storage.
    _firstStorageSpawner->SetEnabled(false);

    exhibitionsOpeningController->SetOpenAmount(1, true, false);
    // The script needs at least one exhibition with at least one stage, and three slots in that
    // first stage.
    const ExhibitionStage& firstTier = *exhibitionsOpeningController->units->list().front()->stages()->list().front();
    _firstSlot = firstTier.slots().at(0);
    _secondSlot = firstTier.slots().at(1);
    _thirdSlot = firstTier.slots().at(2);
    _slotsController = _firstSlot->openingController;
    // The steps set the number of open slots themselves: 1 here, 2 in BringCrate2 and 3 in
    // GoToBuyThirdExhibitionSlot. The controller's own validation after a payment stays off until
    // OnComplete, which also runs it once.
    _slotsController->SetOpenAmount(1, true, false);
    _slotsController->validateOnPayComplete = false;
    _slotsController->allowShowPresenter = false;

    _deskMoney = cashierDesk->moneyStorageModule()->moneyStorage();
    if (const Ref spot = cashierDesk->interactItem()->attractSpot) {
        spot->sceneObject()->SetActive(false);
    }
    // Disabled until step 7 listens for onPickUp: money taken earlier would raise the signal with
    // no step waiting for it, and step 7 would then need a second pickup to end.
    _deskMoney->interactItem()->SetEnabled(false);

    // Saving is held back for the four values whose flags are cleared here. The step number is
    // kept in memory only, so a tutorial that is left midway begins again at step 1, and these
    // values must not be ahead of it.
    playerSoftCurrencyCollectModel->SetAllowToSave(false);
    _firstSlot->fillingController->saveData->allowToSave = false;
    _slotsController->saveData().allowToSave = false;
    _deskMoney->amountCollectedSaveProperty->allowToSave = false;

    _forwardPointer->Show();
    // The arrow is tied to the character once, here; SetTarget later changes only what it aims at.
    FollowTarget& follow = *_forwardPointer->follow();
    follow.target = interactorCharacters->mainCharacterView()->transform();
    follow.offset = CharacterArrowOffset;
    follow.Validate();
}

// Takes the next step off the queue and runs it, or finishes the tutorial when none is left.
void TutorialController::NextStep() {
    if (_steps.empty()) {
        // Cleared first, so that currentStepLabel() is already empty while OnComplete runs.
        _currStep.reset();
        OnComplete();
        return;
    }
    ++_stepNum;
    // Copied before pop_front, which destroys the element at the front.
    _currStep = _steps.front();
    _steps.pop_front();
    Log::Info("Tutorial Step Run: {}", _currStep->label);
    (this->*_currStep->action)();
    // The number is read after the action has returned, so this relies on no action completing its
    // own step before it returns: OnStepComplete would re-enter NextStep and raise _stepNum first.
    if (tutorialAnalytics) {
        tutorialAnalytics->TutorialStepStarted(AnalyticsStepName(_stepNum));
    }
}

// The common way out of the steps. The label and the number are reported before NextStep, which
// moves both on.
void TutorialController::OnStepComplete() {
    Log::Info("Tutorial Step Complete: {}", currentStepLabel());
    if (tutorialAnalytics) {
        tutorialAnalytics->TutorialStepCompleted(AnalyticsStepName(_stepNum));
    }
    NextStep();
}

// Reached from NextStep after the last step. The slots controller is validated while its saving is
// still held back, so the single write further down holds the final state and not one from the
// middle of the changes.
void TutorialController::OnComplete() {
    Log::Info("Tutorial Complete");
    visitorsSpawnController->enabled = true;
    if (dropAllController) {
        dropAllController->allowedToShowButton = true;
    }

    LivingRoomCrateProductStoragesOpeningController& storages =
        *facadeModel->livingRoomCrateProductStoragesOpeningController;
    storages.Validate(false);
    _firstStorageSpawner->SetEnabled(true);

    exhibitionsOpeningController->Validate(false);
    // Each slot takes crates again as long as it is empty; the three are filled at this point.
    for (const ExhibitionSlotUnitView* slot : {_firstSlot.get(), _secondSlot.get(), _thirdSlot.get()}) {
        slot->collectingController->Validate();
    }
    _slotsController->validateOnPayComplete = true;
    _slotsController->allowShowPresenter = true;
    _slotsController->Validate(false);

    // The held values and the flag are written in the same frame, so they reach the file in one commit; the flag goes
    // last, so that a failure on the way leaves the tutorial to run again rather than the progress lost.
    playerSoftCurrencyCollectModel->SetAllowToSave(true);
    playerSoftCurrencyCollectModel->Save();
    _firstSlot->fillingController->saveData->allowToSave = true;
    _firstSlot->fillingController->saveData->Save();
    _slotsController->saveData().allowToSave = true;
    _slotsController->saveData().Save();
    _deskMoney->amountCollectedSaveProperty->allowToSave = true;
    _deskMoney->amountCollectedSaveProperty->Save();
    tutorialPassedSaveProperty->SetValue(true);

    SetTarget(nullptr, 0);
    isTutorialActiveRuntimeProperty->Off(this);
    if (midLevelInterstitialRunner) {
        midLevelInterstitialRunner->Pause(false);
    }
}

// Puts the down pointer over the target and aims the character's arrow at it. A null target hides
// both pointers, and the offset is then ignored.
void TutorialController::SetTarget(Transform* target, Vector3 offset) {
    if (!target) {
        _downPointer->Hide();
        _forwardPointer->Hide();
        return;
    }
    _downPointer->Show();
    FollowTarget& follow = *_downPointer->follow();
    follow.target = target;
    follow.offset = offset;
    follow.Validate();
    _forwardPointer->Show();
    _forwardPointer->aim()->target = target;
}

// Ends the current step at the next change in what the character carries, whichever way it goes:
// picking a crate up ends GetCrate1, and handing it over ends BringCrate1. The subscription fires
// once, so a step that relies on it has to subscribe anew.
void TutorialController::OnCarriersChangeOnce() {
    interactorCharacters->mainCharacterModel()->productsCarriersController->onChange.Once(
        this, &TutorialController::OnStepComplete);
}

// Lets just the given slot take crates. Null equals none of the three, so passing it stops them
// all.
void TutorialController::AllowCollectOnly(const ExhibitionSlotUnitView* slot) {
    for (const ExhibitionSlotUnitView* each : {_firstSlot.get(), _secondSlot.get(), _thirdSlot.get()}) {
        each->collectingController->allowToCollect = each == slot;
    }
}

// Does nothing for a storage without an attract spot. The steps that send the player to the
// storage call this, and the step after each of them calls StopAttractingStorage.
void TutorialController::StartAttractingStorage() {
    if (const Ref spot = _firstStorage->interactItem()->attractSpot) {
        spot->PlayAttract();
    }
}

void TutorialController::StopAttractingStorage() {
    if (const Ref spot = _firstStorage->interactItem()->attractSpot) {
        spot->StopAttract();
    }
}

void TutorialController::GetCrate1() {
    SetTarget(_firstStorage->interactItem()->transform());
    StartAttractingStorage();
    OnCarriersChangeOnce();
}

void TutorialController::BringCrate1() {
    StopAttractingStorage();
    SetTarget(_firstSlot->transform());
    OnCarriersChangeOnce();
}

void TutorialController::GetCrate2() {
    _firstStorageSpawner->Spawn();
    SetTarget(_firstStorage->interactItem()->transform());
    StartAttractingStorage();
    OnCarriersChangeOnce();
}

void TutorialController::BringCrate2() {
    StopAttractingStorage();
    // Opened at this point and not sooner, so that in BringCrate1 the first crate had only one
    // open slot to go to.
    _slotsController->SetOpenAmount(2, true, false);
    SetTarget(_secondSlot->transform());
    OnCarriersChangeOnce();
}

// Sends the first visitor at once, the second after 0.25 s, and shows the entrance after 0.6 s.
// The step has no single closing signal; CountTowardsStep5 ends it.
void TutorialController::SpawnVisitors() {
    SetTarget(nullptr, 0);
    visitorsSpawnController->SpawnAndDispatch();
    _counter = 0;
    Tween::DelayedCall(SecondVisitorSeconds, {this, &TutorialController::SpawnSecondVisitor});
    Tween::DelayedCall(SecondVisitorSeconds + EntranceAfterSecondVisitorSeconds,
                       {this, &TutorialController::PresentEntrance});
}

// Arrivals at the desk are listened for from here on, 0.25 s after the first visitor was sent; one
// that came earlier would not be counted.
void TutorialController::SpawnSecondVisitor() {
    visitorsSpawnController->SpawnAndDispatch();
    _arrivals = hub->Get<GCSgnl::VisitorSignals::WaitAtCashierDesk>().On(
        this, [this](const VisitorPtr& /*visitor*/) { CountTowardsStep5(); });
}

// This form of Animate only takes the camera there. Going back to the main camera and letting the
// character move again are left to EndEntrancePresentation, by way of OnEntranceShown.
void TutorialController::PresentEntrance() {
    actionAttentionAnimationController->Animate(entranceDoor->transform(), EntranceCameraDistance,
                                                {this, &TutorialController::OnEntranceShown}, {}, EntranceStartDelayMs);
}

void TutorialController::OnEntranceShown() {
    Tween::DelayedCall(EntranceShownSeconds, {this, &TutorialController::EndEntrancePresentation});
}

void TutorialController::EndEntrancePresentation() {
    actionAttentionAnimationController->OnAnimationComplete();
    CountTowardsStep5();
}

// Called for an arrival at the desk and for the end of the presentation. If the visitors arrive
// first, they bring the counter to 1 and 2, and the presentation brings it to 3 and ends the step;
// in another order the last of them does.
void TutorialController::CountTowardsStep5() {
    // Checked at every count, so that the step also ends when the presentation ends after both arrivals.
    if (++_counter < Step5Counts || _stepNum != 5) {
        return;
    }
    // The subscription has to end with the step. The counter is raised before _stepNum is looked
    // at, so a later arrival would otherwise be counted as a crate in GetThreeCrates.
    if (_arrivals) {
        std::exchange(_arrivals, nullptr)->Off();
    }
    OnStepComplete();
}

// Points at the desk's attract spot, which Prepare had hidden, or at the interact item itself if
// the desk has no such spot. The step ends with the first cash-out.
void TutorialController::GetMoneyFromVisitors() {
    Transform* spot = cashierDesk->interactItem()->transform();
    if (const Ref attract = cashierDesk->interactItem()->attractSpot) {
        attract->sceneObject()->SetActive(true);
        attract->PlayAttract();
        spot = attract->transform();
    }
    SetTarget(spot);
    hub->Get<GCSgnl::CashierDeskSignals::CashOut>().Once(this, &TutorialController::OnStepComplete);
}

void TutorialController::GetMoneyFromMoneyStorage() {
    _deskMoney->interactItem()->SetEnabled(true);
    SetTarget(_deskMoney->transform(), MoneyStoragePointerOffset);
    _deskMoney->onPickUp.Once(this, &TutorialController::OnStepComplete);
}

void TutorialController::GoToBuyThirdExhibitionSlot() {
    _slotsController->SetOpenAmount(3, true, false);
    PointAtThirdSlot();
    // The late priority matters because OnStepComplete goes straight on to GetThreeCrates, which
    // calls SetOpenAmount on the controller that is handling this payment.
    _thirdSlot->paySection()->onPayed.Once(this, [this](PaySection*) { OnStepComplete(); })->Priority(AfterOpening);
}

// Starts a loop of one-time subscriptions: the start of a payment hides the pointers and waits for
// its stop, and a stop during step 8 comes back here. The loop ends when a payment stops after the
// step has moved on.
void TutorialController::PointAtThirdSlot() {
    SetTarget(_thirdSlot->transform());
    hub->Get<IASgnl::GraduallyPayingSignals::Run>().Once(this, &TutorialController::OnThirdSlotPayingStarts);
}

void TutorialController::OnThirdSlotPayingStarts() {
    SetTarget(nullptr, 0);
    hub->Get<IASgnl::GraduallyPayingSignals::Stop>().Once(this, &TutorialController::OnThirdSlotPayingStops);
}

void TutorialController::OnThirdSlotPayingStops() {
    // A player who stepped off before the slot was paid for is shown the way back to it.
    if (_stepNum == ThirdSlotStep) {
        PointAtThirdSlot();
    }
}

void TutorialController::GetThreeCrates() {
    _slotsController->SetOpenAmount(3, true, false);
    // A crate handed over now would leave a slot without one for the last three steps.
    AllowCollectOnly(nullptr);
    SetTarget(_firstStorage->interactItem()->transform(), StoragePointerHeightForThree);
    StartAttractingStorage();
    _counter = 0;
    // Subscribed before the crates are made, so that one picked up at once is counted too.
    interactorCharacters->mainCharacterModel()->productsCarriersController->onChange.On(
        this, &TutorialController::OnStoragePickUp);
    for (int i = 0; i < 3; ++i) {
        _firstStorageSpawner->Spawn();
    }
}

// Counts changes in the carried products, not crates. The two agree because the slots may not take
// anything during this step: changes 1 and 2 return early, and the third ends the step. The
// subscription is a lasting one and is removed first, or the deliveries that follow would be
// counted as well.
void TutorialController::OnStoragePickUp() {
    if (++_counter < 3) {
        return;
    }
    interactorCharacters->mainCharacterModel()->productsCarriersController->onChange.Off(
        this, &TutorialController::OnStoragePickUp);
    OnStepComplete();
}

// The last three steps wait for a certain slot to start collecting, not for a change in what is
// carried, because the character now holds three crates. Allowing one slot at a time keeps the
// others from taking a crate before their own step is listening.
void TutorialController::BringCratesToFirstSlot() {
    StopAttractingStorage();
    SetTarget(_firstSlot->transform());
    AllowCollectOnly(_firstSlot);
    _firstSlot->collectingController->onCollectProductStart.Once(this, [this](ProductView*) { OnStepComplete(); });
}

void TutorialController::BringCratesToSecondSlot() {
    SetTarget(_secondSlot->transform());
    AllowCollectOnly(_secondSlot);
    _secondSlot->collectingController->onCollectProductStart.Once(this, [this](ProductView*) { OnStepComplete(); });
}

void TutorialController::BringCratesToThirdSlot() {
    SetTarget(_thirdSlot->transform());
    AllowCollectOnly(_thirdSlot);
    _thirdSlot->collectingController->onCollectProductStart.Once(this, [this](ProductView*) {
        // The spawn controller is still disabled here, so these visitors are sent by direct calls,
        // as in step 5. The queue is empty by now, so OnStepComplete leads to OnComplete, which
        // enables it.
        for (int i = 0; i < VisitorsAtTheEnd; ++i) {
            visitorsSpawnController->SpawnAndDispatch();
        }
        OnStepComplete();
    });
}

}
