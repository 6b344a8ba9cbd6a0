#pragma once

#include "KorvaltCore.Game/Configs/UpgradePropertyDataConfig.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Haptic/IHapticService.h"

namespace KorvaltCore::Game {

class UIWindowFactory;

/// Opens the upgrades dialog for a group of upgrades. It does not refuse a second one: callers ask `isRunning`.
class UpgradesWindowController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;

    /// In the window of the settings' upgrades window id.
    void RunWindow(const UpgradesGroupDataConfig* upgradesGroup, std::string_view windowCaption, bool pause);
    /// The dialog comes up in a later frame; `isRunning` holds from then until its hide starts.
    void RunWindow(std::string_view windowId, const UpgradesGroupDataConfig* upgradesGroup,
                   std::string_view windowCaption, bool pause);

    bool isRunning() const { return _isRunning; }

private:
    Ref<UIWindowFactory> windowFactory;
    Ref<IHapticService> hapticService;

    bool _isRunning = false;
};

}
