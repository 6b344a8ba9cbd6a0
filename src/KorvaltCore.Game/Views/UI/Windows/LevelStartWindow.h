#pragma once

#include "KorvaltCore.Game/Views/UI/UserSettingsViews.h"
#include "KorvaltCore.Game/Views/UI/Windows/UIWindow.h"
#include "Tweening/Ease.h"
#include "UI/CanvasGroup.h"

namespace KorvaltCore::Game {

/// The screen that covers a level until the first touch. Whoever hides it starts play.
class ILevelStartWindow : public Interface {
public:
    virtual void Hide() = 0;
};

/// The start screen: authored active and shown, it fades out once, when it is hidden, and then removes itself.
class LevelStartWindow final : public Implements<UIWindow, ILevelStartWindow> {
public:
    void Describe(Fields& fields) override;

    using UIWindow::Show;
    void Hide() override { UIWindow::Hide(); }
    /// A start screen is part of the scene; showing it again is a mistake, and throws.
    void Show(float delay) override;
    /// Does nothing unless it is shown. Touches go through it at once, while it fades in game time.
    void Hide(float delay) override;
    /// The settings panel among its children, hidden ones too; the controls authored beside it open and close it.
    UserSettingsView* userSettingsView();

    bool destroyWhenHide = true;
    float hideDuration = 0.75f;
    Ease hideEase = Ease::OutQuad;

private:
    void Init() override;
    void CompleteHide();

    Ref<CanvasGroup> _group;
    Ref<UserSettingsView> _userSettingsView;
};

}
