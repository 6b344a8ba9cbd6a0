#pragma once

#include "Injection/Context.h"
#include "KorvaltCore.Game/Module.h"

namespace KorvaltCore::Game {

/// Binds a scene's effect stack, with a pool for every effect in the content folder "VFX".
class KorvaltCoreVFXStackInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings() override;

private:
    bool _bindAllFromResources = false;
};

}
