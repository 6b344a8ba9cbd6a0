/*
 * Formats the countdown and starts the video offer's own animation from the `ShowContent` hook,
 * adding nothing to the sequence it is given.
 */
#include "KorvaltCore.Game/Views/UI/Windows/ReviveWindow.h"

#include "KorvaltCore.Game/Views/UI/RVOfferPanel.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(ReviveWindow);

void ReviveWindow::Describe(Fields& fields) {
    GlassUIWindow::Describe(fields);
    fields("_txtTimer", _txtTimer);
    fields("_imgCountdown", _imgCountdown);
    fields("_rvOfferPanel", _rvOfferPanel);
}

void ReviveWindow::Init() {
    GlassUIWindow::Init();
    _rvOfferPanel->Init(true);
}

// Rounds to the nearest tenth, so 2.96 reads "3.0" and 0.04 already reads "0.0".
void ReviveWindow::SetTimer(float sec) {
    _txtTimer->SetText(fmt::format("{0:.1f}", sec));
}

void ReviveWindow::ShowContent(Sequence /*sequence*/) {
    _rvOfferPanel->AppearOfferAnimation();
}

}
