#pragma once

#include "Injection/Container.h"
#include "Injection/Factory.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "Scene/Transform.h"

namespace KorvaltCore::IdleArcade {

/// Makes injected visitors under one object, and puts dropped ones back there.
class VisitorsFactory final : public Implements<Service, IFactory<VisitorCharacterView, VisitorCharacterView*>> {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    VisitorCharacterView* Create(VisitorCharacterView* original) override;

    Ref<Transform> parent;

private:
    Ref<Container> container;
    Ref<SignalHub> hub;
};

}
