/*
 * Puts a presentation between paying for a slot and reporting it as opened. Payment freezes the
 * main character, the end of its animation holds back the report and asks for the dialog, and
 * hiding the dialog either reopens the slot for crates or sends a free crate to it. Every way out
 * has to undo both holds: movement under this controller's name, and
 * allowDispatchAnimationComplete.
 */
#include "GameCore.GameScene/Controllers/StageContext/ExhibitionSlotsOpeningController.h"

#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionFreeCratesController.h"
#include "GameCore.GameScene/Controllers/SceneContext/PackPriceCalculator.h"
#include "GameCore.GameScene/Controllers/SlotContext/ExhibitionSlotCollectingUnitController.h"
#include "GameCore.GameScene/Misc/GCStr.h"
#include "GameCore.GameScene/UI/FurniturePresenterDialog.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"

namespace GameCore::GameScene {

namespace {

constexpr int StartOrder = 0;

}

void ExhibitionSlotsOpeningController::Inject(Injector& inject) {
    InconsistentOpeningUnitsController::Inject(inject);
    inject.Value(roomExhibitionBaseSaveKey, GCStr::RoomExhibitionBaseSaveKey);
    inject(exhibitionUnit);
    inject(exhibitionUnits);
    inject(initializeInOrderController);
    inject(saveDataProvider);
    inject(packPriceCalculator);
    inject(exhibitionFreeCratesController);
    inject(interactorCharactersCollection);
}

void ExhibitionSlotsOpeningController::Construct() {
    InconsistentOpeningUnitsController::Construct();
    // Gives each slot a way back to the controller that sells it.
    for (ExhibitionSlotUnitView* slot : *units) {
        slot->openingController = this;
    }
    initializeInOrderController->Add({this, &ExhibitionSlotsOpeningController::Start}, StartOrder);
}

void ExhibitionSlotsOpeningController::OnPayAnimationStart(ExhibitionSlotUnitView* /*slot*/) {
    // Paired with EnableMovement(this) in Present or OnPresenterHidden, which must pass the same
    // owner to lift the lock.
    if (allowShowPresenter) {
        interactorCharactersCollection->mainCharacterModel()->DisableMovement(this);
    }
}

void ExhibitionSlotsOpeningController::OnPayAnimationCompleteInternal(ExhibitionSlotUnitView* slot) {
    if (!allowShowPresenter) {
        return;
    }
    // The tier hears of the slot once the presentation is over.
    allowDispatchAnimationComplete = false;
    // Both outcomes end in Present: with the dialog once it is created, or with null if it is not.
    uiWindowFactory->Create<FurniturePresenterDialog>(
        GCStr::FurniturePresenter,
        {this, [this, slot = Ref(slot)](FurniturePresenterDialog* dialog) { Present(dialog, slot); }},
        /*pause*/ false, {this, [this, slot = Ref(slot)] { Present(nullptr, slot); }});
}

void ExhibitionSlotsOpeningController::Present(FurniturePresenterDialog* dialog, Ref<ExhibitionSlotUnitView> slot) {
    // There is nothing to show or no slot to show it for, so both holds are lifted here, as
    // OnPresenterHidden will not run.
    if (!dialog || !slot) {
        interactorCharactersCollection->mainCharacterModel()->EnableMovement(this);
        allowDispatchAnimationComplete = true;
        return;
    }
    _presenter = dialog;
    _presentedSlot = slot;
    // Held for the offer: nobody fills the slot while it is up, so a crate bought there always has its place.
    slot->collectingController->allowToCollect = false;
    dialog->Show();
    dialog->SetSlot(slot);
    dialog->SetPrice(packPriceCalculator->GetPrice(slot->model.get()));
    // The button is offered while at least one slot of this tier is not active. With three of four
    // slots active it is shown, and with all four it is not.
    dialog->SetActiveButtonPutNow(
        std::ranges::any_of(*units, [](const ExhibitionSlotUnitView* each) { return !each->isActive; }));
    hub->Get<KCSgnl::IUIWindowSignals::HideComplete>()
        .On(this, &ExhibitionSlotsOpeningController::OnPresenterHidden)
        ->OffWhen([this] { return !_presenter; }, true);
}

void ExhibitionSlotsOpeningController::OnPresenterHidden(IUIWindow* window) {
    // Every window sends this signal; only the dialog shown for this slot ends the presentation.
    if (!_presenter || window != static_cast<IUIWindow*>(_presenter.get())) {
        return;
    }
    // Read before the reference is cleared, since the choice is stored in the dialog.
    const bool putNow = _presenter->putItemOnHide;
    _presenter = nullptr;
    interactorCharactersCollection->mainCharacterModel()->EnableMovement(this);
    if (!putNow || !_presentedSlot) {
        if (_presentedSlot) {
            // Present closed the slot for the offer, and Validate opens it again according to the
            // saved filling.
            _presentedSlot->collectingController->Validate();
        }
        allowDispatchAnimationComplete = true;
        return;
    }
    ExhibitionSlotUnitView* slot = _presentedSlot;
    // The report is the last step of this sequence: the sparkle plays half a second after the
    // steps before it, and the opening is reported one second later.
    Sequence sequence = Sequence::Create().Id(this).Link(this);
    exhibitionFreeCratesController->SpawnPack(slot, sequence);
    sequence.AppendInterval(SparkleDelay)
        .AppendCallback({slot, [this, slot] { exhibitionFreeCratesController->PlaySparkleVfx(slot); }})
        .AppendInterval(AfterSparkleSeconds)
        .AppendCallback({this, [this] { allowDispatchAnimationComplete = true; }});
}

}
