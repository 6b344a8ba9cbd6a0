/*
 * Probes the scene into a grid of cells and finds ways across it. A scan stores each cell's height
 * and walkability, derives from them the exits to its neighbours, and then labels connected cells
 * as regions. A path query snaps both ends to cells of one region, tries a straight line, and
 * otherwise searches and straightens the result. Scans and searches share `_trail` as working
 * space, so its content lasts only until the next of either.
 */
#include "Navigation/GridGraph.h"

#include "Core/Fields.h"
#include "Physics/Physics.h"

namespace {

/// The four straight ones come first.
constexpr std::array<Vector2Int, 8> Directions{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
// An index into `Directions` below this is a straight step, the others are diagonal. The same
// index is the bit number in a node's `exits`, so the order of the array matters to both.
constexpr int StraightDirections = 4;
constexpr float Diagonal = std::numbers::sqrt2_v<float>;
// An `initialPenalty` of this size makes every step cost as much as one more straight step.
constexpr float PenaltyPerNode = 1000;
/// Above 1 the search heads for the goal more eagerly; smoothing takes out the little that this costs.
constexpr float Eagerness = 1.15f;
/// Floor that is cut off and smaller than this is a gap between furniture, where no way starts or ends.
constexpr float PocketArea = 2;
// Keeps the number of nodes to 4,194,304 at most, which an int index can hold. The message in
// `GridSettings::Describe` spells the number out and has to change with it.
constexpr int MaxNodesPerSide = 2048;

// The length in cells of a way with straight and diagonal steps and no obstacles, times the
// eagerness. A span of 5 by 2 gives (5 + 0.414 * 2) * 1.15, about 6.7.
float Estimate(Vector2Int from, Vector2Int to) {
    const Vector2 span(glm::abs(to - from));
    return (std::max(span.x, span.y) + (Diagonal - 1) * std::min(span.x, span.y)) * Eagerness;
}

}

void GridCollision::Describe(Fields& fields) {
    fields("radius", radius);
    fields("height", height);
    fields.Require(radius > 0 && height > 0, "radius and height must be above 0");
    fields("mask", mask);
    fields("heightCheck", heightCheck);
    fields("fromHeight", fromHeight);
    fields("heightMask", heightMask);
}

void GridSettings::Describe(Fields& fields) {
    fields("name", name);
    fields("center", center);
    fields("rotation", rotation);
    fields("width", width);
    fields("depth", depth);
    fields.Require(std::min(width, depth) > 0 && std::max(width, depth) <= MaxNodesPerSide,
                   "width and depth must be from 1 to 2048");
    fields("nodeSize", nodeSize);
    fields.Require(nodeSize > 0, "nodeSize must be above 0");
    fields("initialPenalty", initialPenalty);
    fields("maxClimb", maxClimb);
    fields("maxSlope", maxSlope);
    fields("neighbours", neighbours);
    fields("collision", collision);
}

void GridGraph::Scan() {
    // Everything after this reads the copy, so a change to `settings` has no effect on partial
    // scans or paths until the next full scan.
    _scanned = settings;
    _scanned.width = Math::Clamp(settings.width, 1, MaxNodesPerSide);
    _scanned.depth = Math::Clamp(settings.depth, 1, MaxNodesPerSide);
    _rotation = Math::Euler(settings.rotation);
    _nodes.assign(static_cast<std::size_t>(_scanned.width) * _scanned.depth, {});
    _visits.assign(_nodes.size(), {});
    // The old nodes are gone even if `ScanCells` finds nothing that differs from a blank node and
    // leaves the version alone.
    ++_version;
    ScanCells({0, 0}, {_scanned.width - 1, _scanned.depth - 1});
}

void GridGraph::Scan(const Bounds& bounds) {
    if (!isScanned()) {
        return;
    }
    // The grid may be turned against the box, so the area has to cover all four of its corners as
    // they fall on the grid. The box's height plays no part.
    Vector2 min = ToGrid(bounds.center);
    Vector2 max = min;
    for (const Vector2Int& corner : std::span(Directions).subspan(StraightDirections)) {
        const Vector2 place = ToGrid(bounds.center + bounds.extents() * Vector3(corner.x, 0, corner.y));
        min = glm::min(min, place);
        max = glm::max(max, place);
    }
    // Something in the box also affects cells whose cylinder reaches into it. A radius of 0.5 with
    // nodes of 0.25 widens the area by 0.5 / 0.25 + 1 = 3 cells on each side.
    const float reach = _scanned.collision.radius / _scanned.nodeSize + 1;
    // A box wholly off the grid ends up with a minimum above its maximum, and nothing is scanned.
    ScanCells(glm::max(CellAt(min - reach), 0),
              glm::min(CellAt(max + reach), Vector2Int(_scanned.width - 1, _scanned.depth - 1)));
}

// Without the height check the stored heights are just the grid's own plane, so there is no ground
// to report.
std::optional<float> GridGraph::GroundAt(Vector3 point) const {
    const Vector2Int cell = CellAt(ToGrid(point));
    return _scanned.collision.heightCheck && IsWalkable(cell) ? std::optional(_nodes[IndexOf(cell)].height)
                                                              : std::nullopt;
}

// Leaves the list empty if no cell can serve as a start. The corners leave out `from` itself; they
// begin with the centre of the nearest usable cell if `from` is not in one.
void GridGraph::FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) {
    corners.clear();
    Vector2 here = ToGrid(from);
    const auto start = Nearest(here, std::nullopt);
    if (!start) {
        return;
    }
    if (*start != CellAt(here)) {
        here = CenterOf(*start);
        corners.push_back(OnGround(here));
    }
    const Vector2 target = ToGrid(to);
    // Only cells in the start's region qualify, because `Search` relies on the goal being
    // reachable. An unreachable target thus leads to the closest place that can be reached.
    const Vector2Int goal = Nearest(target, _nodes[IndexOf(*start)].region).value_or(*start);
    const Vector2 end = goal == CellAt(target) ? target : CenterOf(goal);

    if (!IsClearOnGrid(here, end)) {
        // Pulls the way taut: a cell is kept only if the one after it cannot be seen from the last corner.
        Search(*start, goal);
        // `_trail` runs from the goal back to the start, so counting down walks it forwards.
        for (auto i = std::ssize(_trail) - 1; i >= 0; --i) {
            if (!IsClearOnGrid(here, i > 0 ? CenterOf(CellOf(_trail[i - 1])) : end)) {
                here = CenterOf(CellOf(_trail[i]));
                corners.push_back(OnGround(here));
            }
        }
    }
    corners.push_back(OnGround(end));
}

