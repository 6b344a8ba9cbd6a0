#pragma once

#include "Core/Routine.h"
#include "KorvaltCore.Game/Models/CoreModel.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductsAcceptController.h"

namespace KorvaltCore::IdleArcade {

class ProductOrderModel;
class VisitorCharacterView;
class VisitorWaitSpot;
class VisitorsCollection;
class VisitorsStackingController;

/// One visitor. Its collection and whoever is dealing with it share it.
class VisitorCharacterModel final : public Implements<CoreModel, IProductAcceptor> {
public:
    /// From the next frame, and in place of the routine it is running: a visitor does one thing at a time.
    void RunRoutine(Routine routine, std::string label);
    /// Also one that has yet to begin.
    void StopRoutines();
    /// Stops it, and frees its wait spot.
    void Clean();

    Ref<VisitorsCollection> collection;
    Ref<VisitorCharacterView> view;
    Ref<VisitorWaitSpot> waitSpot;
    std::shared_ptr<ProductOrderModel> productOrder;
    /// Who is carrying it.
    Ref<VisitorsStackingController> stackingController;

private:
    Routine UnlessStoppedSince(int stopCount, Routine routine);

    int _stopCount = 0;
};

}
