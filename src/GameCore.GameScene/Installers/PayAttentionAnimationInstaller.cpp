/*
 * Offers the authored cameras to ActionAttentionAnimationController alone and then binds that
 * controller.
 */
#include "GameCore.GameScene/Installers/PayAttentionAnimationInstaller.h"

#include "GameCore.GameScene/Controllers/SceneContext/ActionAttentionAnimationController.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"

namespace GameCore::GameScene {

CONTENT_TYPE(PayAttentionAnimationInstaller);

void PayAttentionAnimationInstaller::Describe(Fields& fields) {
    Installer::Describe(fields);
    fields("_payAttentionVirtualCameras", _payAttentionVirtualCameras);
}

void PayAttentionAnimationInstaller::InstallBindings() {
    // Each list entry makes its own binding of the same type, so three cameras give three
    // bindings; an empty list gives none, and the controller is still bound.
    for (VirtualCamera* camera : _payAttentionVirtualCameras) {
        container->BindInstance(camera).WhenInjectedInto<ActionAttentionAnimationController>();
    }
    BindDefault<ActionAttentionAnimationController>(container);
}

}
