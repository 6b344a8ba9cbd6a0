#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::IdleArcade {
class IVisitorEnterPath;
class VisitorsCollection;
}

namespace GameCore::GameScene {

/// Walks a visitor out the way it came in, and removes it at the door.
class VisitorExitController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;

    /// A step of the visitor's own routine. The callback runs just before the visitor is destroyed.
    Routine ExitWalking(VisitorPtr visitor, Action beforeVisitorRemoveCallback);

private:
    Ref<IVisitorEnterPath> visitorEnterPath;
    Ref<VisitorsCollection> visitorsCollection;
};

}
