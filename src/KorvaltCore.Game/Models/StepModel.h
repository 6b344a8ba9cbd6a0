#pragma once

#include "Core/ReactiveProperty.h"

namespace KorvaltCore::Game {

/// Which step of how many something has reached.
class StepModel : public Object {
public:
    ReactiveProperty<int> step;
    ReactiveProperty<int> total;
};

}
