/*
 * Binds what a group of visitors or an upgrade spot needs in its own container. For visitors, the
 * collection, the spawning, the wait line and the factory are bound whatever the settings, while
 * entering, leaving and waiting at the start each depend on a flag. The upgrade spot binds its
 * view and config as instances, beside the controller.
 */
#include "KorvaltCore.IdleArcade/Installers/ObjectInstallers.h"

#include "Injection/Factory.h"
#include "KorvaltCore.IdleArcade/Controllers/ObjectContext/UpgradeSpotController.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsArrival.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsCollection.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsLeaveController.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsSpawnController.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsWaitLineController.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/Factories/VisitorsFactory.h"
#include "KorvaltCore.IdleArcade/LevelItems/Upgrades/UpgradeSpotView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(VisitorsInstaller);
CONTENT_TYPE(UpgradeSpotInstaller);

void VisitorsInstaller::Describe(Fields& fields) {
    fields("visitorTemplatesConfig", visitorTemplatesConfig);
    fields("_enableEnter", _enableEnter);
    fields("_enableLeave", _enableLeave);
    fields("_enableWaiting", _enableWaiting);
}

void UpgradeSpotInstaller::Describe(Fields& fields) {
    fields("_view", _view);
    fields("_upgradeConfig", _upgradeConfig);
}

void VisitorsInstaller::InstallBindings() {
    if (visitorTemplatesConfig) {
        // Visible only to the spawn controller; anything else in this container that asks for the
        // config won't get it from here. With the field unset, nothing is bound.
        container->BindInstance(visitorTemplatesConfig).WhenInjectedInto<VisitorsSpawnController>();
    }
    BindDefault<VisitorsCollection>(container);
    BindDefault<VisitorsSpawnController>(container);
    if (_enableEnter) {
        BindDefault<VisitorsEnterController>(container);
    }
    if (_enableLeave) {
        BindDefault<VisitorsLeaveController>(container);
    }
    if (_enableWaiting) {
        BindDefault<VisitorsWaitingAtStartController>(container);
    }
    // Transient, because a line keeps its own points, their visitors and the busy flag of its
    // action point. A shared instance would mix up the queues of separate users.
    container->Bind<VisitorsWaitLineController>().AsSelfAndInterfaces().Transient();
    // Code that asks for the `VisitorCharacterView` factory gets a `VisitorsFactory`, which puts
    // new visitors under its own parent object.
    BindFactory<VisitorCharacterView::Factory, VisitorsFactory>(*container);
}

void UpgradeSpotInstaller::InstallBindings() {
    container->BindInstance(_view);
    container->BindInstance(_upgradeConfig);
    BindDefault<UpgradeSpotController>(container);
}

}
