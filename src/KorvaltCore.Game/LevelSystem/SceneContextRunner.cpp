#include "KorvaltCore.Game/LevelSystem/SceneContextRunner.h"

#include "KorvaltCore.Game/Contexts/PreProjectContext.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/Settings/Settings.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(SceneContextRunner);

void SceneContextRunner::Start() {
    try {
        PreProjectContext::instance().Initialize();
        LevelManager::instance().StartScene(GetComponent<SceneContext>());
    } catch (const std::exception& error) {
        // The contexts, their installers and the level are content: a scene that cannot be put together from them
        // would leave the loader up for ever.
        Log::Error("{}", error.what());
        StopForDamagedContent();
    }
}

}
