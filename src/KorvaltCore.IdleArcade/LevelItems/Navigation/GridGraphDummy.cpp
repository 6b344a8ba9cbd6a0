/*
 * Registers an extra grid with the grid controller when constructed, and fills grid settings from
 * its own object and fields on request. A reference component finds the dummy among its parents
 * and remembers it.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Navigation/GridGraphDummy.h"

#include "KorvaltCore.IdleArcade/Controllers/SceneContext/GridGraphsController.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(GridGraphDummy);
CONTENT_TYPE(ParentGridGraphDummyReference);

void GridGraphDummy::Describe(Fields& fields) {
    fields("_width", _width);
    fields("_depth", _depth);
    fields("_nodeSize", _nodeSize);
    fields("_initialPenalty", _initialPenalty);
    fields.Require(_width > 0 && _depth > 0 && _nodeSize > 0, "the sizes must be above 0");
}

void GridGraphDummy::Inject(Injector& inject) {
    inject(gridGraphsController);
}

void GridGraphDummy::Construct() {
    // Creates the grid without scanning it, so its nodes still need a scan from elsewhere.
    gridGraphsController->CreateGridGraph(this, /*scan*/ false);
}

GridSettings GridGraphDummy::PlaceAndSize(GridSettings settings) const {
    // Works on a copy, and settings not assigned here keep the caller's values. A width of 10 with
    // a node size of 1 spans 10 world units.
    settings.name = name();
    settings.center = transform()->position();
    settings.rotation = transform()->eulerAngles();
    settings.width = _width;
    settings.depth = _depth;
    settings.nodeSize = _nodeSize;
    settings.initialPenalty = _initialPenalty;
    return settings;
}

GridGraphDummy* ParentGridGraphDummyReference::gridGraphDummy() {
    // A failed search is not remembered; the next call looks again.
    if (!_gridGraphDummyCached) {
        _gridGraphDummyCached = GetComponentInParent<GridGraphDummy>();
    }
    return _gridGraphDummyCached;
}

}
