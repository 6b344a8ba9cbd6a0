#pragma once

#include "KorvaltCore.CheatAndDebug/Module.h"

namespace KorvaltCoreModules::CheatAndDebug {

/// Brings up the cheat tools when the app starts, before the first scene loads, if the settings switch them on for
/// this device. Otherwise nothing of them exists, and their interfaces stay unbound.
class CheatAndDebugStarter {
public:
    static void Startup();
};

}