Vector2 GridGraph::ToGrid(Vector3 point) const {
    // Undoes the rotation, then moves the origin from the centre to the corner of cell (0, 0).
    // With a width of 10 and nodes of 0.5, a local x of 1.2 becomes 2.4 + 5 = 7.4, which is in
    // column 7.
    const Vector3 local = glm::conjugate(_rotation) * (point - _scanned.center);
    return Vector2(local.x, local.z) / _scanned.nodeSize + Vector2(_scanned.width, _scanned.depth) / 2.0f;
}

Vector3 GridGraph::ToWorld(Vector2 place) const {
    const Vector2 local = (place - Vector2(_scanned.width, _scanned.depth) / 2.0f) * _scanned.nodeSize;
    return _scanned.center + _rotation * Vector3(local.x, 0, local.y);
}

// The place must lie on the grid, as its cell is read unchecked. The height is that of the whole
// cell, not blended with its neighbours.
Vector3 GridGraph::OnGround(Vector2 place) const {
    const Vector3 point = ToWorld(place);
    return {point.x, _nodes[IndexOf(CellAt(place))].height, point.z};
}

Vector2Int GridGraph::CellAt(Vector2 place) {
    // Rounding down rather than towards zero puts -0.3 in cell -1, outside the grid, instead of in
    // cell 0.
    return {Math::FloorToInt(place.x), Math::FloorToInt(place.y)};
}

bool GridGraph::Contains(Vector2Int cell) const {
    return isScanned() && cell.x >= 0 && cell.y >= 0 && cell.x < _scanned.width && cell.y < _scanned.depth;
}

bool GridGraph::CanStep(Vector2Int from, Vector2Int to) const {
    // Only `to` is tested for being walkable; `from` must be a valid cell already. Climbing and
    // dropping have the same limit.
    return IsWalkable(to) && std::abs(_nodes[IndexOf(to)].height - _nodes[IndexOf(from)].height) <= _scanned.maxClimb;
}

