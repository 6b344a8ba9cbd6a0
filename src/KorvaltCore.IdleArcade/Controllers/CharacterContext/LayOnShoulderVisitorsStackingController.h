#pragma once

#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/InteractionController.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/VisitorsStackingController.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

class InteractItem;
class LayOnShoulderVisitorsStackingCarrier;

/// Carries visitors in a pile on the shoulder, and lets only as many be picked up as still fit.
class LayOnShoulderVisitorsStackingController final
    : public Implements<VisitorsStackingController, IInteractionValidator> {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    void ValidateItems(std::vector<Ref<InteractItem>>& items) override;

private:
    bool StackInternal(const VisitorPtr& visitor) override;
    void RemoveInternal(const VisitorPtr& visitor) override;
    void DropAllInternal() override;
    void Land(const VisitorPtr& visitor);

    Ref<LayOnShoulderVisitorsStackingCarrier> carrier;

    std::vector<std::pair<VisitorPtr, Tween>> _landing;
};

}
