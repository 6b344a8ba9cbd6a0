#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Installers/KorvaltCorePreProjectInstaller.h"

namespace GameCore::GameScene {

/// The framework's services that outlive every scene; the store adds none.
class GCPreProjectInstaller final : public KorvaltCorePreProjectInstaller {};

}
