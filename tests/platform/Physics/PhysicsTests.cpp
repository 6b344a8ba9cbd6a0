/*
 * Runs small scenes through the physics engine and checks what a game would notice: contacts
 * heard, distance covered, hinge angles, wheel travel and query results. The fixture builds
 * scenery and a player, Walker turns a chosen velocity into Mover calls on fixed updates, and
 * Recorder keeps contact callbacks as text to compare in order. Tests change the scene and then
 * advance time with Step, RunFor or RunUntil before looking, except that queries must see a change
 * at once. Several tests run a row of cases in one scene, so what one case leaves behind matters
 * to the next.
 */
#include "Physics/HingeJoint.h"
#include "Physics/Internal/PhysicsWorld.h"
#include "Physics/Mover.h"
#include "Physics/Physics.h"
#include "Physics/WheelCollider.h"
#include "TestSupport/AppTest.h"
#include "Tweening/Tween.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Walker final : public Component {
public:
    Vector3 velocity;

private:
    // The ground check comes first because the fall speed and the sensor range both depend on its
    // answer. The Mover is used without a null check, so the object must have one before its first
    // fixed update.
    void FixedUpdate() override {
        auto* mover = GetComponent<Mover>();
        mover->CheckForGround();
        // Half a second in the air builds up a fall speed of -5. Landing clears it, or the speed
        // of one drop would carry over into the next.
        _fall = mover->IsGrounded() ? 0 : _fall - 10 * Time::deltaTime();
        mover->SetExtendSensorRange(mover->IsGrounded());
        mover->SetVelocity(velocity + Vectors::Up * _fall);
    }

    float _fall = 0;
};

// Enters and exits go into one list with a different word for triggers and for collisions, so a
// test can check kind, partner and order together. Stays are only counted, as their number depends
// on how long a contact lasts.
class Recorder final : public Component, public IContactListener {
public:
    void OnTriggerEnter(Collider* other) override { heard.push_back("enter " + other->name()); }
    void OnTriggerStay(Collider*) override { ++stays; }
    void OnTriggerExit(Collider* other) override { heard.push_back("exit " + other->name()); }
    void OnCollisionEnter(const Collision& hit) override {
        heard.push_back("hit " + hit.collider->name());
        normal = hit.normal;
    }
    void OnCollisionExit(const Collision& hit) override { heard.push_back("left " + hit.collider->name()); }

    std::vector<std::string> heard;
    int stays = 0;
    Vector3 normal;
};

class PhysicsTest : public AppTest {
protected:
    // The box has no Rigidbody and so is static scenery; a test that wants it to move adds one to
    // the collider's object. The position is the centre.
    BoxCollider* Box(std::string name, Vector3 position, Vector3 size, bool isTrigger = false) {
        SceneObject* object = SceneObject::Create(std::move(name));
        object->transform()->SetPosition(position);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(isTrigger);
        return box;
    }

    // The centre lies half the thickness below zero, which puts the walking surface at y 0, the
    // level that the expected heights count from.
    BoxCollider* Floor() { return Box("Floor", {0, -0.5f, 0}, {200, 1, 200}); }

    // Walker is added after the Mover that it looks up. The name is part of what Recorder writes,
    // as in "enter Player".
    Walker* Player(Vector3 position) {
        SceneObject* object = Spawn(R"({"name": "Player", "components": {"Mover": {}}})");
        object->SetName("Player");
        object->transform()->SetPosition(position);
        return object->AddComponent<Walker>();
    }
};

