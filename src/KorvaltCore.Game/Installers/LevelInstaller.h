#pragma once

#include "Injection/Context.h"
#include "KorvaltCore.Game/Module.h"

namespace KorvaltCore::Game {

/// Adds the level on its own object, and that level's controller, to the scene's container.
class LevelInstaller : public Installer {
public:
    void InstallBindings() override;
};

}
