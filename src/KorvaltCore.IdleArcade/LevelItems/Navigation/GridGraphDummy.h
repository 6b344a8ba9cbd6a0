#pragma once

#include "KorvaltCore.IdleArcade/Module.h"
#include "Navigation/GridGraph.h"
#include "Scene/Component.h"

namespace KorvaltCore::IdleArcade {

class GridGraphsController;

/// Stands for an extra path-finding grid, named after its object and centred on it.
class GridGraphDummy final : public Component, public Injectable {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void Construct() override;

    /// The given settings with this grid's own name, place, size and penalty.
    GridSettings PlaceAndSize(GridSettings settings) const;

private:
    Ref<GridGraphsController> gridGraphsController;

    /// In nodes.
    int _width = 10;
    int _depth = 10;
    float _nodeSize = 1;
    unsigned _initialPenalty = 0;
};

class GridGraphDummyReference : public Component {
public:
    virtual GridGraphDummy* gridGraphDummy() = 0;
};

/// Refers to the nearest dummy above it.
class ParentGridGraphDummyReference final : public GridGraphDummyReference {
public:
    GridGraphDummy* gridGraphDummy() override;

private:
    Ref<GridGraphDummy> _gridGraphDummyCached;
};

}