TEST_F(PhysicsTest, TriggerFiresOnceEachWayHoweverTheBodyIsMoved) {
    Floor();
    BoxCollider* zone = Box("Zone", {0, 1, 0}, {2, 2, 2}, true);
    auto* recorder = zone->sceneObject()->AddComponent<Recorder>();
    Walker* player = Player({-4, 0, 0});
    // An enter adds 1 and an exit adds 10, so one of each makes 11, while a second enter would
    // make 12 and a second exit 21.
    int streamed = 0;
    zone->onTriggerEnter.Add(this, [&] { streamed += 1; });
    zone->onTriggerExit.Add(this, [&] { streamed += 10; });

    // The order matters, as each way starts where the last one ended: walking goes from x -4 to
    // about 4 through the zone at -1 to 1, the tween comes back, and the teleport ends at 9. The
    // last way leaves the zone disabled, so nothing can follow it.
    const std::pair<const char*, Action> ways[]{
        {"walked", [&] { player->velocity = {4, 0, 0}, RunFor(2s), player->velocity = {}; }},
        {"tweened", [&] { Tween::Move(player->transform(), {-4, 0, 0}, 1), RunFor(1.2s); }},
        {"teleported",
         [&] { player->transform()->SetPosition({}), Step(4), player->transform()->SetPosition({9, 0, 0}); }},
        {"switched on around it",
         [&] {
             // The zone is off while the player is placed inside it, and the player has stood
             // still for three seconds when it returns. The enter must therefore come from
             // switching on and the exit from disabling, not from movement.
             zone->sceneObject()->SetActive(false);
             player->transform()->SetPosition({});
             RunFor(3s);
             zone->sceneObject()->SetActive(true);
             Step(4);
             zone->SetEnabled(false);
         }},
    };
    for (const auto& [name, move] : ways) {
        SCOPED_TRACE(name);
        move();
        Step(4);
        EXPECT_THAT(std::exchange(recorder->heard, {}), ElementsAre("enter Player", "exit Player"));
        EXPECT_GT(std::exchange(recorder->stays, 0), 0);
        EXPECT_EQ(std::exchange(streamed, 0), 11);
    }
}

TEST_F(PhysicsTest, TriggersMeetTriggersOfOtherBodiesOnly) {
    // Neither the zone nor the sofa has a Rigidbody, so their overlap must go unreported.
    Box("Zone", {}, {4, 4, 4}, true);
    auto* scenery = Box("Sofa", {}, {1, 1, 1})->sceneObject()->AddComponent<Recorder>();
    Step(4);
    EXPECT_THAT(scenery->heard, IsEmpty());
    scenery->sceneObject()->Destroy();
    Step();

    // The sensor reaches y 3 and so touches its own body's capsule around y 3.2 as well as the
    // zone, but only the zone may be heard. The recorder sits on the parent, so the child's
    // contacts have to arrive there.
    auto* visitor =
        Spawn(R"({"components": {"Rigidbody": {"isKinematic": true}, "CapsuleCollider": {"center": [0, 3.2, 0]}},
        "children": [{"name": "Sensor", "components": {"SphereCollider": {"isTrigger": true, "radius": 3}}}]})")
            ->AddComponent<Recorder>();
    Step(4);
    EXPECT_THAT(visitor->heard, ElementsAre("enter Zone"));
}

TEST_F(PhysicsTest, AListenerMayDestroyOrSwitchOffWhatItMeets) {
    BoxCollider* zone = Box("Zone", {}, {4, 4, 4}, true);
    int entered = 0;
    // Both bodies start inside the zone, so two enters are due together. The first one destroys
    // its body and switches the zone off, and the second must then be dropped although its overlap
    // was already there.
    zone->onTriggerEnter.Add(this, [&](Collider* other) {
        ++entered;
        other->sceneObject()->Destroy();
        zone->sceneObject()->SetActive(false);
    });
    zone->onTriggerExit.Add(this, [] { ADD_FAILURE() << "one is gone, and the other never entered"; });
    for (int i = 0; i < 2; ++i) {
        Spawn(R"({"components": {"Rigidbody": {}, "SphereCollider": {}}})");
    }
    Step(10);
    EXPECT_EQ(entered, 1);
}

