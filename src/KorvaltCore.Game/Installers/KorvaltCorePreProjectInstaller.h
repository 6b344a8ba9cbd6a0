#pragma once

#include "Injection/Context.h"
#include "KorvaltCore.Game/Module.h"

namespace KorvaltCore::Game {

/// Binds what must outlive every scene and the project container: the adapter of the game's remote keys, when the
/// settings use them, and the bonus levels' model. A game derives its own.
class KorvaltCorePreProjectInstaller : public Installer {
public:
    void InstallBindings() override;

protected:
    KorvaltCorePreProjectInstaller() = default;
};

}