bool GridGraph::IsClearOnGrid(Vector2 from, Vector2 to) const {
    Vector2Int cell = CellAt(from);
    const Vector2Int last = CellAt(to);
    if (!IsWalkable(cell) || !IsWalkable(last)) {
        return false;
    }
    // Visits every cell that the line passes through, by always crossing the border that it meets first.
    const Vector2Int step = glm::sign(last - cell);
    const Vector2 span = glm::abs(to - from);
    // How far the first border lies on each axis, in cells. From 2.3 it is 0.7 going up, to 3, and
    // 0.3 going down, to 2.
    Vector2 toBorder = glm::abs(Vector2(cell + glm::max(step, 0)) - from);
    while (cell != last) {
        // Compares toBorder / span of the two axes, multiplied out so that a line along one axis
        // divides nothing by zero. An axis that has reached its last cell is not stepped again, so
        // the loop always ends at `last`.
        const bool alongX = cell.y == last.y || (cell.x != last.x && toBorder.x * span.y < toBorder.y * span.x);
        const int axis = alongX ? 0 : 1;
        Vector2Int next = cell;
        next[axis] += step[axis];
        toBorder[axis] += 1;
        if (!CanStep(std::exchange(cell, next), next)) {
            return false;
        }
    }
    return true;
}

void GridGraph::ScanCells(Vector2Int min, Vector2Int max) {
    bool changed = false;
    for (int z = min.y; z <= max.y; ++z) {
        for (int x = min.x; x <= max.x; ++x) {
            const Node found = Probe({x, z});
            Node& node = _nodes[IndexOf({x, z})];
            if (found.isWalkable != node.isWalkable || found.height != node.height) {
                // This also resets the node's exits and region, which are rebuilt below.
                node = found;
                changed = true;
            }
        }
    }
    // Exits and regions depend only on walkability and height, so they still hold, and the version
    // stays as it was.
    if (!changed) {
        return;
    }
    // One cell further out on each side, since a neighbour's exits depend on the cells that were
    // probed.
    for (int z = std::max(min.y - 1, 0); z < std::min(max.y + 2, _scanned.depth); ++z) {
        for (int x = std::max(min.x - 1, 0); x < std::min(max.x + 2, _scanned.width); ++x) {
            _nodes[IndexOf({x, z})].exits = ExitsOf({x, z});
        }
    }
    // Covers the whole grid, because one changed cell can join or split regions that reach far
    // beyond the scanned area.
    FindRegions();
    ++_version;
}

GridGraph::Node GridGraph::Probe(Vector2Int cell) const {
    const GridCollision& collision = _scanned.collision;
    const auto scenery = [](LayerMask layers) {
        return QueryFilter{.layers = layers, .triggers = QueryTriggerInteraction::Ignore, .sceneryOnly = true};
    };
    Vector3 ground = ToWorld(CenterOf(cell));
    if (collision.heightCheck) {
        // The ray begins `fromHeight` above the grid's plane and ends as far below it: with 10, it
        // finds ground from 10 above to 10 below.
        const auto hit = Physics::Raycast({ground + Vectors::Up * collision.fromHeight, Vectors::Down},
                                          2 * collision.fromHeight, scenery(collision.heightMask));
        if (!hit || Math::Angle(hit->normal, Vectors::Up) > _scanned.maxSlope) {
            return {.height = ground.y};
        }
        ground = hit->point;
    }
    return {.height = ground.y,
            .isWalkable = !Physics::CheckCylinder(ground + Vectors::Up * _scanned.maxClimb, collision.radius,
                                                  collision.height, scenery(collision.mask))};
}

std::uint8_t GridGraph::ExitsOf(Vector2Int cell) const {
    if (!IsWalkable(cell)) {
        return 0;
    }
    const int count = _scanned.neighbours == GridNeighbours::Four ? StraightDirections : std::ssize(Directions);
    std::uint8_t exits = 0;
    for (int i = 0; i < count; ++i) {
        const Vector2Int next = cell + Directions[i];
        const auto isOpenVia = [&](Vector2Int side) { return CanStep(cell, side) && CanStep(side, next); };
        // A diagonal step needs both ways round the corner to be open, so that no way cuts past an
        // obstacle. From (2, 2) to (3, 3), both (2, 3) and (3, 2) must allow the step in and the
        // step out.
        const bool isOpen =
            i < StraightDirections ? CanStep(cell, next) : isOpenVia({cell.x, next.y}) && isOpenVia({next.x, cell.y});
        exits |= isOpen << i;
    }
    return exits;
}