TEST_F(PhysicsTest, MoverSlidesAlongWallsAndNeverPassesOne) {
    Floor();
    Box("Wall", {2, 1, 0}, {0.05f, 2, 40});
    Box("End", {0, 1, 10}, {40, 2, 0.05f});
    // At 80 metres per second a frame covers about 1.3 metres, many times the 0.05 thickness of
    // the walls, so a check of end positions alone would let the player through.
    for (const float speed : {4.0f, 9.0f, 80.0f}) {
        SCOPED_TRACE(speed);
        Walker* player = Player({});
        player->velocity = {speed, 0, speed};
        Vector3 furthest;
        for (int frame = 0; frame < 200; ++frame) {
            Step();
            // The largest coordinates of the whole run are kept, because a player that went
            // through a wall and was pushed back would still end in the right place.
            furthest = glm::max(furthest, player->transform()->position());
        }
        // The wall's near face is at 2 - 0.025 = 1.975 and the end's at 9.975, so the player stops
        // 0.355 short of both.
        EXPECT_THAT(furthest, IsAt(1.62f, 0, 9.62f, 0.02f));
        EXPECT_THAT(player->transform()->position(), IsAt(1.62f, 0, 9.62f, 0.02f));
        EXPECT_LT(glm::length(player->GetComponent<Rigidbody>()->velocity()), 0.01f);
        player->sceneObject()->Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, MoverWalksOutOfWhatAppearsOverIt) {
    Floor();
    // Furniture that appears where the player stands, overlapping the capsule by a fifth of a metre.
    const struct {
        const char* way;
        Vector3 velocity;
    } ways[]{{"straight away", {4, 0, 0}}, {"along it", {0, 0, -4}}, {"slanting away", {3, 0, 3}}};
    for (const auto& [way, velocity] : ways) {
        SCOPED_TRACE(way);
        Walker* player = Player({});
        RunFor(0.5s);
        // The sofa spans x -2.1 to -0.1 and the player stands at 0. None of the directions leads
        // further into it.
        BoxCollider* sofa = Box("Sofa", {-1.1f, 0.5f, 0}, {2, 1, 1});
        RunFor(0.5s);
        player->velocity = velocity;
        RunFor(1s);
        EXPECT_GT(glm::length(player->transform()->position()), 2.0f);
        player->sceneObject()->Destroy();
        // The sofa has to go as well, or the next player would start inside it instead of standing
        // free for half a second first.
        sofa->sceneObject()->Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, MoverCoversTheSameDistanceEveryFrameAndTakesSteps) {
    Floor();
    Box("Podium", {8, 0.1f, 0}, {2, 0.2f, 2});
    Walker* player = Player({0, 1, 0});
    RunFor(1s);
    player->velocity = {6, 0, 0};
    Step(5);
    // At 6 metres per second and 60 frames a second, each frame should cover 0.1. Thirty frames
    // take 3 metres, which ends well before the podium's edge at x 7.
    for (int frame = 0; frame < 30; ++frame) {
        const Vector3 before = player->transform()->position();
        Step();
        ASSERT_THAT(player->transform()->position() - before, IsAt(0.1f, 0, 0));
    }
    ASSERT_TRUE(RunUntil([&] { return player->transform()->position().x > 8.5f; }));
    // The podium's top is at 0.1 + 0.1 = 0.2 and it ends at x 9, so half a second later the player
    // is back on the floor.
    EXPECT_NEAR(player->transform()->position().y, 0.2f, 0.01f);
    RunFor(0.5s);
    EXPECT_NEAR(player->transform()->position().y, 0, 0.01f);
}

TEST_F(PhysicsTest, BodyScaledToNothingWaitsWhereItIs) {
    Floor();
    Walker* player = Player({1, 0, 1});
    player->transform()->SetLocalScale(0);
    // Two seconds of free fall would take the player about 20 metres down, so being at height 0
    // afterwards shows that it was held.
    RunFor(2s);
    Tween::Scale(player->transform(), 1.0f, 0.5f);
    RunFor(1s);
    EXPECT_THAT(player->transform()->position(), IsAt(1, 0, 1, 0.02f));
}

TEST_F(PhysicsTest, AColliderThatATweenScalesMeetsWhatItsSizeReachesOnTheShapeItHad) {
    Floor();
    Player({2.5f, 0, 0});
    // Each of the three reaches x 1 at first and x 3 at triple scale, while the player stands at
    // 2.5. Growing must bring the enter and shrinking the exit.
    const char* zones[]{
        R"({"components": {"BoxCollider": {"isTrigger": true, "size": [2, 2, 2]}}})",
        R"({"components": {"SphereCollider": {"isTrigger": true, "radius": 1}}})",
        R"({"components": {"CapsuleCollider": {"isTrigger": true, "radius": 0.5, "height": 2, "direction": "X"}}})",
    };
    for (const char* zone : zones) {
        SCOPED_TRACE(zone);
        SceneObject* object = Spawn(zone);
        auto* recorder = object->AddComponent<Recorder>();
        Step(4);
        // The count is read once the collider has its shape. If it is unchanged after both tweens,
        // scaling did not build a new shape for each size.
        const auto shapesMade = PhysicsWorld::Get().shapesMade();
        Tween::Scale(object->transform(), 3.0f, 1);
        RunFor(1.2s);
        EXPECT_THAT(recorder->heard, ElementsAre("enter Player"));
        Tween::Scale(object->transform(), 1.0f, 1);
        RunFor(1.2s);
        EXPECT_THAT(recorder->heard, ElementsAre("enter Player", "exit Player"));
        EXPECT_EQ(PhysicsWorld::Get().shapesMade(), shapesMade);
        object->Destroy();
    }

    // A body grows on the floor as its collider does.
    SceneObject* crate = Spawn(R"({"position": [-3, 0.5, 0], "components": {"Rigidbody": {}, "BoxCollider": {}}})");
    RunFor(1s);
    Tween::Scale(crate->transform(), 2.0f, 0.5f);
    RunFor(2s);
    EXPECT_THAT(crate->transform()->position(), IsAt(-3, 1, 0, 0.02f));
}

TEST_F(PhysicsTest, WhatStandsStillCostsNothing) {
    Floor();
    // The shelves stand in 15 rows of 20, alternately triggers and solids. Number 25, for example,
    // is at x 12, z 2.
    for (int i = 0; i < 300; ++i) {
        Box("Shelf", {i % 20 * 2 + 2, 1, i / 20 * 2}, Vectors::One, i % 2 == 0);
    }
    Walker* player = Player({});
    Box("Crate", {-3, 2, 0}, Vectors::One)->sceneObject()->AddComponent<Rigidbody>();
    RunFor(6s);
    const auto before = PhysicsWorld::Get().workDone();
    RunFor(1s);
    // The crate has landed and come to rest by now. Walker still sets a velocity on its updates,
    // and that must not count as work either.
    EXPECT_EQ(PhysicsWorld::Get().workDone(), before);

    player->velocity = {0, 0, -1};
    RunFor(1s);
    EXPECT_NEAR(player->transform()->position().z, -1, 0.05f);
    EXPECT_LE(PhysicsWorld::Get().workDone() - before, 200);
}

TEST_F(PhysicsTest, DebrisFliesLandsAndFallsWhenTheFloorGoes) {
    BoxCollider* floor = Floor();
    SceneObject* panel = Box("Panel", {0.5f, 1, 0}, {0.05f, 0.6f, 0.6f})->sceneObject();
    auto* recorder = panel->AddComponent<Recorder>();
    auto* body = panel->AddComponent<Rigidbody>();
    body->AddExplosionForce(250, {0, 1, 0}, 10);
    // The panel is 0.5 from the centre of a blast of radius 10, which leaves 95 percent of 250, or
    // 237.5. The speed is a fiftieth of that and can be read before any step.
    EXPECT_THAT(body->velocity(), IsAt(4.75f, 0, 0));

    ASSERT_TRUE(RunUntil([&] { return !recorder->heard.empty(); }));
    EXPECT_EQ(recorder->heard.front(), "hit Floor");
    EXPECT_THAT(recorder->normal, IsAt(0, 1, 0, 0.01f));
    ASSERT_TRUE(RunUntil([&] { return body->IsSleeping(); }));
    EXPECT_GT(panel->transform()->position().y, 0);

    // The panel is asleep on the floor at this point, so losing its support has to wake it and
    // report the exit.
    floor->SetEnabled(false);
    RunFor(0.5s);
    EXPECT_EQ(recorder->heard.back(), "left Floor");
    EXPECT_LT(panel->transform()->position().y, -0.5f);

    // Without its Rigidbody the panel is scenery again and must stay where it is put; in half a
    // second a falling one would drop more than a metre.
    body->RemoveComponent();
    panel->transform()->SetPosition({0, 3, 0});
    RunFor(0.5s);
    EXPECT_THAT(panel->transform()->position(), IsAt(0, 3, 0, 0.2f));
}

TEST_F(PhysicsTest, DoorHoldsWhileKinematicThenSwingsWithinItsLimitsAndCloses) {
    Floor();
    // The box starts at the hinge and spans x -0.8 to 0.6, across the player's path at x 0. It
    // begins 0.1 above the floor, so it does not rub as it swings.
    SceneObject* door = Spawn(R"({"position": [-0.8, 0, 2], "components": {
        "Rigidbody": {"useGravity": false, "isKinematic": true},
        "BoxCollider": {"size": [1.4, 2, 0.1], "center": [0.7, 1.1, 0]},
        "HingeJoint": {"limits": [-100, 10], "spring": 30, "damper": 6}}})");
    const auto* hinge = door->GetComponent<HingeJoint>();
    Walker* player = Player({});
    player->velocity = {0, 0, 3};
    RunFor(2s);
    EXPECT_LT(player->transform()->position().z, 1.7f);

    door->GetComponent<Rigidbody>()->SetKinematic(false);
    // The player is still walking and pushes the door open. Once it has passed, the spring brings
    // the angle back to 0.
    EXPECT_TRUE(RunUntil([&] { return hinge->angle() < -50; }, 2s));
    RunFor(4s);
    EXPECT_GT(player->transform()->position().z, 10);
    EXPECT_NEAR(hinge->angle(), 0, 1);
    EXPECT_THAT(door->transform()->position(), IsAt(-0.8f, 0, 2, 0.01f));
}

