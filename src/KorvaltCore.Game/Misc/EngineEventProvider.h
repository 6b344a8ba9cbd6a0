#pragma once

#include "KorvaltCore.Game/Core/CoreBehaviour.h"

namespace KorvaltCore::Game {

/// The app-wide host on which plain services start their routines. A routine still ends with the service it belongs to.
class EngineEventProvider final : public CoreBehaviour {};

}
