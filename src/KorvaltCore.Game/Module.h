#pragma once

#include "Core/Fields.h"
#include "Core/Log.h"
#include "Injection/Injector.h"
#include "KorvaltSignals.Runtime/SignalHub.h"

namespace KorvaltCore::Tools {}
namespace KorvaltCore::Haptic {}

namespace KorvaltCore::Game {

// Inside the framework, the layers below it need no qualification.
using namespace KorvaltSignals;
using namespace Tools;
using namespace Haptic;

}
