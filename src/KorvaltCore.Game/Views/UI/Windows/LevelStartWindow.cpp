/*
 * Fades the start screen out once and then destroys it, unless `destroyWhenHide` is off. Hide
 * clears the shown flag, so a second call does nothing, and signals at once; CompleteHide sends
 * the second signal when the fade ends.
 */
#include "KorvaltCore.Game/Views/UI/Windows/LevelStartWindow.h"

#include "UI/UITween.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(LevelStartWindow);

namespace {

constexpr float DestroySeconds = 1;

}

void LevelStartWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("destroyWhenHide", destroyWhenHide);
    fields("hideDuration", hideDuration);
    fields("hideEase", hideEase);
}

void LevelStartWindow::Init() {
    _group = GetComponent<CanvasGroup>();
    if (!_group) {
        // Init and Hide both write to the group without testing it, so a screen lacking one is
        // stopped here.
        throw std::logic_error(fmt::format("The start screen \"{}\" has no CanvasGroup.", name()));
    }
    _group->alpha = _activeAtStart ? 1 : 0;
}

void LevelStartWindow::Show(float) {
    throw std::logic_error("Start Menu has to be shown already when scene starts.");
}

void LevelStartWindow::Hide(float delay) {
    if (!std::exchange(_shown, false)) {
        return;
    }
    hideStartSignal().Dispatch(this);
    _group->blocksRaycasts = false;
    UITween::Fade(_group, 0, hideDuration)
        .Ease(hideEase)
        .Delay(delay)
        .Id(this)
        .Link(this)
        .OnComplete({this, &LevelStartWindow::CompleteHide});
}

UserSettingsView* LevelStartWindow::userSettingsView() {
    if (!_userSettingsView) {
        // A panel that is found is kept; a search that finds nothing is repeated at the next call.
        _userSettingsView = GetComponentInChildren<UserSettingsView>(/*includeInactive*/ true);
    }
    return _userSettingsView;
}

void LevelStartWindow::CompleteHide() {
    hideCompleteSignal().Dispatch(this);
    if (destroyWhenHide) {
        // Destruction is put off by a second after the complete signal, so its listeners still
        // have a live screen.
        Destroy(DestroySeconds);
    }
}

}
