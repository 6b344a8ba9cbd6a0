/*
 * Connects a window to the hub's shared signals when it is constructed, and ends its life by
 * announcing the finished hide and then destroying it.
 */
#include "KorvaltCore.Game/Views/UI/Windows/UIWindow.h"

#include "KorvaltCore.Game/Misc/KCSgnl.h"

namespace KorvaltCore::Game {

void UIWindow::Describe(Fields& fields) {
    CoreUIView::Describe(fields);
    fields("_activeAtStart", _activeAtStart);
}

void UIWindow::Construct() {
    _createdSignal = &hub->Get<KCSgnl::IUIWindowSignals::Created>();
    _showStartSignal = &hub->Get<KCSgnl::IUIWindowSignals::ShowStart>();
    _showCompleteSignal = &hub->Get<KCSgnl::IUIWindowSignals::ShowComplete>();
    _hideStartSignal = &hub->Get<KCSgnl::IUIWindowSignals::HideStart>();
    _hideCompleteSignal = &hub->Get<KCSgnl::IUIWindowSignals::HideComplete>();

    // Set before `Init`, so a subclass has the last word: an overlay screen switches itself off
    // there whatever `_activeAtStart` says.
    _shown = _activeAtStart;
    sceneObject()->SetActive(_activeAtStart);
    Init();
}

// The signal goes out before `Destroy`, so its listeners still receive a window that they can use.
void UIWindow::CompleteHideAndDestroy() {
    // A listener that throws must not leave an invisible window over the game.
    Log::Guard([this] { hideCompleteSignal().Dispatch(this); });
    Destroy();
}

}
