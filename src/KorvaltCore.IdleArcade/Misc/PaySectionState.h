#pragma once

#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

/// The state of everything that is bought.
enum class PaySectionState { Hidden, Locked, Unlocked, Payed };

}
