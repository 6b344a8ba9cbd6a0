/*
 * Creates the transition cover from the settings' template and ties it to whichever level runs. On
 * each level run the cover is set to hide at that level's Ready signal, and its own four signals
 * are redirected to that level's hub. The class never calls Show itself.
 */
#include "KorvaltCore.Game/Views/UI/TransitionOverlays/TransitionOverlayManager.h"

#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(TransitionOverlayManager);

void TransitionOverlayManager::Describe(Fields& fields) {
    fields("_belowContainer", _belowContainer);
    fields("_container", _container);
    fields("_aboveContainer", _aboveContainer);
}

void TransitionOverlayManager::Awake() {
    _overlay = Instantiate(GameCoreSettings::def()->transitionOverlay.overlayTemplate, _container);
    _overlay->Initialize();
}

void TransitionOverlayManager::Construct() {
    LevelManager::onLevelRun().On(this, &TransitionOverlayManager::OnLevelRun);
}

void TransitionOverlayManager::OnLevelRun(Level* level) {
    SignalHub& hub = *level->hub;
    // Once, so a second Ready from the same level does not start another hide.
    hub.Get<KCSgnl::LevelSignals::Ready>().Once(_overlay, &TransitionOverlay::Hide);

    // The cover outlives levels, so without this its signals would keep going to the hubs of
    // earlier levels too.
    for (const SignalCallbackPtr& relay : _relays) {
        if (relay->IsAddedToSignal()) {
            relay->Off();
        }
    }
    namespace Relayed = KCSgnl::ITransitionOverlaySignals;
    _relays = {
        _overlay->showStart().On(&hub.Get<Relayed::ShowStart>(), &ASignal<>::Dispatch),
        _overlay->showComplete().On(&hub.Get<Relayed::ShowComplete>(), &ASignal<>::Dispatch),
        _overlay->hideStart().On(&hub.Get<Relayed::HideStart>(), &ASignal<>::Dispatch),
        _overlay->hideComplete().On(&hub.Get<Relayed::HideComplete>(), &ASignal<>::Dispatch),
    };
}

}
