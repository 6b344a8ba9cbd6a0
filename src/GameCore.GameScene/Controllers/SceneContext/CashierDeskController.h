#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::IdleArcade {
class InteractorCharacterModel;
class PopUpSpawnerController;
class ProductSpawnController;
class VisitorsWaitLineController;
}

namespace GameCore::GameScene {

class CashierDeskView;
class VisitorExitController;

/// Queues visitors who carry a pack, and takes their money when the player serves the desk. The desk's money pile
/// rebuilds itself from its saved amount when the scene starts.
class CashierDeskController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    /// Once it has reached its place in the line.
    void AddWaitingVisitor(const VisitorPtr& visitor);
    void RemoveWaitingVisitor(const VisitorPtr& visitor);

private:
    void OnGotPack(const VisitorPtr& visitor);
    Routine GoToCashierDesk(VisitorPtr visitor);
    /// Serves everyone who is waiting in the line now.
    void OnInteract(InteractorCharacterModel* character, CashierDeskView* deskView);
    bool IsWaiting(const VisitorPtr& visitor) const;

    Ref<CashierDeskView> view;
    Ref<VisitorsWaitLineController> waitLineController;
    Ref<ProductSpawnController> productSpawnController;
    Ref<VisitorExitController> exitController;
    Ref<PopUpSpawnerController> popUpSpawnerController;

    std::vector<VisitorPtr> _visitorsWaitingToPay; // in order of arrival
};

}
