#pragma once

#include "Core/Routine.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

class IVisitorEnterPath;
class InteractorCharacterModel;
class VisitorWaitSpotLines;

/// Walks new and dropped visitors in along the entry path.
class VisitorsEnterController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

private:
    void OnSpawn(const VisitorPtr& visitor);
    void OnDrop(const VisitorPtr& visitor);
    void OnStack(InteractorCharacterModel* interactor, const VisitorPtr& visitor);
    Routine MoveOnPath(VisitorPtr visitor);

    Ref<IVisitorEnterPath> enterPath;
};

/// Sends each visitor that has come in to the nearest free wait spot.
class VisitorsWaitingAtStartController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

private:
    void RunMoveToWaitSpot(const VisitorPtr& visitor);
    Routine MoveToWaitSpot(VisitorPtr visitor);

    Ref<VisitorWaitSpotLines> waitSpotLines;
};

}
