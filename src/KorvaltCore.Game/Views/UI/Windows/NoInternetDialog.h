#pragma once

#include "KorvaltCore.Game/Views/UI/Windows/UIDialogWindow.h"

namespace KorvaltCore::Game {

/// Says that the game waits for a connection, and offers to try again.
class NoInternetDialog final : public UIDialogWindow {
public:
    void Describe(Fields& fields) override;

    Button* btnRefresh() const { return _btnRefresh; }
    void ShowSpinner(bool value);
    bool spinnerShown() const { return _spinner && _spinner->activeSelf(); }

private:
    Ref<Button> _btnRefresh;
    Ref<SceneObject> _spinner;
};

}
