/*
 * Describes the authored settings that say how an item's interaction fires and where it shows.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractItem.h"

#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractSpot.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(InteractionIgnore);

// A subclass that overrides this has to call it too, or these settings are left out.
void InteractItem::Describe(Fields& fields) {
    fields("attractSpot", attractSpot);
    fields("_popUpPoint", _popUpPoint);
    fields("_popUpIcon", _popUpIcon);
    fields("_interactTimeout", _interactTimeout);
    fields("_instant", _instant);
    fields("_continued", _continued);
    fields("_repeatable", _repeatable);
    fields("_useSpots", _useSpots);
    fields("_spots", _spots);
}

}
