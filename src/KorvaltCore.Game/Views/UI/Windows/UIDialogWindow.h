#pragma once

#include "KorvaltCore.Game/API/UISfxPlayers.h"
#include "KorvaltCore.Game/Views/UI/Windows/UIWindow.h"
#include "Tweening/Tween.h"
#include "UI/Button.h"
#include "UI/CanvasGroup.h"
#include "UI/Image.h"
#include "UI/Text.h"

namespace KorvaltCore::Game {

/// A modal dialog whose panel springs open over a dimmed screen. It is shown once, and its hide destroys it.
class UIDialogWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    using UIWindow::Hide;
    using UIWindow::Show;
    void Show(float delay) override;
    /// Only the first call counts, and from then on the panel's buttons do not react.
    void Hide(float delay) override;

    /// Null if it has none.
    Button* btnClose() const { return _btnClose; }
    Text* txtCaption() const { return _txtCaption; }
    /// Whether it animates while the game is paused.
    bool ignoreTimeScale() const { return _ignoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }

    TheSignal<> onCloseClick;

protected:
    void Init() override;
    /// Adds to the show sequence while it is being built; `Join` runs together with the panel's spring.
    virtual void ShowContent(Sequence /*sequence*/) {}
    void PlayClickSfx() const;

    Ref<IButtonUiClickSfxPlayer> buttonUiClickSfxPlayer;

private:
    Sequence BeginSequence(float delay);

    bool _hideOnCloseClick = false;
    bool _ignoreTimeScale = false;
    Ref<Image> _overlay;
    Ref<CanvasGroup> _dialog;
    Ref<Button> _btnClose;
    Ref<Text> _txtCaption;

    float _overlayAlpha = 0;
    bool _hiding = false;
};

}