TEST_F(PhysicsTest, WheelsCarryDriveAndSteerABody) {
    Floor();
    SceneObject* car = Spawn(R"({"position": [0, 0.8, 0],
        "components": {"Rigidbody": {"mass": 1000}, "BoxCollider": {"size": [2, 0.5, 4]}}})");
    // All four wheels drive, but only the front pair, with corner.y of 1, steers.
    for (const Vector2& corner : {Vector2(-1, 1), Vector2(1, 1), Vector2(-1, -1), Vector2(1, -1)}) {
        SceneObject* mount = SceneObject::Create("Wheel", car->transform());
        mount->transform()->SetLocalPosition({corner.x, 0, corner.y * 1.5f});
        auto* wheel = mount->AddComponent<WheelCollider>();
        wheel->motorTorque = 200;
        wheel->steerAngle = corner.y > 0 ? 15 : 0;
    }
    RunFor(3s);
    EXPECT_NEAR(car->transform()->position().y, 0.73f, 0.03f);
    EXPECT_GT(car->transform()->position().z, 4);
    EXPECT_GT(car->transform()->forward().x, 0.2f);
}

TEST_F(PhysicsTest, QueriesSeeTheSceneAsItIsNow) {
    BoxCollider* far = Box("Far", {0, 0, 50}, Vectors::One);
    BoxCollider* zone = Box("Zone", {0, 0, 3}, Vectors::One, true);
    Box("Off", {0, 0, 1}, Vectors::One)->sceneObject()->SetActive(false);
    Box("Aside", {0.8f, 0, 5}, Vectors::One)->sceneObject()->layer = {4};
    Step(2);
    // No step follows these changes, so the queries themselves must pick them up. The far box now
    // spans z 7 to 9.
    far->transform()->SetPosition({0, 0, 8});
    far->transform()->SetLocalScale({1, 1, 2});

    std::array<RaycastHit, 2> hits;
    ASSERT_EQ(Physics::RaycastAll({}, hits), 2);
    EXPECT_EQ(hits[0].collider, zone);
    EXPECT_NEAR(hits[1].distance, 7, 1e-3f);
    EXPECT_THAT(hits[1].normal, IsAt(0, 0, -1));
    EXPECT_EQ(Physics::Raycast({}, 20, {.triggers = QueryTriggerInteraction::Ignore})->collider, far);
    EXPECT_FALSE(Physics::Raycast({}, 2.4f));
    // This ray starts inside the zone, which is then not a hit.
    EXPECT_EQ(Physics::Raycast({{0, 0, 3}})->collider, far);

    // The sphere touches the zone, the box aside, whose edge is at x 0.3, and the far box. The
    // array has room for two, so the nearest two are kept.
    ASSERT_EQ(Physics::SphereCastAll({}, 0.4f, hits), 2);
    EXPECT_NEAR(hits[0].distance, 2.1f, 0.01f);
    EXPECT_EQ(hits[1].collider->name(), "Aside");
    EXPECT_EQ(Physics::SphereCast({}, 0.4f, 20, {.layers = LayerMask::Only({4})})->collider->name(), "Aside");

    std::array<Collider*, 2> found{};
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 4}, 10, found), 2);
    // The zone is nearer to the centre but comes second, so overlaps are not sorted by distance.
    EXPECT_THAT(found, ElementsAre(far, zone));
    // The zone's nearest corner is 0.87 away, just beyond the radius.
    EXPECT_EQ(Physics::OverlapSphere({1, 1, 2}, 0.8f, found), 0); // by the corner, within the bounds
}

TEST_F(PhysicsTest, MeshBlocksRaysFromTheFrontAndWalkers) {
    Floor();
    Spawn(R"({"position": [0, 0, 2], "scale": 5, "components": {"MeshCollider": {
        "vertices": [[-1, 0, 0], [0, 2, 0], [1, 0, 0]], "triangles": [0, 1, 2]}}})");
    EXPECT_TRUE(Physics::Raycast({{0, 1, 0}}));
    // The same triangle is met from behind here and lets the ray through.
    EXPECT_FALSE(Physics::Raycast({{0, 1, 4}, Vectors::Back}));

    Walker* player = Player({});
    player->velocity = {0, 0, 30};
    RunFor(1s);
    EXPECT_THAT(player->transform()->position(), IsAt(0, 0, 1.645f, 0.02f));
}

}
