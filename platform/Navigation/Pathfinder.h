#pragma once

#include "Navigation/GridGraph.h"
#include "Scene/Component.h"

/// Holds a scene's grids. It scans nothing by itself, and agents wait until it has been told to.
///
///     "Pathfinder": { "graphs": [ { "name": "Main", "width": 120, "depth": 160, "nodeSize": 0.25 } ] }
///     Pathfinder::active()->Scan();
///     Pathfinder::active()->UpdateGraphs(sofa->bounds());
class Pathfinder final : public Component {
public:
    /// The one that was enabled last, or null.
    static Pathfinder* active();

    void Describe(Fields& fields) override;

    /// The first of that name, or null.
    GridGraph* FindGraph(std::string_view name) const;
    GridGraph* AddGraph(GridSettings settings);
    /// The scanned grid that best serves a walk between the two points, or null.
    GridGraph* GraphFor(Vector3 from, Vector3 to) const;

    /// Scans every grid now.
    void Scan();
    /// Scans every grid again inside the bounds, late in this frame, when what is changing there has settled.
    void UpdateGraphs(const Bounds& bounds);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void LateUpdate() override;

    std::vector<GridSettings> _authored;

    std::vector<std::unique_ptr<GridGraph>> _graphs;
    std::vector<Bounds> _pendingUpdates;
};
