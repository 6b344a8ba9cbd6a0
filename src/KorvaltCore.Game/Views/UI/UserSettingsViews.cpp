/*
 * Presents the music, sounds and haptic settings in two windows, a dialog and a sliding panel, and
 * adds a button that opens the dialog. Both windows hold the same set of switches and must pass
 * Describe, Inject and Init on to it. A switch starts from the saved value; when flipped it
 * redraws itself and dispatches onChange, which Wire turns into a settings signal on the window's
 * hub and a click sound. The saved properties are only read here, so a flip takes effect through
 * whoever listens to the signal.
 */
#include "KorvaltCore.Game/Views/UI/UserSettingsViews.h"

#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/Misc/AppVersion.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "UI/Layout.h"
#include "UI/UITween.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(SwitchButton);
CONTENT_TYPE(UserSettingsDialog);
CONTENT_TYPE(UserSettingsView);
CONTENT_TYPE(ButtonRunUserSettings);

void SwitchButton::Describe(Fields& fields) {
    fields("image", image);
    fields("spriteStateOn", spriteStateOn);
    fields("spriteStateOff", spriteStateOff);
}

Button* SwitchButton::button() const {
    if (!_button) {
        _button = sceneObject()->GetComponent<Button>();
    }
    return _button;
}

void SwitchButton::Start() {
    button()->onClick.Add(this, &SwitchButton::Switch);
}

void SwitchButton::On() {
    image->sprite = spriteStateOn;
}

void SwitchButton::Off() {
    image->sprite = spriteStateOff;
}

// Only redraws. Code that sets the flag directly calls this afterwards, as Wire does, and no
// onChange goes out.
void SwitchButton::Validate() {
    on ? On() : Off();
}

void SwitchButton::Switch() {
    // The flag flips before the dispatch, so listeners read the new value from the button: a tap
    // on a switch that is on sends false.
    on = !on;
    Validate();
    onChange.Dispatch(this);
}

void UserSettingsSwitches::Describe(Fields& fields) {
    fields("_switchButtonMusic", _switchButtonMusic);
    fields("_switchButtonSounds", _switchButtonSounds);
    fields("_switchButtonHaptic", _switchButtonHaptic);
}

void UserSettingsSwitches::Inject(Injector& inject) {
    inject(musicEnabledSaveProperty);
    inject(soundsEnabledSaveProperty);
    inject(hapticEnabledSaveProperty);
}

void UserSettingsSwitches::Init(Object& owner, SignalHub& hub, IButtonUiClickSfxPlayer* clickSfx) {
    const auto& available = GameCoreSettings::def()->userSettings;
    Wire<KCSgnl::UserSettingsSignals::SwitchMusic>(owner, hub, clickSfx, _switchButtonMusic,
                                                   available.availableMusic.value(), musicEnabledSaveProperty->value());
    Wire<KCSgnl::UserSettingsSignals::SwitchSounds>(owner, hub, clickSfx, _switchButtonSounds,
                                                    available.availableSounds.value(),
                                                    soundsEnabledSaveProperty->value());
    Wire<KCSgnl::UserSettingsSignals::SwitchHaptic>(owner, hub, clickSfx, _switchButtonHaptic,
                                                    available.availableHaptic.value(),
                                                    hapticEnabledSaveProperty->value());
}

template <class Signal>
void UserSettingsSwitches::Wire(Object& owner, SignalHub& hub, IButtonUiClickSfxPlayer* clickSfx, SwitchButton* button,
                                bool available, bool saved) {
    if (!button) {
        return;
    }
    button->sceneObject()->SetActive(available);
    // An unavailable switch is hidden and gets neither a listener nor its saved value.
    if (!available) {
        return;
    }
    // Held as Refs and tested at each flip, because the hub or the player may be gone by then, and
    // there may be no player from the start.
    const Ref<SignalHub> target = &hub;
    const Ref<IButtonUiClickSfxPlayer> sfx = clickSfx;
    button->onChange.On(&owner, [target, sfx](SwitchButton* flipped) {
        if (target) {
            target->Get<Signal>().Dispatch(flipped->on);
        }
        if (sfx) {
            sfx->Play();
        }
    });
    // Set directly instead of through Switch, so loading the saved value sends no signal and plays
    // no sound.
    button->on = saved;
    button->Validate();
}

void UserSettingsDialog::Describe(Fields& fields) {
    UIDialogWindow::Describe(fields);
    _switches.Describe(fields);
    fields("_btnPrivacyPolicy", _btnPrivacyPolicy);
    fields("_btnDataSettings", _btnDataSettings);
    fields("_btnRestore", _btnRestore);
    fields("_txtAppVersion", _txtAppVersion);
}

