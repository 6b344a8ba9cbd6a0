/*
 * Exposes the magnet's settings as described fields and adds the item to its controller. Construct
 * uses the controller that Inject fills in, so injection has to come first.
 */
#include "KorvaltCore.Game/LevelItems/SoftCurrencyMagnetUser.h"

#include "Core/Fields.h"
#include "KorvaltCore.Game/Controllers/SoftCurrencyMagnetController.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(SoftCurrencyMagnetUser);

void SoftCurrencyMagnetUser::Describe(Fields& fields) {
    LevelItem::Describe(fields);
    fields("active", active);
    fields("radius", radius);
    fields("force", force);
    fields("layerMask", layerMask);
    fields("queryTriggerInteraction", queryTriggerInteraction);
}

void SoftCurrencyMagnetUser::Inject(Injector& inject) {
    LevelItem::Inject(inject);
    inject(controller);
}

void SoftCurrencyMagnetUser::Construct() {
    controller->Add(this);
}

}
