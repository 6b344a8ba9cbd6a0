/*
 * Finds and counts the spots where visitors can wait. A spot is free while its visitorModel is
 * null, and GetFree only looks for one: the caller has to claim it by setting that field. Spots
 * come either from everything below the object or from the listed lines.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorWaitSpots.h"

#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"
#include "KorvaltCore.Plugins/Extensions/ArrayExtensions.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(VisitorWaitSpot);
CONTENT_TYPE(VisitorWaitSpotLine);
CONTENT_TYPE(VisitorWaitSpotLines);

namespace {

const WaitSpots& SpotsBelow(const Component& root, std::optional<WaitSpots>& cached) {
    // The optional tells an empty result from a search not yet made, so a root without spots is
    // also searched just once.
    if (!cached) {
        cached = ToRefs(root.GetComponentsInChildren<VisitorWaitSpot>(true));
    }
    return *cached;
}

VisitorWaitSpot* NearestFree(const WaitSpots& spots, Vector3 position) {
    // Taken spots are filtered out, and the rest are compared by distance.
    return ArrayExtensions::MinItem(
        spots, [&](const VisitorWaitSpot* spot) { return glm::distance(spot->transform()->position(), position); },
        [](const VisitorWaitSpot* spot) { return !spot->visitorModel; });
}

}

void VisitorWaitSpot::Describe(Fields& fields) {
    fields("_visitorEndDirection", _visitorEndDirection);
}

void VisitorWaitSpotLines::Describe(Fields& fields) {
    fields("_useLines", _useLines);
    fields("_lines", _lines);
}

const WaitSpots& VisitorWaitSpotLine::spots() {
    return SpotsBelow(*this, _spotsCached);
}

const WaitSpots& VisitorWaitSpotLines::spots() {
    return SpotsBelow(*this, _spotsCached);
}

int VisitorWaitSpotLines::Count() {
    if (!_useLines) {
        return static_cast<int>(spots().size());
    }
    // Taken spots count too: lines of 3 and 2 spots give 5, however many are free.
    std::size_t count = 0;
    for (const auto& line : _lines) {
        count += line->spots().size();
    }
    return static_cast<int>(count);
}

VisitorWaitSpot* VisitorWaitSpotLines::GetFree(Vector3 visitorPosition) {
    if (!_useLines) {
        return NearestFree(spots(), visitorPosition);
    }
    // Line order goes before distance: a free spot 9 units away in the first line wins over one 1
    // unit away in the second.
    for (const auto& line : _lines) {
        if (VisitorWaitSpot* spot = NearestFree(line->spots(), visitorPosition)) {
            return spot;
        }
    }
    return nullptr;
}

}
