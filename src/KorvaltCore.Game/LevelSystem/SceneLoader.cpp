#include "KorvaltCore.Game/LevelSystem/SceneLoader.h"

#include "Content/SceneLoading.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Misc/KCStr.h"

namespace KorvaltCore::Game {

void SceneLoader::Inject(Injector& inject) {
    inject(projectHub, KCStr::Project);
    inject.Value(currSceneName, KCStr::CurrSceneName);
}

void SceneLoader::Load(std::string name) {
    projectHub->Get<KCSgnlPrj::BaseSignals::SceneLoad>().Dispatch();
    SceneLoading::Begin(std::move(name));
}

}
