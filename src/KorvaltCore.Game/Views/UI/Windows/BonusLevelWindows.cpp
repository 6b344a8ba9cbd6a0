/*
 * Turns the clicks of an offer panel into the three answers of a bonus-level offer, and fills a
 * booster offer from its config. The base window passes its close click on as a cancel, so a
 * listener handles both in one place. The setting that asks for a video is read twice: in Init for
 * the close button, and when the content is shown to choose the panel's animation.
 */
#include "KorvaltCore.Game/Views/UI/Windows/BonusLevelWindows.h"

#include "KorvaltCore.Game/Configs/BoosterDataConfig.h"
#include "KorvaltCore.Game/Controllers/BonusLevelsController.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Game/Views/UI/RVOfferPanel.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(BasicBonusLevelWindow);
CONTENT_TYPE(EarnBoosterDialog);

void BonusLevelWindow::Init() {
    UIDialogWindow::Init();
    onCloseClick.On(this, [this] { onCancelClick.Dispatch(); });
}

void BasicBonusLevelWindow::Describe(Fields& fields) {
    BonusLevelWindow::Describe(fields);
    fields("_rvOfferPanel", _rvOfferPanel);
    fields("_imgSplash", _imgSplash);
    fields("_splashSprites", _splashSprites);
}

void BasicBonusLevelWindow::Inject(Injector& inject) {
    BonusLevelWindow::Inject(inject);
    inject(bonusLevelsController);
}

void BasicBonusLevelWindow::Init() {
    BonusLevelWindow::Init();
    _rvOfferPanel->Init(true);
    _rvOfferPanel->onRvClick.On(this, [this] { onRvClick.Dispatch(); });
    _rvOfferPanel->onContinueClick.On(this, [this] { onPlayClick.Dispatch(); });
    _rvOfferPanel->onNoThanksClick.On(this, [this] { onCancelClick.Dispatch(); });
    if (Button* close = btnClose()) {
        // The close button may be absent. Where there is one, it is active only while no video is
        // asked for, so a required video leaves the panel's own buttons as the answers.
        close->sceneObject()->SetActive(!GameCoreSettings::def()->bonusLevels.playThroughRV.value());
    }
    const int index = bonusLevelsController->bonusLevelIndex();
    // Both ends of the range are checked: with three pictures, 0 to 2 load one, while -1 or 3
    // leaves the splash as it is.
    if (_imgSplash && index >= 0 && index < static_cast<int>(_splashSprites.size())) {
        _splashSprites[index].LoadAsset<Sprite>({this, [this](Sprite* sprite) {
                                                     // The callback tests both again, so a null picture
                                                     // does not blank the present splash.
                                                     if (sprite && _imgSplash) {
                                                         _imgSplash->sprite = sprite;
                                                     }
                                                 }});
    }
}

void BasicBonusLevelWindow::ShowContent(Sequence sequence) {
    if (GameCoreSettings::def()->bonusLevels.playThroughRV.value()) {
        sequence.Join(_rvOfferPanel->AppearOfferAnimation());
    } else {
        sequence.Join(_rvOfferPanel->AppearContinueAnimation());
    }
}

void EarnBoosterDialog::Describe(Fields& fields) {
    UIDialogWindow::Describe(fields);
    fields("_imgIcon", _imgIcon);
    fields("_txtDescription", _txtDescription);
    fields("_txtAmount", _txtAmount);
    fields("_rvOfferPanel", _rvOfferPanel);
}

// The icon, its image and the caption may be missing and are then skipped; the description and
// amount texts must be set. An amount of 3 reads "x3".
void EarnBoosterDialog::SetDataConfig(const BoosterDataConfig& config) {
    if (_imgIcon && config.icon) {
        _imgIcon->sprite = config.icon;
    }
    if (Text* caption = txtCaption()) {
        caption->SetText(config.label);
    }
    _txtDescription->SetText(config.description);
    _txtAmount->SetText(fmt::format("x{0}", config.earnAmount));
}

void EarnBoosterDialog::ShowContent(Sequence sequence) {
    // Set before the animation is made, so that no-thanks has no extra wait in this dialog.
    _rvOfferPanel->delayForNoThanksButtonAppear = 0;
    sequence.Append(_rvOfferPanel->AppearOfferAnimation());
}

}
