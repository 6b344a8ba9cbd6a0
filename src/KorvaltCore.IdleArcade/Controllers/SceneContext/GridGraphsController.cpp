/*
 * Finds the active pathfinder and its main grid, scans shortly after the start, and rescans parts
 * on request. A rescan can cover the whole pathfinder, the grid made for a dummy, or the bounds of
 * a changed area. CreateGridGraph builds a dummy's grid from the main grid's settings and records
 * the pair, which Scan for a dummy relies on.
 */
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/GridGraphsController.h"

#include "Core/Delay.h"
#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.IdleArcade/LevelItems/Navigation/GraphUpdateBounds.h"
#include "KorvaltCore.IdleArcade/LevelItems/Navigation/GridGraphDummy.h"

namespace KorvaltCore::IdleArcade {

namespace {

/// By then the ordered start has laid the level out.
constexpr float FirstScanDelay = 0.15f;

}

void GridGraphsController::Construct() {
    _pathfinder = Pathfinder::active();
    // Without a pathfinder the main grid is null as well, so the same error is logged, and the
    // scans that go through the pathfinder do nothing.
    _mainGraph = _pathfinder ? _pathfinder->FindGraph(KCStr::Main) : nullptr;
    if (!_mainGraph) {
        Log::Error("The main grid graph was not found.");
    }
}

void GridGraphsController::Initialize() {
    if (_pathfinder) {
        Delay::Real(FirstScanDelay, {this, [this] { Scan(); }});
    }
}

void GridGraphsController::Scan() {
    if (_pathfinder) {
        _pathfinder->Scan();
    }
}

void GridGraphsController::Scan(const GridGraphDummy* dummy) {
    // Finds only dummies that went through CreateGridGraph; others are logged and left alone.
    const auto found = std::ranges::find_if(_dummyGraphs, [&](const auto& entry) { return entry.first == dummy; });
    if (found == _dummyGraphs.end()) {
        Log::Warning("Didn't find grid graph with id: {0}", dummy->name());
        return;
    }
    found->second->Scan();
}

void GridGraphsController::Scan(const Collider* boundsCollider) {
    if (_pathfinder) {
        _pathfinder->UpdateGraphs(boundsCollider->bounds());
    }
}

void GridGraphsController::Scan(GraphUpdateBounds* updateBounds) {
    if (!_pathfinder) {
        return;
    }
    for (const Bounds& bounds : updateBounds->bounds()) {
        _pathfinder->UpdateGraphs(bounds);
    }
}

void GridGraphsController::CreateGridGraph(GridGraphDummy* dummy, bool scan) {
    if (!_mainGraph) {
        return; // reported at construction: there is nothing to take the ground tests from
    }
    GridGraph* graph = _pathfinder->AddGraph(dummy->PlaceAndSize(_mainGraph->settings));
    // Drops an earlier entry for the same dummy, so there is one per dummy and Scan reaches the
    // newest grid.
    std::erase_if(_dummyGraphs, [&](const auto& entry) { return entry.first == dummy; });
    _dummyGraphs.emplace_back(dummy, graph);
    // With false, scanning the new grid is left to a later call.
    if (scan) {
        graph->Scan();
    }
}

}
