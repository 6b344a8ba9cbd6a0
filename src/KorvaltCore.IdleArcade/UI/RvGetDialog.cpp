/*
 * Runs an offer that is paid for by watching a video, and guards the request for its dialog.
 * `Open` marks the request as taken, the factory delivers the dialog later, and the dialog's
 * signals lead back to the request. A click starts the video, and only an earned result reports
 * success. Because delivery is delayed, a serial number ties each arriving dialog to the request
 * that asked for it.
 */
#include "KorvaltCore.IdleArcade/UI/RvGetDialog.h"

#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/Models/AdResultModels.h"
#include "KorvaltCore.IdleArcade/Misc/IAStr.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(RvGetDialog);

void RvGetDialog::Describe(Fields& fields) {
    UIDialogWindow::Describe(fields);
    fields("_rvOfferPanel", _rvOfferPanel);
    fields("_defaultLabel", _defaultLabel);
}

void RvGetDialog::Inject(Injector& inject) {
    UIDialogWindow::Inject(inject);
    // Optional, so the dialog also works with no runner bound; a click then takes the same path as
    // having no video.
    inject.Optional(_rvRunner);
}

void RvGetDialog::Init() {
    UIDialogWindow::Init();
    _rvOfferPanel->Init(false);
    _rvOfferPanel->txtRVBottom()->SetText(_defaultLabel);
    _rvOfferPanel->delayForNoThanksButtonAppear = 0;
    _rvOfferPanel->onRvClick.On(this, &RvGetDialog::OnRvClick);
    _rvOfferPanel->onNoThanksClick.On(this, [this] { onCancel.Dispatch(); });
}

void RvGetDialog::OnRvClick() {
    RVResultModel* result = _rvRunner ? _rvRunner->TryRun(rvPlacementName) : nullptr;
    if (!result) {
        // Nothing to show: the offer stays, and may be tried again.
        _rvOfferPanel->SetInteractableRVButton(true);
        return;
    }
    // Kept so that `OnVideoClosed` can read whether the reward was earned.
    _result = result;
    result->onClose.On(this, &RvGetDialog::OnVideoClosed);
}

void RvGetDialog::OnVideoClosed() {
    // One video an offer: one not watched to the end leaves the key off, and the player steps on again for another.
    if (_result && _result->isEarn) {
        // Success goes out before the dialog hides. `RvGetDialogRequest` forgets the dialog at
        // that signal, so a `Close` from the success callback does not hide it a second time.
        onSuccess.Dispatch();
        Hide(HideDelaySeconds);
    }
}

void RvGetDialogRequest::Open(UIWindowFactory& factory, std::string placement, Callback<RvGetDialog*> onCreated,
                              Callback<> onSuccess) {
    if (_requested) {
        return;
    }
    _requested = true;
    _onSuccess = std::move(onSuccess);
    // The callbacks below capture this number by value, while `_serial` moves on with each
    // accepted request.
    const int serial = ++_serial;
    factory.Create<RvGetDialog>(IAStr::RvGet,
                                {this,
                                 [this, serial, placement, onCreated](RvGetDialog* dialog) {
                                     // Both tests are needed. After `Close` alone, `_requested` is
                                     // false. After `Close` and a new `Open`, it is true again,
                                     // but the first dialog carries serial 1 while `_serial` is 2.
                                     if (!_requested || serial != _serial) {
                                         // Asked for by someone who has gone since.
                                         dialog->sceneObject()->Destroy();
                                         return;
                                     }
                                     _dialog = dialog;
                                     dialog->rvPlacementName = placement;
                                     dialog->onSuccess.Once(this, &RvGetDialogRequest::OnSuccess);
                                     dialog->onCancel.Once(this, &RvGetDialogRequest::OnCancel);
                                     // Runs after the placement and signals are set, so the caller
                                     // may change them, and before `Show`, so its content is there
                                     // from the start.
                                     onCreated(dialog);
                                     dialog->Show();
                                 }},
                                /*pause*/ false, {this, [this, serial] {
                                                      // The dialog never comes: the next offer may ask again.
                                                      if (serial == _serial) {
                                                          _requested = false;
                                                      }
                                                  }});
}

void RvGetDialogRequest::OnSuccess() {
    // The dialog hides itself.
    _dialog = nullptr;
    // Cleared before the callback, which therefore already sees `isOpen()` as false.
    _requested = false;
    _onSuccess();
}

void RvGetDialogRequest::OnCancel() {
    Close();
}

void RvGetDialogRequest::Close() {
    // There is no dialog yet while one is loading; clearing `_requested` below is what turns it
    // away on arrival.
    if (_dialog) {
        _dialog->Hide();
    }
    _dialog = nullptr;
    _requested = false;
}

}
