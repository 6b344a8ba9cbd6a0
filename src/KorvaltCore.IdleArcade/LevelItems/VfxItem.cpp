/*
 * Injects the effect stack into effect items and registers PuffVfxItem as content.
 */
#include "KorvaltCore.IdleArcade/LevelItems/VfxItem.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(PuffVfxItem);

void VfxItem::Inject(Injector& inject) {
    inject(vfxStack);
}

}
