#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "Navigation/GridGraph.h"
#include "Navigation/Pathfinder.h"
#include "Physics/Collider.h"

namespace KorvaltCore::IdleArcade {

class GraphUpdateBounds;
class GridGraphDummy;

/// Scans the scene's path-finding grids after the start, and again wherever the level changes.
class GridGraphsController final : public Implements<ControllerInternal, IInitializable> {
public:
    void Construct() override;
    void Initialize() override;

    void Scan();
    void Scan(const GridGraphDummy* dummy);
    void Scan(const Collider* boundsCollider);
    void Scan(GraphUpdateBounds* updateBounds);
    /// Adds a grid where the dummy stands, which tests the ground as the main one does.
    void CreateGridGraph(GridGraphDummy* dummy, bool scan);

private:
    Ref<Pathfinder> _pathfinder;
    Ref<GridGraph> _mainGraph;
    std::vector<std::pair<Ref<GridGraphDummy>, Ref<GridGraph>>> _dummyGraphs;
};

}
