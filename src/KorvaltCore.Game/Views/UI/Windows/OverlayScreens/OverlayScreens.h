#pragma once

#include "KorvaltCore.Game/Views/UI/Windows/UIWindow.h"
#include "UI/CanvasGroup.h"
#include "UI/Image.h"
#include "UI/Text.h"

namespace KorvaltCore::Game {

/// Covers the game for a short wait, fading in real time. Its object carries a `CanvasGroup`. It is shown once, and its
/// hide destroys it.
class OverlayScreen : public UIWindow {
public:
    using UIWindow::Hide;
    using UIWindow::Show;
    void Show(float delay) override;
    void Hide(float delay) override;

    CanvasGroup* group() const { return _groupCached.value(); }

protected:
    void Init() override;

private:
    CachedComponent<CanvasGroup> _groupCached{this};
};

/// An overlay screen that shows how far the wait has come, from 0 to 1.
class ProgressOverlayScreen : public OverlayScreen {
public:
    virtual void SetProgress(float value) = 0;
};

/// A progress screen that also says what is being waited for.
class LabelProgressOverlayScreen : public ProgressOverlayScreen {
public:
    virtual void SetLabel(std::string_view value) = 0;
};

/// Shows progress as a filling disc.
class DiscTimerOverlayScreen : public ProgressOverlayScreen {
public:
    void Describe(Fields& fields) override;
    void SetProgress(float value) override { _disc->fillAmount = value; }

private:
    Ref<Image> _disc;
};

/// Shows progress as a filling disc and in per cent.
class DiscTextTimerOverlayScreen final : public DiscTimerOverlayScreen {
public:
    void Describe(Fields& fields) override;
    void SetProgress(float value) override;

private:
    Ref<Text> _txtPercent;
};

/// Shows progress as a filling disc with a label.
class DiscLabelTimerOverlayScreen final : public LabelProgressOverlayScreen {
public:
    void Describe(Fields& fields) override;
    void SetProgress(float value) override { _disc->fillAmount = value; }
    void SetLabel(std::string_view value) override { _txtLabel->SetText(value); }

private:
    Ref<Image> _disc;
    Ref<Text> _txtLabel;
};

/// Covers a wait of unknown length.
class InfiniteOverlayScreen final : public OverlayScreen {
public:
    void Describe(Fields& fields) override;
    void SetLabel(std::string_view value) { _txtLabel->SetText(value); }

private:
    Ref<Text> _txtLabel;
};

/// Covers the game before and after an advertisement that interrupts play.
class InterstitialOverlayScreen final : public OverlayScreen {
public:
    void Describe(Fields& fields) override;
    void ShowContent(bool value) { _content->SetActive(value); }

private:
    Ref<SceneObject> _content;
};

}
