#include "KorvaltCore.IdleArcade/Factories/VisitorsFactory.h"

#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"

namespace KorvaltCore::IdleArcade {

void VisitorsFactory::Construct() {
    parent = container->CreateObject("Visitors")->transform();
    hub->Get<IASgnl::VisitorSignals::Drop>().On(
        this, [this](const VisitorPtr& visitor) { visitor->view->transform()->SetParent(parent); });
}

VisitorCharacterView* VisitorsFactory::Create(VisitorCharacterView* original) {
    return container->Instantiate(original, parent);
}

void VisitorsFactory::Inject(Injector& inject) {
    inject(container);
    inject(hub);
}

}
