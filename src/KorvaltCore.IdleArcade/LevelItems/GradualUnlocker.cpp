/*
 * Injects the grid graphs for subclasses and the manager that `Construct` registers with.
 */
#include "KorvaltCore.IdleArcade/LevelItems/GradualUnlocker.h"

#include "KorvaltCore.IdleArcade/Controllers/SceneContext/GridGraphsController.h"

namespace KorvaltCore::IdleArcade {

void GradualUnlocker::Inject(Injector& inject) {
    CoreView::Inject(inject);
    inject(gridGraphsController);
    inject(initializableManager);
}

}
