/*
 * Turns a character's presence on a pay section into payment. Subscribe connects a section's
 * signals to the handlers here: stepping on opens a video dialog or starts the gradual payment,
 * and stepping off ends them. Amounts paid so far go to SavePayedAmountInternal and finished
 * payments to OnPayed, both supplied by the derived class.
 */
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/PayingController.h"

#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/ProductsCarriersController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/GraduallyPayingController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Misc/IAStr.h"
#include "KorvaltCore.IdleArcade/Misc/PaySectionState.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"

namespace KorvaltCore::IdleArcade {

void PayingController::Construct() {
    // This signal comes through the shared hub and not from a subscribed section, so one
    // connection serves for the controller's whole life.
    hub->Get<IASgnl::PaySectionSignals::NoMoney>().On(this, &PayingController::SavePayedAmountInternal);
}

void PayingController::Validate(bool animateRequest) {
    ValidateInternal(animateRequest);
    onValidate.Dispatch();
}

void PayingController::Subscribe(PaySection* section) {
    const Ref item = Ref(section)->interactItem();
    item->onInteract.On(this, &PayingController::OnInteract);
    item->onStopInteraction.On(this, &PayingController::OnStopInteraction);
    section->onInstalment.On(this, &PayingController::SavePayedAmountInternal);
    section->onPayed.On(this, &PayingController::OnPayed);
}

void PayingController::OnInteract(InteractorCharacterModel* interactor, PaySection* section) {
    if (section->isRv()) {
        RunRvGetDialog(section);
    } else if (interactor->productsCarriersController->CountAll() <= 0) {
        // Characters that carry products do not pay. A video section skips this test.
        StartPaying(section);
    }
}

void PayingController::RunRvGetDialog(PaySection* section) {
    // The callback may run long after this call, so it holds a Ref and tests it before paying.
    _rvGetDialog.Open(*uiWindowFactory, IAStr::RvGet, {}, {this, [this, target = Ref(section)] {
                                                               if (target) {
                                                                   OnPayed(target);
                                                               }
                                                           }});
}

void PayingController::OnStopInteraction(PaySection* section) {
    // Only an Unlocked section has its payment stopped and saved, while the dialog is closed in
    // any state.
    if (section->state() == PaySectionState::Unlocked) {
        StopPaying(section);
    }
    _rvGetDialog.Close();
}

void PayingController::StartPaying(PaySection* section) {
    graduallyPayingController->Run(section);
}

void PayingController::StopPaying(PaySection* section) {
    graduallyPayingController->Stop();
    // Saved after the stop, so the stored amount is the one the payment ended on.
    SavePayedAmountInternal(section);
}

void PayingController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(graduallyPayingController);
    inject(uiWindowFactory);
}

}
