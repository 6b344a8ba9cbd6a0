/*
 * Tests path finding and walking on a grid graph, with box colliders as scenery. A test places
 * walls, scans the graph, sends agents off and steps the app until they arrive. Since the graph
 * knows only what the latest scan or update saw, walls have to be placed before scanning, except
 * where a test is about changes made later.
 */
#include "Core/Random.h"
#include "Navigation/GraphUpdateScene.h"
#include "Navigation/PathAgent.h"
#include "Navigation/Pathfinder.h"
#include "Physics/Physics.h"
#include "TestSupport/AppTest.h"

namespace {

class NavigationTest : public AppTest {
protected:
    // 80 nodes of 0.25 make a grid 20 wide, reaching from -10 to 10 on both axes.
    void SetUp() override {
        Spawn(
            R"({"components": {"Pathfinder": {"graphs": [{"name": "Main", "width": 80, "depth": 80, "nodeSize": 0.25}]}}})");
    }

    // The second coordinate of position and size is z. The box is raised by half its height so
    // that it stands on the ground.
    BoxCollider* Wall(Vector2 position, Vector2 size, float height = 2) {
        auto* box = SceneObject::Create("Wall")->AddComponent<BoxCollider>();
        box->transform()->SetPosition({position.x, height / 2, position.y});
        box->SetSize({size.x, height, size.y});
        return box;
    }

    PathAgent* Agent(Vector3 from, Vector3 to) {
        auto* agent =
            Spawn(R"({"components": {"PathAgent": {}, "Rigidbody": {"isKinematic": true}, "CapsuleCollider": {}}})")
                ->GetComponent<PathAgent>();
        agent->transform()->SetPosition(from);
        agent->SetDestination(to);
        return agent;
    }

    /// Returns how far the agent went.
    float WalkOut(const PathAgent* agent) {
        float walked = 0;
        Vector3 last = agent->transform()->position();
        EXPECT_TRUE(RunUntil(
            [&] {
                const Vector3 now = agent->transform()->position();
                // Adds the length of each step, so detours count and not just the distance between
                // the ends.
                walked += glm::distance(std::exchange(last, now), now);
                EXPECT_FALSE(IsInWall(now)) << testing::PrintToString(now);
                return agent->reachedDestination();
            },
            30s));
        return walked;
    }

