/*
 * Swaps the dialog between its refresh button and a spinner: `ShowSpinner(true)` hides the first
 * and shows the second, and either may be unset.
 */
#include "KorvaltCore.Game/Views/UI/Windows/NoInternetDialog.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(NoInternetDialog);

void NoInternetDialog::Describe(Fields& fields) {
    UIDialogWindow::Describe(fields);
    fields("_btnRefresh", _btnRefresh);
    fields("_spinner", _spinner);
}

void NoInternetDialog::ShowSpinner(bool value) {
    if (_spinner) {
        _spinner->SetActive(value);
    }
    if (_btnRefresh) {
        _btnRefresh->sceneObject()->SetActive(!value);
    }
}

}
