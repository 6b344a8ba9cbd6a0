#pragma once

#include "KorvaltCore.Game/API/UISfxPlayers.h"
#include "KorvaltCore.Game/API/UserCommands.h"
#include "KorvaltCore.Game/SaveProperties/SaveKeys.h"
#include "KorvaltCore.Game/Views/UI/Controls/SingleButtonView.h"
#include "KorvaltCore.Game/Views/UI/Windows/UIDialogWindow.h"
#include "UI/Image.h"

namespace KorvaltCore::Game {

class UIWindowFactory;

/// A button with two pictures, for on and off. A click flips it and reports the switch.
class SwitchButton final : public Component {
public:
    void Describe(Fields& fields) override;

    void On();
    void Off();
    void Validate();
    void Switch();
    Button* button() const;

    Ref<Image> image;
    Ref<Sprite> spriteStateOn;
    Ref<Sprite> spriteStateOff;
    bool on = true;
    TheSignal<SwitchButton*> onChange;

private:
    void Start() override;

    mutable Ref<Button> _button;
};

/// Music, sounds and haptics, each only where the settings make it available, from the saved values. A flip is
/// reported on the hub; the user settings service saves and applies it.
class UserSettingsSwitches {
public:
    void Describe(Fields& fields);
    void Inject(Injector& inject);
    void Init(Object& owner, SignalHub& hub, IButtonUiClickSfxPlayer* clickSfx);

private:
    template <class Signal>
    void Wire(Object& owner, SignalHub& hub, IButtonUiClickSfxPlayer* clickSfx, SwitchButton* button, bool available,
              bool saved);

    Ref<SwitchButton> _switchButtonMusic;
    Ref<SwitchButton> _switchButtonSounds;
    Ref<SwitchButton> _switchButtonHaptic;
    Ref<MusicEnabledSaveProperty> musicEnabledSaveProperty;
    Ref<SoundsEnabledSaveProperty> soundsEnabledSaveProperty;
    Ref<HapticEnabledSaveProperty> hapticEnabledSaveProperty;
};

/// The settings dialog of the HUD, with the app's version.
class UserSettingsDialog final : public UIDialogWindow {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

protected:
    void Init() override;

private:
    UserSettingsSwitches _switches;
    Ref<Button> _btnPrivacyPolicy;
    Ref<Button> _btnDataSettings;
    Ref<Button> _btnRestore;
    Ref<Text> _txtAppVersion;
    Ref<UIWindowFactory> windowFactory;
    Ref<IPrivacyPolicyCommand> privacyPolicyCommand;
    Ref<IDataSettingsCommand> dataSettingsCommand;
};

/// The settings panel that slides in from the edge of the start screen. It is never destroyed by its hide.
class UserSettingsView final : public UIWindow {
public:
    static constexpr float ShowSeconds = 0.4f;
    static constexpr float HideSeconds = 0.25f;

    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    using UIWindow::Hide;
    using UIWindow::Show;
    void Show(float delay) override;
    void Hide(float delay) override;

protected:
    void Init() override;

private:
    float hiddenY() const;

    UserSettingsSwitches _switches;
    Ref<RectTransform> _content;
    Ref<Button> _btnInfo;
    Ref<UIWindowFactory> windowFactory;
    Ref<IPrivacyPolicyCommand> privacyPolicyCommand;
    Ref<IButtonUiClickSfxPlayer> buttonUiClickSfxPlayer;
};

/// The HUD button that opens a new settings dialog at every click.
class ButtonRunUserSettings final : public SingleButtonView {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

private:
    Ref<UIWindowFactory> windowFactory;
    Ref<IButtonUiClickSfxPlayer> buttonUiClickSfxPlayer;
};

}
