#pragma once

#include "GameCore.GameScene/Module.h"

namespace GameCore::GameScene {

class LivingRoomCrateProductStoragesOpeningController;

/// What the tutorial reaches across containers: set by the services themselves as they are injected.
class GCFacadeModel final : public Service {
public:
    Ref<LivingRoomCrateProductStoragesOpeningController> livingRoomCrateProductStoragesOpeningController;
};

}
