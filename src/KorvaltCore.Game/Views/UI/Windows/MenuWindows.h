#pragma once

#include "KorvaltCore.Game/API/UISfxPlayers.h"
#include "KorvaltCore.Game/Views/UI/Windows/UIDialogWindow.h"
#include "UI/PointerHandlers.h"

namespace KorvaltCore::Game {

class ColorRouletteView;
class IDataSettingsCommand;
class IPrivacyPolicyCommand;
class Level;

/// About the game: its version, and the privacy policy and data choices where the game offers them. A tap on the
/// dimmed background closes it.
class GameInfoWindow final : public Implements<UIWindow, IPointerClickHandler> {
public:
    static constexpr float FadeSeconds = 0.5f;

    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    using UIWindow::Hide;
    using UIWindow::Show;
    void Show(float delay) override;
    void Hide(float delay) override;
    void OnPointerClick(PointerEvent* pointer) override;

    Button* btnPrivacyPolicy() const { return _btnPrivacyPolicy; }
    Button* btnDataSettings() const { return _btnDataSettings; }
    Text* txtAppVersion() const { return _txtAppVersion; }

protected:
    void Init() override;

private:
    CanvasGroup* group();

    Ref<SceneObject> _overlay;
    Ref<Button> _btnPrivacyPolicy;
    Ref<Button> _btnDataSettings;
    Ref<Text> _txtAppVersion;
    Ref<IPrivacyPolicyCommand> privacyPolicyCommand;
    Ref<IDataSettingsCommand> dataSettingsCommand;
    Ref<CanvasGroup> _group;
};

/// The in-play menu with its restart button. It shows while the level plays and hides at its end.
class GameplayMenuWindow final : public UIWindow {
public:
    static constexpr float FadeSeconds = 0.5f;

    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    using UIWindow::Hide;
    using UIWindow::Show;
    void Show(float delay) override;
    void Hide(float delay) override;

    Button* btnRestart() const { return _btnRestart; }

protected:
    void Init() override;

private:
    Ref<Button> _btnRestart;
    Ref<Level> level;
    Ref<IButtonUiClickSfxPlayer> buttonUiClickSfxPlayer;
    Ref<CanvasGroup> _group;
};

/// A colour wheel to buy from; its owner fills it and listens to its buy button.
class ColorRouletteDialog final : public UIDialogWindow {
public:
    void Describe(Fields& fields) override;

    ColorRouletteView* roulette() const { return _roulette; }
    Button* btnBuy() const { return _btnBuy; }
    Text* txtPrice() const { return _txtPrice; }

private:
    Ref<ColorRouletteView> _roulette;
    Ref<Button> _btnBuy;
    Ref<Text> _txtPrice;
};

}
