#pragma once

#include "KorvaltCore.Game/Animations/ConsistentScaleAppearanceAnimation.h"
#include "KorvaltCore.Game/Views/UI/Windows/UIWindow.h"
#include "UI/CanvasGroup.h"

namespace KorvaltCore::Game {

/// A screen that fades in and out as a whole, in game time. Its hide destroys it.
class GlassUIWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;

    using UIWindow::Hide;
    using UIWindow::Show;
    /// Does nothing while it is shown.
    void Show(float delay) override;
    /// Does nothing unless it is shown.
    void Hide(float delay) override;

protected:
    void Init() override;
    virtual void PlayShowSFX() {}
    /// Called by the running show sequence, once the screen has faded in and its items have appeared.
    virtual void ShowContent(Sequence sequence) = 0;

    Ref<CanvasGroup> _group;

private:
    Sequence BeginSequence(float delay);

    Ref<ConsistentScaleAppearanceAnimation> _consistentScaleAppearanceAnimation;
    bool _doReverseAtHide = false;

    Sequence _showing;
};

}
