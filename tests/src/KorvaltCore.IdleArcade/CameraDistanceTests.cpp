/*
 * Walks the player through two overlapping camera zones and checks the distance the main camera
 * settles at after each stop.
 */
#include "Cameras/VirtualCamera.h"
#include "CarryingFixture.h"
#include "KorvaltCore.Game/Controllers/VCamControllers/VirtualCameraController.h"

namespace KorvaltCore::IdleArcade {
namespace {

TEST_F(CarryingTest, ZonesPullTheCameraBackUntilThePlayerHasLeftThemAll) {
    // Along x, Wide covers -7 to -3 and Wider -10 to -6. The stop for -7 ends up to 0.3 short of
    // it, where both apply and 22 stays.
    BootStore(fmt::format(R"(
        {{"name": "Wide", "position": [-5, 0, 0], "components": {{"MainVCamDistanceZoomSensor": {{"_distance": 22}},
            "BoxCollider": {{"isTrigger": true, "center": [0, 1, 0], "size": [4, 2, 4]}}}}}},
        {{"name": "Wider", "position": [-8, 0, 0], "components": {{"MainVCamDistanceZoomSensor": {{"_distance": 20}},
            "BoxCollider": {{"isTrigger": true, "center": [0, 1, 0], "size": [4, 2, 4]}}}}}},
        {})",
                          QuickStorage));
    const CameraFraming& framing = *Resolve<VirtualCameraController>()->main()->framing();
    const float start = framing.cameraDistance;
    for (const auto& [x, distance] : {std::pair{-4.0f, 22.0f}, {-7.0f, 22.0f}, {-9.5f, 20.0f}, {0.0f, start}}) {
        SCOPED_TRACE(x);
        ASSERT_TRUE(WalkTo({x, 0, 0}));
        // Gives the camera time to ease to within 0.05.
        RunFor(4.5s);
        EXPECT_NEAR(framing.cameraDistance, distance, 0.05f);
    }
}

}
}
