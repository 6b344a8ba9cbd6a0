/*
 * Runs an information screen and a gameplay menu, and describes the parts of a roulette dialog.
 * The information screen guards its show and hide with `_shown` and destroys itself at the end of
 * a hide. The gameplay menu follows the state machine instead: each call stops the running fade
 * and starts a new one, and a hide only deactivates it, so it can be shown again.
 */
#include "KorvaltCore.Game/Views/UI/Windows/MenuWindows.h"

#include "KorvaltCore.Game/API/UserCommands.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/Misc/AppVersion.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.Game/States/StateMachine.h"
#include "KorvaltCore.Game/Views/UI/ColorRoulette.h"
#include "UI/UITween.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(GameInfoWindow);
CONTENT_TYPE(GameplayMenuWindow);
CONTENT_TYPE(ColorRouletteDialog);

void GameInfoWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("_overlay", _overlay);
    fields("_btnPrivacyPolicy", _btnPrivacyPolicy);
    fields("_btnDataSettings", _btnDataSettings);
    fields("_txtAppVersion", _txtAppVersion);
}

void GameInfoWindow::Inject(Injector& inject) {
    UIWindow::Inject(inject);
    inject.Optional(privacyPolicyCommand);
    inject.Optional(dataSettingsCommand);
}

// Looked up at first need and then kept, so callers do not depend on Init having run.
CanvasGroup* GameInfoWindow::group() {
    if (!_group) {
        _group = GetComponent<CanvasGroup>();
    }
    return _group;
}

void GameInfoWindow::Init() {
    _txtAppVersion->SetText(AppVersion::version());
    // The command is optional; without one the button is hidden and gets no handler.
    _btnPrivacyPolicy->sceneObject()->SetActive(privacyPolicyCommand != nullptr);
    if (privacyPolicyCommand) {
        _btnPrivacyPolicy->onClick.Add(this, [this] { privacyPolicyCommand->OpenPrivacy(); });
    }
    // Availability is read once, here. A command that reports no data settings still gets its
    // handler, but the button is hidden.
    _btnDataSettings->sceneObject()->SetActive(dataSettingsCommand && dataSettingsCommand->IsDataSettingsAvailable());
    if (dataSettingsCommand) {
        _btnDataSettings->onClick.Add(this, [this] { dataSettingsCommand->OpenDataSettings(); });
    }
    group()->alpha = 0;
}

void GameInfoWindow::Show(float delay) {
    if (std::exchange(_shown, true)) {
        return;
    }
    showStartSignal().Dispatch(this);
    Sequence::Create()
        .Id(this)
        .Link(this)
        .AppendInterval(delay)
        .AppendCallback({this, &GameInfoWindow::Activate})
        .Append(UITween::Fade(group(), 1, FadeSeconds))
        .AppendCallback({this, &GameInfoWindow::CompleteShow});
}

void GameInfoWindow::Hide(float delay) {
    if (!std::exchange(_shown, false)) {
        return;
    }
    hideStartSignal().Dispatch(this);
    Sequence::Create()
        .Id(this)
        .Link(this)
        .AppendInterval(delay)
        .AppendCallback({this, &GameInfoWindow::Activate})
        .Append(UITween::Fade(group(), 0, FadeSeconds))
        .AppendCallback({this, &GameInfoWindow::CompleteHideAndDestroy});
}

void GameInfoWindow::OnPointerClick(PointerEvent* pointer) {
    // The hit object must be the overlay itself, so a click that lands on another object, such as
    // one of the buttons, does not close the screen. During a fade, say at an alpha of 0.5, clicks
    // on the overlay are ignored too.
    if (pointer->button == PointerButton::Primary && pointer->hitObject.get() == _overlay.get() &&
        group()->alpha >= 1) {
        Hide();
    }
}

void GameplayMenuWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("_btnRestart", _btnRestart);
}

void GameplayMenuWindow::Inject(Injector& inject) {
    UIWindow::Inject(inject);
    inject(level);
    inject.Optional(buttonUiClickSfxPlayer);
}

void GameplayMenuWindow::Init() {
    _group = GetComponent<CanvasGroup>();
    // A menu that starts active is opaque at once; one that does not starts at 0, so its first
    // Show has a fade to run.
    _group->alpha = _activeAtStart ? 1 : 0;
    _btnRestart->onClick.Add(this, [this] {
        level->Restart();
        if (buttonUiClickSfxPlayer) {
            buttonUiClickSfxPlayer->Play();
        }
    });
    // Other states leave the menu as it is, so it stays up through any state between Play and End.
    hub->Get<KCSgnl::StateMachineSignals::Switch>().On(this, [this](State* state) {
        if (state->id() == KCStr::Play) {
            Show();
        } else if (state->id() == KCStr::End) {
            Hide();
        }
    });
    Log::Info("GameplayMenuWindow Start");
}

void GameplayMenuWindow::Show(float delay) {
    Log::Info("GameplayMenuWindow Show");
    // Show and Hide use the same id, so this also cancels an opposite fade or one still waiting
    // out its delay. A fade out stopped at 0.4 turns round and rises from 0.4 to 1.
    Tween::Kill(this);
    Sequence::Create()
        .Id(this)
        .Link(this)
        .AppendInterval(delay)
        .AppendCallback({this, &GameplayMenuWindow::Activate})
        .Append(UITween::Fade(_group, 1, FadeSeconds));
}

void GameplayMenuWindow::Hide(float delay) {
    Log::Info("GameplayMenuWindow Hide");
    Tween::Kill(this);
    // Deactivation is the last step, because an inactive menu would vanish before its fade was
    // seen.
    Sequence::Create()
        .Id(this)
        .Link(this)
        .AppendInterval(delay)
        .Append(UITween::Fade(_group, 0, FadeSeconds))
        .AppendCallback({this, [this] { sceneObject()->SetActive(false); }});
}

void ColorRouletteDialog::Describe(Fields& fields) {
    UIDialogWindow::Describe(fields);
    fields("_roulette", _roulette);
    fields("_btnBuy", _btnBuy);
    fields("_txtPrice", _txtPrice);
}

}
