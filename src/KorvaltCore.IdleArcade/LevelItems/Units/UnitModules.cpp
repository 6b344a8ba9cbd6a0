/*
 * Gives units their collecting and visiting data, and computes the combined product kinds and the
 * queue points on first use, then keeps them.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitModules.h"

#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractSpot.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductsCarrier.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(CollectingUnitModule);
CONTENT_TYPE(VisitingUnitModule);
CONTENT_TYPE(AnimateActivationUnitModule);
CONTENT_TYPE(ProcessingItem);

void CollectingUnitModule::Describe(Fields& fields) {
    fields("_productsInteractSpot", _productsInteractSpot);
    fields("_productsCarriers", _productsCarriers);
}

void VisitingUnitModule::Describe(Fields& fields) {
    fields("_waitPoints", _waitPoints);
    fields("_maxPoints", _maxPoints);
    fields("_isActionAndFirsPointTheSame", _isActionAndFirsPointTheSame);
    fields("_actionPoint", _actionPoint);
}

const ProductKinds& CollectingUnitModule::acceptableProducts() {
    // An optional tells "not gathered yet" from "gathered, but empty". Later changes to the
    // carriers are not picked up, and a kind that two carriers accept appears twice.
    if (!_acceptableProductsCached) {
        ProductKinds& kinds = _acceptableProductsCached.emplace();
        for (const auto& carrier : _productsCarriers) {
            std::ranges::copy(carrier->acceptableDataConfigs(), std::back_inserter(kinds));
        }
    }
    return *_acceptableProductsCached;
}

ProductsCarrier* CollectingUnitModule::CarrierFor(std::string_view id) const {
    const auto found =
        std::ranges::find_if(_productsCarriers, [&](const auto& carrier) { return carrier->IsAccepting(id); });
    return found == _productsCarriers.end() ? nullptr : found->get();
}

const std::vector<Vector3>& VisitingUnitModule::GetWaitPoints(bool forceCache) {
    // An empty result counts as not cached, so the collector is asked again on the next call.
    // `forceCache` refills the same vector, which changes what earlier callers see through their
    // reference.
    if (_waitPointsCached.empty() || forceCache) {
        _waitPointsCached = _waitPoints->GetPoints();
        // A limit of 3 cuts five points to the first three; with two points, or a limit of 0 or
        // -1, all stay.
        if (_maxPoints > 0 && _maxPoints < std::ssize(_waitPointsCached)) {
            _waitPointsCached.resize(_maxPoints);
        }
    }
    return _waitPointsCached;
}

}
