/*
 * Gives level items a destroy signal, lazily measured bounds and a lookup of their level. bounds()
 * and GetBounds() share one cache, so whichever measures first decides what later cached calls
 * return. A default Bounds means that nothing is cached yet.
 */
#include "KorvaltCore.Game/LevelSystem/LevelItem.h"

#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/Misc/BoundsMB.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Plugins/Extensions/TransformExtensions.h"

namespace KorvaltCore::Game {

void LevelItem::Destroy(float t) {
    if (isDestroyed) {
        Log::Error("This Level Item has been already destroyed.");
        return;
    }
    CoreView::Destroy(t);
    hub->Get<KCSgnl::LevelItemSignals::Destroy>().Dispatch(this);
}

Bounds LevelItem::bounds() {
    if (_cachedBounds == Bounds()) {
        const auto* declared = GetComponent<BoundsMB>();
        _cachedBounds = declared ? declared->ToBounds() : TransformExtensions::CalculateBounds(transform());
    }
    return _cachedBounds;
}

Bounds LevelItem::GetBounds(bool cached, const std::vector<const Renderer*>& except) {
    // The exclusions matter only when a measurement is made; a cached box is returned whatever
    // they are.
    if (!cached || _cachedBounds == Bounds()) {
        CacheBounds(except);
    }
    return _cachedBounds;
}

void LevelItem::CacheBounds(const std::vector<const Renderer*>& except) {
    _cachedBounds = TransformExtensions::CalculateBounds(transform(), except);
}

Level* LevelItem::level() const {
    // A miss is not kept, so an item placed under a level later still finds it.
    if (!_cachedLevel) {
        _cachedLevel = GetComponentInParent<Level>();
    }
    return _cachedLevel;
}

}
