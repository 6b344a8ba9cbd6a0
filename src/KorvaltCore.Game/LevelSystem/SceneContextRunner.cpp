#include "KorvaltCore.Game/LevelSystem/SceneContextRunner.h"

#include "KorvaltCore.Game/Contexts/PreProjectContext.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(SceneContextRunner);

void SceneContextRunner::Start() {
    PreProjectContext::instance().Initialize();
    LevelManager::instance().StartScene(GetComponent<SceneContext>());
}

}
