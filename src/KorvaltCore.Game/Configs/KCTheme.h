#pragma once

#include "KorvaltCore.Game/Configs/DataConfig.h"

namespace KorvaltCore::Game {

/// An authored look for a level. It may have injected members.
class KCTheme : public DataConfig, public Injectable {
public:
    void Apply() {
        ApplyInternal();
        ApplyRenderSettings();
    }
    virtual void Dispose() {}

protected:
    virtual void ApplyInternal() = 0;
    virtual void ApplyRenderSettings() {}
};

}
