/*
 * Binds the capacity settings and injects the haptic service, which may be absent.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Products/StackingCarrier.h"

namespace KorvaltCore::IdleArcade {

void StackingCarrier::Describe(Fields& fields) {
    fields("_capacity", _capacity);
    fields("_useValueProviderForCapacity", _useValueProviderForCapacity);
    fields("_capacityProvider", _capacityProvider);
    // capacity() reads the provider unchecked once the flag is on, so the flag without a provider
    // is rejected here.
    fields.Require(!_useValueProviderForCapacity || _capacityProvider, "_capacityProvider is needed");
}

void StackingCarrier::Inject(Injector& inject) {
    LevelItem::Inject(inject);
    inject.Optional(hapticService);
}

}
