/*
 * Keeps a list of points that is built when first asked for and then handed out by reference.
 * `GridPoints` generates its list on validation, with random jiggle, while `ArcPoints` relies on
 * the points in its fields. The base class's `ValidateInternal` applies the reversal.
 */
#include "KorvaltCore.Game/Tiny/PointsCollectors/PointsCollector.h"

#include "Core/Fields.h"
#include "Core/Random.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(PointsCollector);
CONTENT_TYPE(GridPoints);
CONTENT_TYPE(ArcPoints);

void PointsCollector::Describe(Fields& fields) {
    TinyBehaviour::Describe(fields);
    fields("_reverse", _reverse);
    fields("_jiggleRadius", _jiggleRadius);
    fields("_center", _center);
    fields("_points", _points);
}

const std::vector<Vector3>& PointsCollector::GetPoints() {
    // An empty list counts as not built, so a collector that yields no points validates again on
    // each call.
    if (_points.empty()) {
        Validate();
    }
    return _points;
}

void PointsCollector::ValidateInternal(bool) {
    if (_reverse) {
        std::ranges::reverse(_points);
    }
}

void GridPoints::Describe(Fields& fields) {
    PointsCollector::Describe(fields);
    fields("_size", _size);
    fields("_rowsCols", _rowsCols);
}

void GridPoints::ValidateInternal(bool animate) {
    // Without this, a repeated validation would append a second grid to the first.
    _points.clear();
    for (int i = 0; i < _rowsCols.x; ++i) {
        for (int j = 0; j < _rowsCols.y; ++j) {
            const Vector2 jiggle{Random::Range(-_jiggleRadius.x, _jiggleRadius.x),
                                 Random::Range(-_jiggleRadius.y, _jiggleRadius.y)};
            // The half cell centres the point and the last term centres the grid: a size of 10 in
            // 5 cells gives -4, -2, 0, 2 and 4.
            const Vector2 offset =
                _center + jiggle + _size / Vector2(_rowsCols) * (Vector2(i, j) + 0.5f) - _size / 2.0f;
            // Stored in world space, so the points do not follow the object if it moves later.
            _points.push_back(transform()->position() + Vector3(offset.x, 0, offset.y));
        }
    }
    // Comes last, because the base reverses the finished list in place.
    PointsCollector::ValidateInternal(animate);
}

void ArcPoints::Describe(Fields& fields) {
    PointsCollector::Describe(fields);
    fields("_arcs", _arcs);
}

void ArcPoints::Arc::Describe(Fields& fields) {
    fields("center", center);
    fields("radius", radius);
    fields("normal", normal);
}

}
