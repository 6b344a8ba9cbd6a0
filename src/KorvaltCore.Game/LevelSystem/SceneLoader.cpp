/*
 * Sends the scene-load signal, then shows the transition overlay and starts loading only once the
 * overlay reports that it is fully shown.
 */
#include "KorvaltCore.Game/LevelSystem/SceneLoader.h"

#include "Content/SceneLoading.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.Game/Views/UI/TransitionOverlays/TransitionOverlayManager.h"

namespace KorvaltCore::Game {

void SceneLoader::Inject(Injector& inject) {
    inject(projectHub, KCStr::Project);
    inject.Value(currSceneName, KCStr::CurrSceneName);
    inject(transitionOverlayManager);
}

void SceneLoader::Load(std::string name) {
    projectHub->Get<KCSgnlPrj::BaseSignals::SceneLoad>().Dispatch();
    TransitionOverlay* overlay = transitionOverlayManager->overlay();
    // Subscribed before Show, so an overlay that completes at once is not missed. The lambda owns
    // the name because it outlives this call.
    overlay->showComplete().Once(this, [name = std::move(name)] { SceneLoading::Begin(name); });
    overlay->Show();
}

}
