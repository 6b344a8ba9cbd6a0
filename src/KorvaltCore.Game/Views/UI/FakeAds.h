#pragma once

#include "Core/Routine.h"
#include "KorvaltCore.Game/Views/UI/Windows/UIWindow.h"
#include "UI/Button.h"
#include "UI/Text.h"

namespace KorvaltCore::Game {

/// A window that stands in for an advertisement where there is none: a scene places it and drives it through `Show`,
/// `Hide` and its own signals, never the shared window signals. Hiding keeps it for another showing.
class FakeAd : public UIWindow {
public:
    void Describe(Fields& fields) override;

    using UIWindow::Hide;
    using UIWindow::Show;
    /// At once, whatever the delay; `onOpen` follows 100 ms of real time later.
    void Show(float delay) override;
    /// At once, whatever the delay.
    void Hide(float delay) override;

    TheSignal<> onClick;
    TheSignal<> onOpen;
    TheSignal<> onClose;

protected:
    void Init() override;

private:
    Ref<Button> _btnClose;
};

/// Stands in for an interstitial: the close button closes it.
class FakeInterstitial final : public FakeAd {
protected:
    void Init() override;
};

/// Stands in for a rewarded video: it counts down some seconds and then grants `_earnAmount`. Closing before the end
/// asks first, and holds the count while it asks.
class FakeRV final : public FakeAd {
public:
    void Describe(Fields& fields) override;

    bool timeout() const { return _timeout; }
    bool paused() const { return _paused; }

    TheSignalInt onEarn;

protected:
    void Init() override;

private:
    void OnEnable() override;
    Routine Countdown(float seconds);
    void OnCloseClicked();
    void Resume();

    int _earnAmount = 0;
    /// Whole seconds, the upper bound excluded.
    Vector2Int _timerMinMax{3, 8};
    Ref<Text> _txtTimer;
    Ref<SceneObject> _warnPanel;
    Ref<Button> _btnYes;
    Ref<Button> _btnNo;

    bool _timeout = false;
    bool _paused = false;
};

}
