/*
 * Adds one message text to the shared dialog; `SetMessage` needs that text to be assigned, as it
 * does not check.
 */
#include "KorvaltCore.Game/Views/UI/Windows/NoticeDialog.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(NoticeDialog);

void NoticeDialog::Describe(Fields& fields) {
    UIDialogWindow::Describe(fields);
    fields("_txtMessage", _txtMessage);
}

void NoticeDialog::SetMessage(std::string_view text) {
    _txtMessage->SetText(text);
}

}
