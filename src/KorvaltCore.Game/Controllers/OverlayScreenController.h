#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Game/Views/UI/Windows/OverlayScreens/OverlayScreens.h"

namespace KorvaltCore::Game {

class UIWindowFactory;

/// Hands out overlay screens, one at a time.
class OverlayScreenController final : public InSceneController {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    /// The caller shows it. Null, with an error, while the controller is busy.
    template <std::derived_from<OverlayScreen> T>
    T* Request(const Ref<T>& original) {
        return static_cast<T*>(RequestScreen(original));
    }

    /// A screen has been requested and has not started showing yet.
    bool busy() const { return _currScreen != nullptr; }
    const GameCoreSettings::OverlayScreens& settings() const { return GameCoreSettings::def()->overlayScreens; }

private:
    OverlayScreen* RequestScreen(const OverlayScreen* original);
    void OnShowStart(IUIWindow* window);

    Ref<UIWindowFactory> windowFactory;

    Ref<IUIWindow> _currScreen;
};

}
