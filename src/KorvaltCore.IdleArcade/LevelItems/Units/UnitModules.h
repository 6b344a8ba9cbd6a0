#pragma once

#include "KorvaltCore.Game/Tiny/PointsCollectors/PointsCollector.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "Scene/Component.h"
#include "Scene/Transform.h"

namespace KorvaltCore::IdleArcade {

class InteractSpot;
class ProductsCarrier;

/// What a unit needs to collect products: a spot to stand on, and its own carriers.
class CollectingUnitModule final : public Component {
public:
    void Describe(Fields& fields) override;

    InteractSpot* productsInteractSpot() const { return _productsInteractSpot; }
    const std::vector<Ref<ProductsCarrier>>& productsCarriers() const { return _productsCarriers; }
    /// The kinds of all its carriers, in their order.
    const ProductKinds& acceptableProducts();
    /// The first carrier that accepts the kind, or null.
    ProductsCarrier* CarrierFor(std::string_view id) const;

private:
    Ref<InteractSpot> _productsInteractSpot;
    std::vector<Ref<ProductsCarrier>> _productsCarriers;
    std::optional<ProductKinds> _acceptableProductsCached;
};

/// What a unit needs for visitors to queue at it.
class VisitingUnitModule final : public Component {
public:
    void Describe(Fields& fields) override;

    const std::vector<Vector3>& GetWaitPoints(bool forceCache = false);
    bool isActionAndFirsPointTheSame() const { return _isActionAndFirsPointTheSame; }
    Transform* actionPoint() const { return _actionPoint; }

    int waitingVisitors = 0;

private:
    Ref<PointsCollector> _waitPoints;
    /// -1 uses them all.
    int _maxPoints = -1;
    bool _isActionAndFirsPointTheSame = false;
    Ref<Transform> _actionPoint;
    std::vector<Vector3> _waitPointsCached;
};

class AnimateActivationUnitModule final : public Component {};

class ProcessingItem final : public Component {};

}
