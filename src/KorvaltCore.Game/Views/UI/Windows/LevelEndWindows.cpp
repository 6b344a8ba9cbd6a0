#include "KorvaltCore.Game/Views/UI/Windows/LevelEndWindows.h"

#include "KorvaltCore.Game/API/AdsInterfaces.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/Models/AdResultModels.h"
#include "KorvaltCore.Game/Models/BonusLevelsModel.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Game/Views/UI/RVOfferPanel.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(LevelWinWindow);
CONTENT_TYPE(LevelFailWindow);

void LevelEndWindow::Init() {
    GlassUIWindow::Init();
    // Made hidden, whatever the template says; its controller shows it.
    sceneObject()->SetActive(false);
}

void LevelEndWindow::OnPointerClick(PointerEvent* pointer) {
    if (allowOnClick && pointer->button == PointerButton::Primary && _group->alpha >= 1) {
        onClick.Dispatch();
    }
}

void LevelEndWindow::OnDestroy() {
    GlassUIWindow::OnDestroy();
    Tween::Kill(this);
}

void LevelWinWindow::Describe(Fields& fields) {
    LevelEndWindow::Describe(fields);
    fields("_tapToContinue", _tapToContinue);
}

void LevelFailWindow::Describe(Fields& fields) {
    LevelEndWindow::Describe(fields);
    fields("_hintRounded", _hintRounded);
    fields("_rvOfferPanel", _rvOfferPanel);
}

void LevelFailWindow::Inject(Injector& inject) {
    LevelEndWindow::Inject(inject);
    inject.Optional(rvRunner);
    inject(level);
    inject.Optional(bonusLevelsModel);
}

void LevelFailWindow::Init() {
    LevelEndWindow::Init();
    if (_hintRounded) {
        _hintRounded->sceneObject()->SetActive(false);
        _hintRounded->SetLocalScale(0);
    }
    allowOnClick = false;
    _rvOfferPanel->Init(true);
    _skipOffered = rvRunner && rvRunner->IsAvailable() && bonusLevelsModel && !bonusLevelsModel->isCurrLevelBonus;
    if (_skipOffered) {
        _rvOfferPanel->onNoThanksClick.On(this, [this] { onClick.Dispatch(); });
        _rvOfferPanel->onRvClick.On(this, &LevelFailWindow::OnRvClick);
    } else {
        _rvOfferPanel->onContinueClick.On(this, [this] { level->Restart(); });
    }
}

void LevelFailWindow::OnRvClick() {
    RVResultModel* result = rvRunner->TryRun(GameCoreSettings::def()->ads.placementNames.rvLevelFail);
    if (!result) {
        // Nothing to show: the offer stays.
        _rvOfferPanel->SetInteractableRVButton(true);
        return;
    }
    _result = result;
    result->onClose.On(this, [this] {
        if (_result && _result->isEarn) {
            level->Skip();
        } else {
            _rvOfferPanel->SetInteractableRVButton(true);
        }
    });
}

void LevelFailWindow::ShowContent(Sequence sequence) {
    if (!_skipOffered) {
        _rvOfferPanel->AppearContinueAnimation(sequence);
        return;
    }
    Tween::DelayedCall(GameCoreSettings::def()->ads.delayForNoThanksButtonAppear.value(),
                       {this, [this] { allowOnClick = true; }})
        .Link(sceneObject());
    _rvOfferPanel->AppearOfferAnimation(sequence);
}

}
