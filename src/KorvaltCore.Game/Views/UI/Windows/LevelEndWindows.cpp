/*
 * Decides what a finished level offers and turns the player's choice into a restart, a skip, a
 * revive or `onClick`. On the fail screens, Init settles once whether a video is offered and
 * connects the panel's signals to match. ShowContent later goes by that stored answer, even if
 * availability has changed since, so the animation fits the handlers. A video click keeps the ad's
 * result, and its effect follows when the ad closes with the reward earned.
 */
#include "KorvaltCore.Game/Views/UI/Windows/LevelEndWindows.h"

#include "KorvaltCore.Game/API/AdsInterfaces.h"
#include "KorvaltCore.Game/API/UISfxPlayers.h"
#include "KorvaltCore.Game/Controllers/ReviveController.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Models/AdResultModels.h"
#include "KorvaltCore.Game/Models/BonusLevelsModel.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Game/Views/UI/RVOfferPanel.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(LevelWinWindow);
CONTENT_TYPE(LevelFailWindow);
CONTENT_TYPE(LevelDarkFailWindow);

void LevelEndWindow::Init() {
    GlassUIWindow::Init();
    // Made hidden, whatever the template says; its controller shows it.
    sceneObject()->SetActive(false);
}

void LevelEndWindow::OnPointerClick(PointerEvent* pointer) {
    // At an alpha of 0.9 the screen is still fading, so a tap is dropped rather than kept for
    // later.
    if (allowOnClick && pointer->button == PointerButton::Primary && _group->alpha >= 1) {
        onClick.Dispatch();
    }
}

void LevelEndWindow::OnDestroy() {
    GlassUIWindow::OnDestroy();
    // Ends the tweens that carry this window as their id, so their callbacks do not outlive it.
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
    inject.Optional(levelFailUISfxPlay);
    inject.Optional(bonusLevelsModel);
}

void LevelFailWindow::PlayShowSFX() {
    if (levelFailUISfxPlay) {
        levelFailUISfxPlay->Play();
    }
}

void LevelFailWindow::Init() {
    LevelEndWindow::Init();
    if (_hintRounded) {
        _hintRounded->sceneObject()->SetActive(false);
        _hintRounded->SetLocalScale(0);
    }
    // A tap must not dismiss the screen before the offer has been seen. ShowContent allows it
    // again after the wait, but only when a skip is offered; otherwise it stays off.
    allowOnClick = false;
    _rvOfferPanel->Init(true);
    // The runner and the model are optional, so each is tested before it is used. A missing model
    // counts as no offer, just as a bonus level does.
    _skipOffered = rvRunner && rvRunner->IsAvailable() && bonusLevelsModel && !bonusLevelsModel->isCurrLevelBonus;
    if (_skipOffered) {
        _rvOfferPanel->onNoThanksClick.On(this, [this] { onClick.Dispatch(); });
        _rvOfferPanel->onRvClick.On(this, &LevelFailWindow::OnRvClick);
    } else {
        _rvOfferPanel->onContinueClick.On(this, [this] { level->Restart(); });
    }
}

void LevelFailWindow::OnRvClick() {
    // One video per offer: its button stays off after the click, and a video closed early leaves the screen as it is.
    RVResultModel* result = rvRunner->TryRun(GameCoreSettings::def()->ads.placementNames.rvLevelFail);
    // No result means there is no close to wait for.
    if (!result) {
        return;
    }
    // Held in a member because the close handler reads `isEarn` after this method has returned.
    _result = result;
    result->onClose.On(this, [this] {
        if (_result && _result->isEarn) {
            level->Skip();
        }
    });
}

void LevelFailWindow::ShowContent(Sequence sequence) {
    if (!_skipOffered) {
        _rvOfferPanel->AppearContinueAnimation(sequence);
        return;
    }
    // This wait runs beside the show sequence, not in it, so the length of the panel's animation
    // does not move it. The link drops the call if the screen is destroyed first.
    Tween::DelayedCall(GameCoreSettings::def()->ads.delayForNoThanksButtonAppear.value(),
                       {this, [this] { allowOnClick = true; }})
        .Link(sceneObject());
    _rvOfferPanel->AppearOfferAnimation(sequence);
}

void LevelDarkFailWindow::Describe(Fields& fields) {
    LevelEndWindow::Describe(fields);
    fields("_skipRvOfferPanel", _skipRvOfferPanel);
    fields("_reviveRvOfferPanel", _reviveRvOfferPanel);
    fields("_btnSkipInRevivePanel", _btnSkipInRevivePanel);
}

void LevelDarkFailWindow::Inject(Injector& inject) {
    LevelEndWindow::Inject(inject);
    inject.Optional(rvRunner);
    inject(level);
    inject.Optional(buttonUiClickSfxPlayer);
    inject.Optional(levelFailUISfxPlay);
    inject.Optional(bonusLevelsModel);
    inject.Optional(reviveController);
}

void LevelDarkFailWindow::PlayShowSFX() {
    if (levelFailUISfxPlay) {
        levelFailUISfxPlay->Play();
    }
}

