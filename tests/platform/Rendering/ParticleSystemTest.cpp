/*
 * Runs particle systems spawned from JSON through real frames and counts how often they report
 * that they have stopped. The fixture's Start hooks the counter to the root system only, so a
 * child's particles show up in it just by delaying the root's report.
 */
#include "Rendering/ParticleSystem.h"

#include "TestSupport/AppTest.h"

namespace {

class ParticleSystemTest : public AppTest {
protected:
    ParticleSystem* Start(std::string_view json) {
        auto* system = Spawn(json)->GetComponent<ParticleSystem>();
        system->onStopped.Add(this, [this] { ++stops; });
        return system;
    }

    int stops = 0;
};

TEST_F(ParticleSystemTest, ReportsOneStopForEachActivationOnceItsChildrenAreDoneToo) {
    ParticleSystem* system = Start(R"({"components": {"ParticleSystem": {"burst": 5, "startLifetime": 0.2}},
        "children": [{"components": {"ParticleSystem": {"burst": 1, "startLifetime": 0.6}}}]})");
    for (const int expected : {1, 2}) {
        Step(2);
        EXPECT_EQ(system->particleCount(), 5);
        // After 0.4 seconds the system's own particles, which live 0.2, are gone, but the child's
        // live 0.6 and hold the report back.
        RunFor(0.4s);
        EXPECT_EQ(stops, expected - 1);
        RunFor(1s);
        EXPECT_EQ(stops, expected);
        system->sceneObject()->SetActive(false);
        system->sceneObject()->SetActive(true);
    }
}

TEST_F(ParticleSystemTest, ALoopRunsUntilStoppedInAShapeSetAfterItStarted) {
    ParticleSystem* system =
        Start(R"({"components": {"ParticleSystem": {"loop": true, "duration": 0.3, "rate": 30, "startSpeed": 0}}})");
    system->shape = {.kind = EmissionShape::Kind::Box, .scale = {10, 0, 0}};
    RunFor(3s);
    // Thirty particles a second that live one second each settle at about 30, although the looped
    // duration is only 0.3.
    EXPECT_NEAR(system->particleCount(), 30, 1);
    EXPECT_GT(system->bounds().size.x, 7);
    EXPECT_LT(system->bounds().size.y, 0.3f);

    system->Stop();
    RunFor(0.5s);
    EXPECT_EQ(stops, 0);
    // Stopping ends the emission, not the living particles. The last of them is still there after
    // 0.5 seconds and gone after 1.1.
    RunFor(0.6s);
    EXPECT_EQ(stops, 1);
}

}
