/*
 * Supplies the points visitors walk to: random ones from a list of entry areas, and the collectors
 * found below a stroll object.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorPoints.h"

#include "KorvaltCore.Plugins/Extensions/ArrayExtensions.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(DefaultVisitorEnterPath);
CONTENT_TYPE(VisitorStrollPoints);

void DefaultVisitorEnterPath::Describe(Fields& fields) {
    fields("_gridPoints", _gridPoints);
    // GetSpawnPoint takes the first area without a check, so an empty list has to be refused here.
    fields.Require(!_gridPoints.empty(), "_gridPoints must hold at least the spawn area");
}

Vector3 DefaultVisitorEnterPath::GetSpawnPoint() {
    // Drawn apart from GetPathPoints, so the path's first point can be another one in the same
    // area.
    return ArrayExtensions::Random(_gridPoints.front()->GetPoints());
}

std::vector<Vector3> DefaultVisitorEnterPath::GetPathPoints() {
    std::vector<Vector3> points;
    points.reserve(_gridPoints.size());
    for (const auto& area : _gridPoints) {
        points.push_back(ArrayExtensions::Random(area->GetPoints()));
    }
    return points;
}

const std::vector<Ref<PointsCollector>>& VisitorStrollPoints::pointsCollector() {
    // Searched once; collectors added below the object later are not picked up.
    if (!_pointsCollectorCached) {
        _pointsCollectorCached = ToRefs(GetComponentsInChildren<PointsCollector>(true));
    }
    return *_pointsCollectorCached;
}

}
