/*
 * Moves virtual cameras and checks where the brain puts the real one: blending between two
 * cameras, then following, framing and shaking with one. SetUp spawns the rig and steps once, so
 * each test starts with Main live and the eye at (0, 0, -10).
 */
#include "Cameras/CameraBrain.h"
#include "Rendering/Camera.h"
#include "TestSupport/AppTest.h"

using testing::ElementsAre;

namespace {

class CameraRigTest : public AppTest {
protected:
    void SetUp() override {
        const Transform* rig = Spawn(R"({"children": [
            {"name": "Eye", "components": {"Camera": {}, "CameraBrain": {"blendSeconds": 1}}},
            {"name": "Player"},
            {"name": "Main", "components": {"VirtualCamera": {"follow": "@Player", "fieldOfView": 30},
                                            "CameraFraming": {"cameraDistance": 10}, "CameraNoise": {}}},
            {"name": "Side", "active": false, "position": [20, 0, -10], "components": {"VirtualCamera": {"fieldOfView": 50}}}]})")
                                   ->transform();
        brain = rig->GetComponentInChildren<CameraBrain>();
        main = rig->Find("Main")->GetComponent<VirtualCamera>();
        side = rig->Find("Side")->GetComponent<VirtualCamera>();
        // Added before the first step so that the opening cut to Main is noted too, with a blend
        // of 0.
        brain->onCameraActivated.Add(this, [this](VirtualCamera* live, VirtualCamera*) {
            cuts.push_back(fmt::format("{} {}", live->name(), brain->activeBlendDuration()));
        });
        Step();
    }

    Vector3 eye() const { return brain->transform()->position(); }

    Ref<CameraBrain> brain;
    Ref<VirtualCamera> main;
    Ref<VirtualCamera> side;
    std::vector<std::string> cuts;
};

TEST_F(CameraRigTest, BlendsToTheForemostCameraEvenWhilePaused) {
    Time::SetTimeScale(0);
    side->sceneObject()->SetActive(true);
    // The first frame starts the blend and 30 more make half of its one second: x is midway
    // between 0 and 20, the field of view midway between 30 and 50. Time scale 0 does not hold it
    // up.
    Step(31);
    EXPECT_THAT(eye(), IsAt(10, 0, -10, 0.01f));
    EXPECT_NEAR(Camera::main()->fieldOfView, 40, 0.01f);

    main->priority = 11;
    Step();
    // The new blend starts from where the eye is, not from Side's place at x = 20, so interrupting
    // a blend causes no jump.
    EXPECT_THAT(eye(), IsAt(10, 0, -10, 0.01f));
    RunFor(1.1s);
    EXPECT_THAT(eye(), IsAt(0, 0, -10));
    EXPECT_EQ(brain->activeBlendDuration(), 0);

    // Going off and on between two frames counts as a new activation, which gives the second "Main
    // 1".
    main->sceneObject()->SetActive(false);
    main->sceneObject()->SetActive(true);
    Step();
    EXPECT_THAT(cuts, ElementsAre("Main 0", "Side 1", "Main 1", "Main 1"));
}

TEST_F(CameraRigTest, FollowsWithALagCirclesItsTargetWithinItsBoxAndShakes) {
    main->follow->SetPosition({4, 0, 0});
    Step(9);
    // After 0.15 s the eye has covered about 63 percent of the way to x = 4.
    EXPECT_THAT(eye(), IsAt(2.53f, 0, -10, 0.01f));

    // Drops the lag for the next frame, so the result is exact: looking along +x from 5 units
    // behind x = 4 gives -1.
    main->previousStateIsValid = false;
    main->framing()->cameraDistance = 5;
    main->transform()->SetEulerAngles({0, 90, 0});
    Step();
    EXPECT_THAT(eye(), IsAt(-1, 0, 0));

    main->framing()->focusMin = {-2, -1, -3};
    main->framing()->focusMax = {2, 1, 3};
    main->previousStateIsValid = false;
    Step();
    // The target at x = 4 is held to the box's edge at 2, and 2 - 5 = -3.
    EXPECT_THAT(eye(), IsAt(-3, 0, 0)) << "the framed point stays in its box";

    main->noise()->amplitudeGain = 5;
    EXPECT_TRUE(RunUntil([&] { return Math::Angle(brain->transform()->forward(), Vectors::Right) > 1; }, 0.2s));
}

}
