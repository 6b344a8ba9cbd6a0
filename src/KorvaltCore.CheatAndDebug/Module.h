#pragma once

#include "KorvaltCore.Game/Module.h"

namespace KorvaltCoreModules::CheatAndDebug {

// The cheat tools stand on the framework, whose names need no qualification here.
using namespace KorvaltCore::Game;

}
