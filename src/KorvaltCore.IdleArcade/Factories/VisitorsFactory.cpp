#include "KorvaltCore.IdleArcade/Factories/VisitorsFactory.h"

#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"

namespace KorvaltCore::IdleArcade {

namespace {

constexpr int AfterOthers = -1;

}

void VisitorsFactory::Construct() {
    parent = container->CreateObject("Visitors")->transform();
    // After everyone else has heard of the drop, so that whoever takes the visitor off the carrier leaves it here.
    hub->Get<IASgnl::VisitorSignals::Drop>()
        .On(this, [this](const VisitorPtr& visitor) { visitor->view->transform()->SetParent(parent); })
        ->Priority(AfterOthers);
}

VisitorCharacterView* VisitorsFactory::Create(VisitorCharacterView* original) {
    return container->Instantiate(original, parent);
}

void VisitorsFactory::Inject(Injector& inject) {
    inject(container);
    inject(hub);
}

}