void LevelDarkFailWindow::Init() {
    LevelEndWindow::Init();
    const auto& settings = *GameCoreSettings::def();
    _revive = settings.revive.enable.value();
    _panel = _revive ? _reviveRvOfferPanel : _skipRvOfferPanel;
    // A missing runner or model rules the video out, while a missing revive controller denies
    // nothing. A denied revive rules it out whichever panel was chosen.
    _videoOffered = rvRunner && rvRunner->IsAvailable() && bonusLevelsModel && !bonusLevelsModel->isCurrLevelBonus &&
                    !(reviveController && reviveController->denyRevive);
    allowOnClick = false;
    // Both panels are prepared and hidden before the chosen one is activated, so the result does
    // not depend on which of them the template left active.
    for (RVOfferPanel* panel : {_skipRvOfferPanel.get(), _reviveRvOfferPanel.get()}) {
        panel->Init(true);
        panel->sceneObject()->SetActive(false);
    }
    _panel->sceneObject()->SetActive(true);
    _btnSkipInRevivePanel->sceneObject()->SetActive(false);
    // ShowContent grows the button from this scale to 1.
    _btnSkipInRevivePanel->transform()->SetLocalScale(0);
    // Returning here leaves the video and no-thanks signals unconnected, so without an offer this
    // screen's handlers cannot reach the optional runner.
    if (!_videoOffered) {
        _panel->onContinueClick.On(this, [this] { level->Restart(); });
        return;
    }
    _panel->onNoThanksClick.On(this, [this] { onClick.Dispatch(); });
    if (!_revive && !settings.levels.enableSkip.value()) {
        // Its continue button is all it shows then; it plays again, as the tap on the screen does.
        _panel->onContinueClick.On(this, [this] { level->Restart(); });
    }
    // The placement is chosen once, together with the panel, so a revive video and a skip video
    // are requested under different names.
    _panel->onRvClick.On(this, [this, placement = _revive ? settings.ads.placementNames.rvRevive
                                                          : settings.ads.placementNames.rvLevelFail] {
        RequestVideo(placement, &LevelDarkFailWindow::OnRvEarn);
    });
    // This button skips the level even though revive is on. It therefore passes SkipLevel
    // directly, since OnRvEarn would revive, and it asks for the level-fail placement.
    if (_revive && settings.levels.enableSkip.value()) {
        _btnSkipInRevivePanel->onClick.Add(this, [this] {
            if (buttonUiClickSfxPlayer) {
                buttonUiClickSfxPlayer->Play();
            }
            RequestVideo(GameCoreSettings::def()->ads.placementNames.rvLevelFail, &LevelDarkFailWindow::SkipLevel);
        });
    }
}

// The member pointer says what the reward does, so both buttons share one path. If the video
// closes without `isEarn`, `onEarn` is not called.
void LevelDarkFailWindow::RequestVideo(const std::string& placement, void (LevelDarkFailWindow::*onEarn)()) {
    // One video per offer, as on the plain fail screen.
    RVResultModel* result = rvRunner->TryRun(placement);
    if (!result) {
        return;
    }
    _result = result;
    result->onClose.On(this, [this, onEarn] {
        if (_result && _result->isEarn) {
            (this->*onEarn)();
        }
    });
}

void LevelDarkFailWindow::OnRvEarn() {
    if (!_revive) {
        SkipLevel();
        return;
    }
    // The hide begins before the signal goes out, so listeners that resume the level find this
    // screen already leaving.
    Hide();
    hub->Get<KCSgnl::ReviveSignals::Apply>().Dispatch();
}

void LevelDarkFailWindow::SkipLevel() {
    level->Skip();
}

void LevelDarkFailWindow::ShowContent(Sequence sequence) {
    if (!_videoOffered) {
        _panel->AppearContinueAnimation(sequence);
        return;
    }
    Tween::DelayedCall(GameCoreSettings::def()->ads.delayForNoThanksButtonAppear.value(),
                       {this, [this] { allowOnClick = true; }})
        .Link(sceneObject());
    // With a video offered, revive off and skip on gives the offer, and revive off and skip off
    // gives the continue button. Revive on gives the offer in both cases, and skip only adds the
    // second button.
    const bool skip = GameCoreSettings::def()->levels.enableSkip.value();
    if (!_revive) {
        if (skip) {
            _panel->AppearOfferAnimation(sequence);
        } else {
            _panel->AppearContinueAnimation(sequence);
        }
        return;
    }
    // A sequence of its own, not the one passed in, so the window's show completes without waiting
    // for this button and panel.
    const Sequence revive = Sequence::Create().Link(this);
    if (skip) {
        Transform* button = _btnSkipInRevivePanel->transform();
        revive.AppendCallback({this, [this] { _btnSkipInRevivePanel->sceneObject()->SetActive(true); }})
            .Append(Tween::Scale(button, 1.0f, 0.3f))
            .AppendCallback({this, [button] {
                                 Tween::Scale(button, 1.1f, 0.5f)
                                     .Ease(Ease::Linear)
                                     .Loops(Tween::Forever, LoopMode::Yoyo)
                                     .Link(button);
                             }});
    }
    _panel->AppearOfferAnimation(revive);
}

}
