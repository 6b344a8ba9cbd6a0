#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/SaveProperties/SaveProperty.h"

namespace GameCore::GameScene {

/// Whether the first-run tutorial has been completed. Bound in the project container, so it outlives reloads.
struct TutorialPassedSaveProperty final : TheSaveProperty<bool> {
    TutorialPassedSaveProperty() : TheSaveProperty("TutorialPassed", false) {}
};

}
