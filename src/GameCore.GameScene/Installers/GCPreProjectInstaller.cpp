/*
 * Registers the pre-project installer as a content type; its bindings are all inherited.
 */
#include "GameCore.GameScene/Installers/GCPreProjectInstaller.h"

namespace GameCore::GameScene {

CONTENT_TYPE(GCPreProjectInstaller);

}
