#pragma once

#include "KorvaltCore.Game/Module.h"

namespace KorvaltSDK::Modules::QuessaMediator {

// The mediators stand on the framework.
using namespace KorvaltCore::Game;

}

namespace KorvaltCore::ProgressionAnalyticsMediator {

using namespace KorvaltCore::Game;

}
