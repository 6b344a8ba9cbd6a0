/*
 * Checks how walking grids are added and refreshed, on the paying level with its Main grid. A
 * GridGraphDummy brings in a grid named after its object, GraphUpdateBounds limits a rescan to a
 * region, and GridGraphsController runs the scan for either. Crates set in the way show through
 * IsWalkable what a scan has seen.
 */
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/GridGraphsController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Navigation/GraphUpdateBounds.h"
#include "KorvaltCore.IdleArcade/LevelItems/Navigation/GridGraphDummy.h"
#include "PayingTest.h"

namespace KorvaltCore::IdleArcade {
namespace {

// The paying levels' "Main" grid has nodes of 0.25 and steps of 0.4 at most.
TEST_F(PayingTest, AGridDummyAddsAGridOfItsOwnThatTestsTheGroundAsTheMainOneDoes) {
    // The annex lies beyond the main floor, which ends at x = 20, so it brings a floor of its own
    // with its top at y = 0. The crate covers z from -0.5 to 0.5, which leaves z = 2 free.
    BootLevel(R"({"name": "Annex", "position": [30, 0, 0], "rotation": [0, 90, 0],
        "components": {"GridGraphDummy": {"_width": 20, "_depth": 10, "_nodeSize": 0.5, "_initialPenalty": 7}}},
        {"name": "AnnexFloor", "layer": "Ground", "position": [30, -0.5, 0], "components": {"BoxCollider": {"size": [12, 1, 12]}}},
        {"name": "Crate", "position": [30, 0.5, 0], "components": {"BoxCollider": {"size": [1, 1, 1]}}})");
    const GridGraph* annex = Pathfinder::active()->FindGraph("Annex");
    ASSERT_TRUE(annex);
    const GridSettings& main = Pathfinder::active()->FindGraph("Main")->settings;
    EXPECT_THAT(annex->settings.center, IsAt(30, 0, 0));
    EXPECT_THAT(annex->settings.rotation, IsAt(0, 90, 0));
    EXPECT_EQ(annex->settings.width, 20);
    EXPECT_EQ(annex->settings.depth, 10);
    EXPECT_EQ(annex->settings.nodeSize, 0.5f);
    EXPECT_EQ(annex->settings.initialPenalty, 7u);
    // The dummy's JSON does not give these two, so they have to come from Main.
    EXPECT_EQ(annex->settings.maxClimb, main.maxClimb);
    EXPECT_EQ(annex->settings.neighbours, main.neighbours);
    // Scanned with the others after the start: the crate stands in the way, the floor beside it does not.
    EXPECT_FALSE(annex->IsWalkable({30, 0, 0}));
    EXPECT_TRUE(annex->IsWalkable({30, 0, 2}));
}

// As where a tier that is still to come tells where its furniture will stand.
TEST_F(PayingTest, ARefreshCoversTheBoxesOfSwitchedOffCollidersAndLeavesThemAsTheyWere) {
    BootLevel(R"({"name": "Stand", "components": {
            "GetColliderGraphUpdateBounds": {"_colliderOwner": "@Stand/Shell", "_fromChild": true}},
        "children": [{"name": "Shell", "active": false, "children": [
            {"name": "Box", "position": [5, 0.5, 5], "components": {"BoxCollider": {"size": [2, 1, 2]}}}]}]})");
    const GridGraph* main = Pathfinder::active()->FindGraph("Main");
    // Spawned after the first scan, so the grid knows neither crate. The switched-off box spans 4
    // to 6 in x and z: Inside lies within it, Outside at 8.5 to 9.5 does not.
    Spawn(R"({"name": "Inside", "position": [5, 0.5, 5], "components": {"BoxCollider": {"size": [1, 1, 1]}}})");
    Spawn(R"({"name": "Outside", "position": [9, 0.5, 9], "components": {"BoxCollider": {"size": [1, 1, 1]}}})");
    RunFor(0.1s);
    ASSERT_TRUE(main->IsWalkable({5, 0, 5})) << "nothing has refreshed the grid yet";

    Resolve<GridGraphsController>()->Scan(Find<GraphUpdateBounds>("Stand"));
    RunFor(0.1s);
    EXPECT_FALSE(main->IsWalkable({5, 0, 5}));
    EXPECT_TRUE(main->IsWalkable({9, 0, 9})) << "only the box is refreshed";
    // Measuring a switched-off collider must not leave it under another parent or switched on.
    const Transform* box = Find<Transform>("Stand/Shell/Box");
    EXPECT_EQ(box->parent()->name(), "Shell");
    EXPECT_FALSE(box->parent()->sceneObject()->activeSelf());
    EXPECT_TRUE(box->sceneObject()->activeSelf());
}

TEST_F(PayingTest, ScanningADummyThatMadeNoGridOnlyWarns) {
    BootLevel("");
    // Made outside every container, it never asked for a grid.
    const auto* stray =
        Spawn(R"({"name": "Stray", "components": {"GridGraphDummy": {}}})")->GetComponent<GridGraphDummy>();
    Resolve<GridGraphsController>()->Scan(stray);
    EXPECT_EQ(CountLogged("Didn't find grid graph with id: Stray"), 1);
}

}
}
