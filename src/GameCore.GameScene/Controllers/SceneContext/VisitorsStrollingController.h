#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::Game {
class PopUpsController;
}
namespace KorvaltCore::IdleArcade {
class IVisitorEnterPath;
}

namespace GameCore::GameScene {

class ExhibitionSlotSelectController;
class VisitorExitController;
class VisitorStrollingPointProvider;

/// Takes over each new visitor at the entrance and lets it stroll until it may choose goods, or, when nothing in the
/// store can be bought, shows that over its head and walks it out.
class VisitorsStrollingController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    static constexpr int IdleAnimationsCount = 8;

private:
    void OnVisitorSpawn(const VisitorPtr& visitorModel);
    Routine Run(VisitorPtr visitorModel);
    /// Ends early, before the visitor stands at its point, once a slot can be chosen.
    Routine MoveToPointAndWait(VisitorPtr visitorModel, Vector3 position, Vector3 lookDirection);
    void PlayRandomIdleAnimation(const VisitorPtr& visitorModel);
    void ShowNothingToBuy(const VisitorPtr& visitorModel);
    bool CanSelect() const;

    Ref<ExhibitionSlotSelectController> exhibitionSlotSelectController;
    Ref<VisitorStrollingPointProvider> visitorStrollingPointProvider;
    Ref<IVisitorEnterPath> enterPath;
    Ref<PopUpsController> popUpsController;
    Ref<VisitorExitController> exitController;

    /// Shared by all visitors, so that any eight idles in a row are all different.
    std::vector<int> _idleStrollIndexes;
};

}
