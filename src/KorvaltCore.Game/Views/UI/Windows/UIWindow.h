#pragma once

#include "KorvaltCore.Game/Views/UI/CoreUIView.h"

namespace KorvaltCore::Game {

/// A window. Its five signals are those of the hub, shared by all windows: a listener added through one window hears
/// every window, and tells them apart by the payload. Delays are in seconds.
class IUIWindow : public Interface {
public:
    using Signal = ASignal<IUIWindow*>;

    /// Sent by the factory, never by a window.
    virtual Signal& createdSignal() const = 0;
    virtual Signal& showStartSignal() const = 0;
    virtual Signal& showCompleteSignal() const = 0;
    virtual Signal& hideStartSignal() const = 0;
    virtual Signal& hideCompleteSignal() const = 0;

    virtual void Show() = 0;
    virtual void Show(float delay) = 0;
    virtual void Hide() = 0;
    virtual void Hide(float delay) = 0;
};

/// The base of every window. A subclass that overrides the delayed forms keeps the plain ones in reach with
/// `using UIWindow::Show` and `using UIWindow::Hide`.
class UIWindow : public Implements<CoreUIView, IUIWindow> {
public:
    void Describe(Fields& fields) override;
    void Construct() override;

    Signal& createdSignal() const override { return *_createdSignal; }
    Signal& showStartSignal() const override { return *_showStartSignal; }
    Signal& showCompleteSignal() const override { return *_showCompleteSignal; }
    Signal& hideStartSignal() const override { return *_hideStartSignal; }
    Signal& hideCompleteSignal() const override { return *_hideCompleteSignal; }

    void Show() override { Show(0); }
    void Hide() override { Hide(0); }
    void Show(float delay) override = 0;
    void Hide(float delay) override = 0;

    /// Kept up only by the kinds of window that need it; dialogs and overlay screens do not.
    bool shown() const { return _shown; }

protected:
    /// The end of `Construct`.
    virtual void Init() = 0;

    // Steps for the subclasses' sequences.
    void Activate() { sceneObject()->SetActive(true); }
    void CompleteShow() { showCompleteSignal().Dispatch(this); }
    void CompleteHideAndDestroy();

    bool _activeAtStart = false;
    bool _shown = false;

private:
    Ref<Signal> _createdSignal;
    Ref<Signal> _showStartSignal;
    Ref<Signal> _showCompleteSignal;
    Ref<Signal> _hideStartSignal;
    Ref<Signal> _hideCompleteSignal;
};

}
