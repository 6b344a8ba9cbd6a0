/*
 * Gathers switchables from the scene's own injection and from the tunnels of rooms and objects
 * into one list without duplicates.
 */
#include "KorvaltCore.Game/States/SceneStateHandler.h"

namespace KorvaltCore::Game {

void SceneStateHandler::Inject(Injector& inject) {
    InSceneController::Inject(inject);
    inject(switchablesByState);
}

void SceneStateHandler::AddSwitchable(ISwitchableByState* switchable) {
    // The same object can arrive both by injection and through a tunnel; a second entry would have
    // it switched twice.
    if (std::find(_switchables.begin(), _switchables.end(), switchable) == _switchables.end()) {
        _switchables.emplace_back(switchable);
    }
}

void SceneStateHandler::AddSwitchables(const std::vector<Ref<ISwitchableByState>>& switchables) {
    for (ISwitchableByState* switchable : switchables) {
        AddSwitchable(switchable);
    }
}

void SceneObjectContextSwitchableTunnel::Inject(Injector& inject) {
    inject(sceneStateHandler);
    inject.Local(switchableByStates);
}

}
