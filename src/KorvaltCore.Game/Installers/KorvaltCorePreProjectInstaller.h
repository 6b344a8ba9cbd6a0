#pragma once

#include "Injection/Context.h"
#include "KorvaltCore.Game/Module.h"

namespace KorvaltCore::Game {

/// Binds what must outlive every scene and the project container: the bonus levels' model. A game derives its own.
class KorvaltCorePreProjectInstaller : public Installer {
public:
    void InstallBindings() override;

protected:
    KorvaltCorePreProjectInstaller() = default;
};

}