    static bool IsInWall(Vector3 point) {
        // Probes one unit above the point, so low things that an agent may walk over do not count
        // as walls.
        return Physics::CheckCylinder(point + Vectors::Up, 0.1f, 0.1f,
                                      {.triggers = QueryTriggerInteraction::Ignore, .sceneryOnly = true});
    }
};

TEST_F(NavigationTest, AgentWaitsForTheFirstScanThenTakesATautWayRoundTheScenery) {
    // The wall ends at x = 3, so the shortest way round is 2 * sqrt(3² + 4²) = 10. Keeping about
    // 0.3 clear of the corner makes it roughly 10.4.
    Wall({0, 0}, {6, 0.2f});
    // This trigger and the slab 0.05 high below span the whole grid. If either counted as an
    // obstacle, there would be no way through.
    Wall({0, -2}, {20, 1})->SetTrigger(true);
    Wall({0, 2}, {20, 1}, 0.05f);
    PathAgent* agent = Agent({0, 0, -4}, {0, 0, 4});
    RunFor(0.5s);
    EXPECT_THAT(agent->transform()->position(), IsAt(0, 0, -4));
    EXPECT_FALSE(agent->reachedDestination());

    Pathfinder::active()->Scan();
    EXPECT_NEAR(WalkOut(agent), 10.4f, 0.3f);
    EXPECT_THAT(agent->transform()->position(), IsAt(0, 0, 4, 0.16f));

    // Having arrived, the agent stays where it is put and does not walk back to its old goal.
    agent->transform()->SetPosition({1, 0, 4});
    Step(5);
    EXPECT_THAT(agent->transform()->position(), IsAt(1, 0, 4));
    agent->canMove = false;
    // A new goal clears the arrival at once, even for an agent that may not move.
    agent->SetDestination({5, 0, 5});
    EXPECT_FALSE(agent->reachedDestination());
    Step(5);
    EXPECT_THAT(agent->transform()->position(), IsAt(1, 0, 4));
}

TEST_F(NavigationTest, AgentReroutesAfterABoundedRescan) {
    Pathfinder::active()->Scan();
    PathAgent* agent = Agent({0, 0, -6}, {0, 0, 6});
    RunFor(1s);
    const BoxCollider* wall = Wall({0, 0}, {8, 0.2f});
    // Stands outside the bounds updated next, so its spot remains walkable in the graph. That
    // proves that the rescan was limited to the first wall's surroundings.
    Wall({8, 8}, {1, 1});
    Pathfinder::active()->UpdateGraphs(wall->bounds());
    EXPECT_GT(WalkOut(agent), 12);
    EXPECT_TRUE(Pathfinder::active()->FindGraph("Main")->IsWalkable({8, 0, 8}));

    wall->sceneObject()->SetActive(false);
    // Switching the wall off does not reopen the graph by itself; applying this update over the
    // same stretch does. The way back is then straight again: from z = 6 to -6 is 12.
    Spawn(R"({"components": {"GraphUpdateScene": {"size": [8, 1, 1]}}})")->GetComponent<GraphUpdateScene>()->Apply();
    agent->SetDestination({0, 0, -6});
    EXPECT_NEAR(WalkOut(agent), 12, 0.4f);
}

TEST_F(NavigationTest, UnreachableTargetMeansItsNearestReachablePoint) {
    Wall({0, 5}, {30, 0.2f});
    Wall({-5, 0}, {2, 2});
    Pathfinder::active()->Scan();
    const struct {
        // In turn: a goal behind a wall that cuts the grid in two, a goal inside a block, a goal
        // beyond the grid's edge at -10, a start inside a block and a start off the grid. The last
        // two still reach their goals.
        Vector3 from, to, end;
    } cases[]{{{}, {3, 0, 8}, {3, 0, 4.4f}},
              {{}, {-4.5f, 0, 0}, {-3.5f, 0, 0}},
              {{}, {2, 0, -50}, {2, 0, -9.8f}},
              {{-5, 0, 0}, {4, 0, -4}, {4, 0, -4}},
              {{15, 0, 0}, {4, 0, 2}, {4, 0, 2}}};
    for (const auto& walk : cases) {
        const PathAgent* agent = Agent(walk.from, walk.to);
        ASSERT_TRUE(RunUntil([&] { return agent->reachedDestination(); }));
        EXPECT_THAT(agent->transform()->position(), IsNear(walk.end, 0.35f));
    }
}

TEST_F(NavigationTest, AgentsStepRoundOneAnother) {
    Pathfinder::active()->Scan();
    for (const float otherGoal : {-4.0f, 0.0f}) { // head-on, and standing in the way
        const PathAgent* agent = Agent({0, 0, -4}, {0, 0, 4});
        // With -4 the other agent walks from z = 4 to -4, straight at the first. With 0 it starts
        // at its own goal and stands in the way.
        const PathAgent* other = Agent({0, 0, -otherGoal}, {0, 0, otherGoal});
        float closest = 10;
        ASSERT_TRUE(RunUntil([&] {
            closest = std::min(closest, glm::distance(agent->transform()->position(), other->transform()->position()));
            return agent->reachedDestination() && other->reachedDestination();
        }));
        EXPECT_GT(closest, 0.6f);
        // Both are removed, and a step taken, before the next pair starts on the same line.
        agent->sceneObject()->Destroy();
        other->sceneObject()->Destroy();
        Step();
    }
}

TEST_F(NavigationTest, ACrowdAlwaysGetsThroughANarrowDoorAndToOneSpot) {
    // The walls end at x = -0.5 and 0.5, which leaves a door 1 wide, and they reach past the
    // grid's edges, so there is no other way.
    Wall({-5.5f, 0}, {10, 0.2f});
    Wall({5.5f, 0}, {10, 0.2f});
    Pathfinder::active()->Scan();
    std::vector<PathAgent*> crowd;
    for (int i = 0; i < 40; ++i) {
        const float side = i % 2 == 0 ? 1 : -1;
        // Agents start on alternating sides and head for the other one, so two streams of 20 meet
        // in the door and each stream shares one goal.
        crowd.push_back(Agent({Random::Range(-4.0f, 4.0f), 0, side * Random::Range(1.0f, 5.0f)}, {2, 0, -side * 3}));
    }
    ASSERT_TRUE(RunUntil([&] {
        for (const PathAgent* agent : crowd) {
            EXPECT_FALSE(IsInWall(agent->transform()->position()));
        }
        return std::ranges::all_of(crowd, &PathAgent::reachedDestination);
    }));
    for (const PathAgent* agent : crowd) {
        EXPECT_THAT(agent->transform()->position(), IsNear(agent->destination(), 0.16f));
    }
}

TEST_F(NavigationTest, TurnedGridFindsTheGroundAndWhatCanBeClimbed) {
    // The ground reaches from z = -4 to 4 and carries two blocks, one 0.3 high that can be climbed
    // and one 1 high that cannot.
    Wall({100, 0}, {30, 8}, 0.01f);
    Wall({100, 0}, {2, 2}, 0.3f);
    Wall({104, 0}, {2, 2}, 1);
    // The grid is 10 by 20, and the quarter turn lays its long side along x: 90 to 110, with z
    // from -5 to 5. Unturned, it would miss x = 109 and contain z = 6, which the checks below rule
    // out.
    GridGraph* graph = Pathfinder::active()->AddGraph({.center = {100, 0, 0},
                                                       .rotation = {0, 90, 0},
                                                       .width = 20,
                                                       .depth = 40,
                                                       .nodeSize = 0.5f,
                                                       .collision = {.heightCheck = true}});
    Pathfinder::active()->Scan();
    EXPECT_TRUE(graph->IsWalkable({109, 0, 0}));
    EXPECT_FALSE(graph->IsWalkable({100, 0, 4.7f})); // no ground
    EXPECT_FALSE(graph->Contains({100, 0, 6}));

    PathAgent* agent = Agent({95, 0, 0}, {100.5f, 0, 0});
    WalkOut(agent);
    EXPECT_NEAR(agent->transform()->position().y, 0.3f, 0.01f);
    // This goal lies on the high block, whose near face is at x = 103, so the agent has to stop
    // before it.
    agent->SetDestination({103.8f, 0, 0});
    WalkOut(agent);
    EXPECT_LT(agent->transform()->position().x, 103);
}

TEST_F(NavigationTest, ABusyFloorPlaysOutTheSameEveryTime) {
    const auto play = [this] {
        Wall({0, 0}, {40, 40}, 0.01f);
        const auto anywhere = [] { return Vector3(Random::Range(-9.0f, 9.0f), 0, Random::Range(-9.0f, 9.0f)); };
        std::vector<const Transform*> movers;
        for (int i = 0; i < 20; ++i) {
            const Vector3 place = anywhere();
            Wall({place.x, place.z}, {2, 0.5f});
            movers.push_back(Agent(-place, anywhere())->transform());
            Transform* crate = Spawn(R"({"components": {"Rigidbody": {}, "BoxCollider": {}}})")->transform();
            // The crates start close together at heights from 3 to 22, so they land on one another
            // and the physics has plenty of contacts to repeat.
            crate->SetPosition(anywhere() * 0.2f + Vectors::Up * static_cast<float>(i + 3));
            movers.push_back(crate);
        }
        Pathfinder::active()->Scan();
        RunFor(6s);
        std::vector<Vector3> places;
        std::ranges::transform(movers, std::back_inserter(places), &Transform::position);
        return places;
    };
    const auto first = play();
    Restart();
    // The restart drops the pathfinder spawned for the first round, so it has to be set up again.
    SetUp();
    // Compares positions exactly, without a tolerance. That requires the random numbers to repeat
    // after the restart as well as the physics and the paths.
    EXPECT_EQ(play(), first);
}

}