// Floods outwards from each unlabelled cell, with `_trail` as the queue, and uses the index of the
// first cell as the region's number. Straight steps are enough, because a diagonal exit is open
// only where two straight steps lead to the same cell.
void GridGraph::FindRegions() {
    constexpr int Unvisited = -2;
    for (Node& node : _nodes) {
        node.region = node.isWalkable ? Unvisited : NoRegion;
    }
    for (int seed = 0; seed < std::ssize(_nodes); ++seed) {
        if (_nodes[seed].region != Unvisited) {
            continue;
        }
        _nodes[seed].region = seed;
        _trail.assign(1, seed);
        for (std::size_t reached = 0; reached < _trail.size(); ++reached) {
            const int index = _trail[reached];
            for (int i = 0; i < StraightDirections; ++i) {
                // Indices are linear in x and z, so the index of a direction is the offset to that
                // neighbour.
                const int next = index + IndexOf(Directions[i]);
                if ((_nodes[index].exits >> i & 1) && _nodes[next].region == Unvisited) {
                    _nodes[next].region = seed;
                    _trail.push_back(next);
                }
            }
        }
        // With nodes of 0.5 a cell covers 0.25, so 7 cells (1.75) are dropped and 8 cells (2) are
        // kept. Dropped cells stay walkable, but `Nearest` passes over them.
        if (static_cast<float>(_trail.size()) * _scanned.nodeSize * _scanned.nodeSize < PocketArea) {
            std::ranges::for_each(_trail, [this](int index) { _nodes[index].region = NoRegion; });
        }
    }
}

std::optional<Vector2Int> GridGraph::Nearest(Vector2 place, std::optional<int> region) const {
    const Vector2Int size(_scanned.width, _scanned.depth);
    // A place off the grid is searched for from the closest cell on the edge.
    const Vector2Int middle = glm::clamp(CellAt(place), Vector2Int(0), size - 1);
    const Vector2 onGrid = glm::clamp(place, Vector2(0), Vector2(size));
    std::optional<Vector2Int> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    const auto consider = [&](Vector2Int cell) {
        const int found = Contains(cell) ? _nodes[IndexOf(cell)].region : NoRegion;
        if (found == NoRegion || found != region.value_or(found)) {
            return;
        }
        // The cell that holds the place counts as 0 away, however far its centre is, so if it
        // qualifies no ring is searched.
        if (const float distance = cell == middle ? 0 : glm::distance(CenterOf(cell), onGrid);
            distance < nearestDistance) {
            nearest = cell;
            nearestDistance = distance;
        }
    };
    consider(middle);
    // The centres in a ring are at least ring - 0.5 cells away. Once a cell is found at 1.2, ring
    // 2 starts at 1.5 and cannot beat it.
    for (int ring = 1; ring < std::max(size.x, size.y) && static_cast<float>(ring) - 0.5f < nearestDistance; ++ring) {
        // Each side takes 2 * ring cells and leaves its last corner to the next side, so no cell
        // is considered twice: ring 1 has 4 * 2 = 8.
        for (int along = -ring; along < ring; ++along) {
            consider(middle + Vector2Int(along, -ring));
            consider(middle + Vector2Int(ring, along));
            consider(middle + Vector2Int(-along, ring));
            consider(middle + Vector2Int(-ring, -along));
        }
    }
    return nearest;
}

void GridGraph::Search(Vector2Int start, Vector2Int goal) {
    const float penalty = static_cast<float>(_scanned.initialPenalty) / PenaltyPerNode;
    const int first = IndexOf(start);
    const int last = IndexOf(goal);
    // A new search number makes all earlier visits stale, which saves clearing the whole list for
    // each path.
    _visits[first] = {.search = ++_search};
    _open.assign(1, {0, first});

    // The two are in one region, so the goal is found before the open list runs dry.
    while (_open.front().second != last) {
        std::ranges::pop_heap(_open, std::greater());
        const int index = _open.back().second;
        _open.pop_back();
        // A cell is queued again whenever a cheaper way to it turns up. The cheapest entry comes
        // out first and closes it; the later ones are skipped here.
        if (std::exchange(_visits[index].isClosed, true)) {
            continue;
        }
        const Vector2Int cell = CellOf(index);
        for (int i = 0; i < std::ssize(Directions); ++i) {
            if (!(_nodes[index].exits >> i & 1)) {
                continue;
            }
            const int next = index + IndexOf(Directions[i]);
            const float cost = _visits[index].cost + (i < StraightDirections ? 1 : Diagonal) + penalty;
            // A visit from an earlier search counts as none. Closed cells are not reopened, even
            // for a lower cost, so the way found may be slightly longer than the shortest.
            if (Visit& visit = _visits[next]; visit.search != _search || (!visit.isClosed && cost < visit.cost)) {
                visit = {_search, cost, index};
                _open.emplace_back(cost + Estimate(cell + Directions[i], goal), next);
                std::ranges::push_heap(_open, std::greater());
            }
        }
    }
    // Follows the links back from the goal, which leaves the trail in reverse order, with both
    // ends included.
    _trail.assign(1, last);
    while (_trail.back() != first) {
        _trail.push_back(_visits[_trail.back()].cameFrom);
    }
}