void UserSettingsDialog::Inject(Injector& inject) {
    UIDialogWindow::Inject(inject);
    _switches.Inject(inject);
    inject(windowFactory);
    inject.Optional(privacyPolicyCommand);
    inject.Optional(dataSettingsCommand);
}

void UserSettingsDialog::Init() {
    UIDialogWindow::Init();
    onCloseClick.On(this, [this] { Hide(); });
    _switches.Init(*this, *hub, buttonUiClickSfxPlayer.get());
    if (_txtAppVersion) {
        _txtAppVersion->SetText(AppVersion::version());
    }
    if (_btnPrivacyPolicy) {
        // Without a command the button is hidden, which is what lets the click handler call the
        // command unchecked.
        _btnPrivacyPolicy->sceneObject()->SetActive(privacyPolicyCommand != nullptr);
        _btnPrivacyPolicy->onClick.Add(this, [this] {
            privacyPolicyCommand->OpenPrivacy();
            PlayClickSfx();
        });
    }
    if (_btnDataSettings) {
        _btnDataSettings->sceneObject()->SetActive(dataSettingsCommand &&
                                                   dataSettingsCommand->IsDataSettingsAvailable());
        _btnDataSettings->onClick.Add(this, [this] {
            dataSettingsCommand->OpenDataSettings();
            PlayClickSfx();
        });
    }
    if (_btnRestore) {
        _btnRestore->sceneObject()->SetActive(false);
    }
}

void UserSettingsView::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    _switches.Describe(fields);
    fields("_content", _content);
    fields("_btnInfo", _btnInfo);
}

void UserSettingsView::Inject(Injector& inject) {
    UIWindow::Inject(inject);
    _switches.Inject(inject);
    inject(windowFactory);
    inject.Optional(privacyPolicyCommand);
    inject.Optional(buttonUiClickSfxPlayer);
}

// The closed panel's y: its own height plus a margin of 10, so a height of 300 gives 310. It
// depends on the current layout, so it is worked out at each use.
float UserSettingsView::hiddenY() const {
    return _content->size().y + 10;
}

void UserSettingsView::Init() {
    _switches.Init(*this, *hub, buttonUiClickSfxPlayer.get());
    if (_btnInfo) {
        _btnInfo->sceneObject()->SetActive(GameCoreSettings::def()->userSettings.availableGameInfo.value());
        _btnInfo->onClick.Add(this, [this] {
            // This button's visibility does not depend on the command, so the command is tested at
            // the click.
            if (privacyPolicyCommand) {
                privacyPolicyCommand->OpenPrivacy();
            }
            if (buttonUiClickSfxPlayer) {
                buttonUiClickSfxPlayer->Play();
            }
        });
    }
    // The order matters: hiddenY reads the content's size, so the layout is rebuilt first, with
    // the object active, and only then is the content placed. The object is then off until Show.
    sceneObject()->SetActive(true);
    Layout::RebuildNow(*_content);
    _content->SetAnchoredPosition({_content->anchoredPosition().x, _activeAtStart ? 0 : hiddenY()});
    sceneObject()->SetActive(false);
}

// The shown flag is set as the slide starts, so a Hide halfway through is accepted. Kill drops a
// running hide, whose end would otherwise switch the opening panel off. The parameter is ignored
// in favour of ShowSeconds, and OutBack carries the panel a little past 0 before it settles.
void UserSettingsView::Show(float) {
    if (shown()) {
        return;
    }
    _shown = true;
    Tween::Kill(this);
    sceneObject()->SetActive(true);
    UITween::AnchoredMoveY(_content, 0, ShowSeconds).Ease(Ease::OutBack).Id(this);
}

void UserSettingsView::Hide(float) {
    if (!shown()) {
        return;
    }
    _shown = false;
    Tween::Kill(this);
    // The object stays on until the slide ends, or the panel would vanish at once.
    UITween::AnchoredMoveY(_content, hiddenY(), HideSeconds).Id(this).OnComplete({this, [this] {
                                                                                      sceneObject()->SetActive(false);
                                                                                  }});
}

void ButtonRunUserSettings::Inject(Injector& inject) {
    SingleButtonView::Inject(inject);
    inject(windowFactory);
    inject.Optional(buttonUiClickSfxPlayer);
}

void ButtonRunUserSettings::Construct() {
    SingleButtonView::Construct();
    onClick.On(this, [this] {
        // The dialog is shown from the factory's callback, once it exists; the click sound does
        // not depend on that callback.
        windowFactory->Create<UserSettingsDialog>(KCStr::UserSettings,
                                                  {this, [](UserSettingsDialog* dialog) { dialog->Show(); }});
        if (buttonUiClickSfxPlayer) {
            buttonUiClickSfxPlayer->Play();
        }
    });
}

}
