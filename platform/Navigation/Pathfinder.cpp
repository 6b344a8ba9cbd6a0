/*
 * Turns the authored settings into grids on waking and picks the one that suits a walk. A new grid
 * serves no walk until `Scan` has run. Changed bounds are queued and scanned together in
 * `LateUpdate`, on every grid.
 */
#include "Navigation/Pathfinder.h"

#include "Core/App.h"
#include "Core/Fields.h"

CONTENT_TYPE(Pathfinder);

namespace {

struct ActivePathfinder {
    Ref<Pathfinder> pathfinder;
};

}

Pathfinder* Pathfinder::active() {
    return App::Get<ActivePathfinder>().pathfinder;
}

void Pathfinder::Describe(Fields& fields) {
    fields("graphs", _authored);
}

GridGraph* Pathfinder::FindGraph(std::string_view name) const {
    const auto found = std::ranges::find_if(_graphs, [&](const auto& graph) { return graph->settings.name == name; });
    return found == _graphs.end() ? nullptr : found->get();
}

GridGraph* Pathfinder::AddGraph(GridSettings settings) {
    // The pointer stays good when more grids are added, as the vector moves only the owners.
    return _graphs.emplace_back(std::make_unique<GridGraph>(std::move(settings))).get();
}

GridGraph* Pathfinder::GraphFor(Vector3 from, Vector3 to) const {
    GridGraph* best = nullptr;
    int bestFit = -1;
    for (const auto& graph : _graphs) {
        // The start weighs more than the target: both inside give 3, the start alone 2, the target
        // alone 1, neither 0. On a tie the earlier grid wins.
        const int fit = 2 * graph->Contains(from) + graph->Contains(to);
        if (graph->isScanned() && fit > bestFit) {
            best = graph.get();
            bestFit = fit;
        }
    }
    return best;
}

void Pathfinder::Scan() {
    for (const auto& graph : _graphs) {
        graph->Scan();
    }
}

void Pathfinder::UpdateGraphs(const Bounds& bounds) {
    _pendingUpdates.push_back(bounds);
}

void Pathfinder::Awake() {
    for (const GridSettings& settings : _authored) {
        AddGraph(settings);
    }
}

void Pathfinder::OnEnable() {
    App::Get<ActivePathfinder>().pathfinder = this;
}

void Pathfinder::LateUpdate() {
    for (const Bounds& bounds : _pendingUpdates) {
        for (const auto& graph : _graphs) {
            graph->Scan(bounds);
        }
    }
    _pendingUpdates.clear();
}
