#pragma once

#include "KorvaltCore.IdleArcade/Module.h"

namespace GameCore::GameScene {

// Inside the store, the module, the framework and the layers below them need no qualification.
using namespace KorvaltCore::IdleArcade;

}
