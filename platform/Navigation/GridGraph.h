#pragma once

#include "Core/Math.h"
#include "Core/Object.h"
#include "Scene/Layer.h"

#include <string>
#include <vector>

class Fields;

enum class GridNeighbours { Four, Eight };

/// How a scan finds the ground and what is in the way. It sees only the solid scenery: never a trigger, nor a collider
/// that belongs to a rigid body.
struct GridCollision {
    /// A node is blocked if something reaches into an upright cylinder on it, above the grid's `maxClimb`.
    float radius = 0.3f;
    float height = 1.6f;
    LayerMask mask;
    /// Whether nodes lie on the ground that a ray from above finds, rather than on the grid's plane.
    bool heightCheck = false;
    float fromHeight = 2;
    LayerMask heightMask;

    void Describe(Fields& fields);
    bool operator==(const GridCollision&) const = default;
};

/// What is authored of a grid. A change takes effect with the next full scan.
struct GridSettings {
    std::string name;
    Vector3 center;
    /// Euler angles.
    Vector3 rotation;
    /// In nodes, along x and z.
    int width = 10;
    int depth = 10;
    float nodeSize = 1;
    /// Added to the cost of every step; 1000 is as much as the width of a node.
    unsigned initialPenalty = 0;
    float maxClimb = 0.4f;
    /// In degrees.
    float maxSlope = 45;
    GridNeighbours neighbours = GridNeighbours::Eight;
    GridCollision collision;

    void Describe(Fields& fields);
};

/// A grid of places where one can stand or not, and the ways across it. The scene's `Pathfinder` owns it.
///
///     GridGraph* graph = Pathfinder::active()->FindGraph("Main");
///     graph->FindPath(position, target, _corners);
///     const bool isFree = graph->IsWalkable(point);
class GridGraph final : public Object {
public:
    explicit GridGraph(GridSettings settings) : settings(std::move(settings)) {}

    void Scan();
    /// Scans again the nodes that anything inside the bounds could block.
    void Scan(const Bounds& bounds);
    bool isScanned() const { return !_nodes.empty(); }
    /// Changes whenever a scan changes a node.
    int version() const { return _version; }

    bool Contains(Vector3 point) const { return Contains(CellAt(ToGrid(point))); }
    bool IsWalkable(Vector3 point) const { return IsWalkable(CellAt(ToGrid(point))); }
    /// Whether one can walk straight from one point to the other.
    bool IsClear(Vector3 from, Vector3 to) const { return IsClearOnGrid(ToGrid(from), ToGrid(to)); }
    /// The height of the ground, if the grid looks for it and the point is walkable.
    std::optional<float> GroundAt(Vector3 point) const;

    /// The corners of a short way, without its start. It ends at the target or, failing that, as near to it as one can
    /// get; from a blocked start it first leads to the nearest open floor. Empty if there is no floor at all.
    void FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners);

    GridSettings settings;

private:
    static constexpr int NoRegion = -1;

    struct Node {
        float height = 0;
        bool isWalkable = false;
        /// A bit for each direction in which one can step.
        std::uint8_t exits = 0;
        /// Shared by all nodes that are joined; none for a blocked node or a small pocket.
        int region = NoRegion;
    };

    /// A node's part in a search.
    struct Visit {
        int search = 0;
        float cost = 0;
        int cameFrom = 0;
        bool isClosed = false;
    };

    /// Grid space counts in nodes from the corner of the first.
    Vector2 ToGrid(Vector3 point) const;
    Vector3 ToWorld(Vector2 place) const;
    Vector3 OnGround(Vector2 place) const;
    static Vector2Int CellAt(Vector2 place);
    static Vector2 CenterOf(Vector2Int cell) { return Vector2(cell) + 0.5f; }
    int IndexOf(Vector2Int cell) const { return cell.y * _scanned.width + cell.x; }
    Vector2Int CellOf(int index) const { return {index % _scanned.width, index / _scanned.width}; }
    bool Contains(Vector2Int cell) const;
    bool IsWalkable(Vector2Int cell) const { return Contains(cell) && _nodes[IndexOf(cell)].isWalkable; }
    bool CanStep(Vector2Int from, Vector2Int to) const;
    bool IsClearOnGrid(Vector2 from, Vector2 to) const;

    void ScanCells(Vector2Int min, Vector2Int max);
    Node Probe(Vector2Int cell) const;
    std::uint8_t ExitsOf(Vector2Int cell) const;
    void FindRegions();

    /// The nearest cell of that region, or of any.
    std::optional<Vector2Int> Nearest(Vector2 place, std::optional<int> region) const;
    /// Leaves the way's cells in `_trail`, from the goal back to the start.
    void Search(Vector2Int start, Vector2Int goal);

    GridSettings _scanned; // as the nodes were laid out
    Quaternion _rotation;
    std::vector<Node> _nodes;
    int _version = 0;

    int _search = 0;
    std::vector<Visit> _visits;
    std::vector<std::pair<float, int>> _open;
    std::vector<int> _trail;
};
