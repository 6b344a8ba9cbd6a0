#pragma once

#include "KorvaltCore.Game/Module.h"

namespace KorvaltCore::Game {

/// State that others watch. It announces a change after making it, with a code that says what kind of change it was.
class CoreModel : public Service {
public:
    /// 0 is a plain change; each model names its other codes.
    void DispatchChange(unsigned code = 0) { onChange.Dispatch(code); }

    TheSignalUint onChange;
};

}
