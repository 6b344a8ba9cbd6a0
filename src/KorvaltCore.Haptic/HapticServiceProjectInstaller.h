#pragma once

#include "Injection/Context.h"

namespace KorvaltCore::Haptic {

/// Gives the project its `IHapticService`.
class HapticServiceProjectInstaller final : public Installer {
public:
    void InstallBindings() override;

private:
    /// Only there so that a phone build's tools see the plain vibration call, and ask for its permission.
    [[noreturn]] static void ReferenceVibration();
};

}
