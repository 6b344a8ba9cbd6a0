#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::Game {

class IAdsRVRunner;
class LevelManager;
class RVResultModel;
class ReviveWindow;
class UIWindowFactory;

/// Offers a second chance after a failure: a video watched to the end lets the level go on; declining, or letting the
/// countdown run out, gives up.
class ReviveController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    void DenyRevive() { denyRevive = true; }
    void ShowWindow();

    bool available = false;
    /// Set, the fail screens offer no video.
    bool denyRevive = false;

private:
    void OnWindowCreated(ReviveWindow* window);
    void OnVideoClosed();

    Ref<LevelManager> levelManager;
    Ref<UIWindowFactory> windowFactory;
    Ref<IAdsRVRunner> rvRunner;

    Ref<ReviveWindow> _window;
    Ref<RVResultModel> _result;
    bool _countdownStarted = false;
};

}
