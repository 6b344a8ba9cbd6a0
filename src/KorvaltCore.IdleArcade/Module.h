#pragma once

#include "KorvaltCore.Game/Module.h"
#include "Scene/SceneObject.h"

namespace KorvaltCore::IdleArcade {

// Inside the module, the framework and the layers below it need no qualification.
using namespace Game;

class VisitorCharacterModel;
using VisitorPtr = std::shared_ptr<VisitorCharacterModel>;

}
