/*
 * Checks switching between virtual cameras, distance requests, camera shake and the fitters that
 * adapt a camera to the screen's shape. The fixture boots a level with two inactive cameras beside
 * the main one and keeps the switching controller. Tests then let time run and read the position,
 * distance or noise that results. Where a change takes time, the waits are chosen to fall just
 * before or just after its end.
 */
#include "KorvaltCore.Game/Controllers/CameraFitters/CameraFitters.h"
#include "KorvaltCore.Game/Controllers/VCamControllers/MainVCamDistanceController.h"
#include "KorvaltCore.Game/Controllers/VCamControllers/VCamMainShakeController.h"
#include "LevelSupport/LevelTest.h"
#include "Rendering/Screen.h"

using testing::ElementsAre;

namespace KorvaltCore::Game {
namespace {

class VirtualCamerasTest : public LevelTest {
protected:
    void SetUp() override {
        // Each camera has its own position, so the position of the rendering camera tells which
        // one is live. Both start inactive and are still found by id.
        Boot(R"("children": [
            {"name": "Room", "active": false, "position": [9, 9, 9], "components": {"VirtualCamera": {}, "VirtualCameraId": {"_id": "Room"}}},
            {"name": "Door", "active": false, "position": [3, 4, 5], "components": {"VirtualCamera": {}, "VirtualCameraId": {"_id": "Door"}}}])");
        cameras = Resolve<VirtualCameraController>();
    }

    float distance() const { return cameras->main()->framing()->cameraDistance; }

    Ref<VirtualCameraController> cameras;
};

TEST_F(VirtualCamerasTest, ShowsACameraForAWhileAndReturnsEvenWhilePaused) {
    std::vector<std::string> heard;
    cameras->onCameraSwitchStart.On(this, [&] { heard.emplace_back("start"); });
    cameras->onCameraSwitchComplete.On(this, [&] { heard.emplace_back("complete"); });
    cameras->onMainCameraActive.On(this, [&] { heard.emplace_back("main"); });
    hub().Get<KCSgnl::VirtualCameraSignals::Switch>().On(
        this, [&](VirtualCamera* from, VirtualCamera* to) { heard.push_back(from->name() + ">" + to->name()); });
    // With game time stopped, the blends and the return below can only advance on unscaled time.
    Time::SetTimeScale(0);

    // The main camera is already live, so this adds nothing to the recorded list.
    cameras->SetActiveMain();
    // Room is blended to for 1 second and then held for 2. At 0.9 s the blend is still unfinished,
    // at 2.9 s the return due at 3 s has not begun, and by 4.2 s the camera is back on Main.
    cameras->SetActive(cameras->Get("Room"), 2, 1);
    RunFor(0.9s);
    EXPECT_THAT(heard, ElementsAre("Main>Room", "start"));
    RunFor(2s);
    EXPECT_THAT(Camera::main()->transform()->position(), IsAt(9, 9, 9));
    RunFor(1.3s);
    EXPECT_THAT(heard, ElementsAre("Main>Room", "start", "complete", "main", "Room>Main", "start", "complete"));
}

TEST_F(VirtualCamerasTest, ALaterSwitchCancelsTheReturnAndBadIdsChangeNothing) {
    cameras->SetActive(cameras->Get("Room"), 1, 0);
    // Replaces Room before its hold of 1 second is over. If the return were still pending, the 2
    // seconds below would end on the main camera and not at Door.
    cameras->SetActive("Door");
    ExpectError("Does not contain virtual camera with id Attic");
    cameras->SetActive("Attic");
    ExpectError("Already have virtual camera with such id: Door");
    // An id that is taken keeps its first camera, as the last check shows.
    cameras->Add("Door", cameras->main());
    RunFor(2s);
    EXPECT_THAT(Camera::main()->transform()->position(), IsAt(3, 4, 5));
    EXPECT_EQ(cameras->Get("Door"), Find<VirtualCamera>("Door"));
}

TEST_F(VirtualCamerasTest, TheLargestRequestedDistanceWins) {
    auto* distances = Resolve<MainVCamDistanceController>();
    const float usual = distance();
    // Requests stay side by side: when the larger is withdrawn, the smaller one takes over, and
    // the usual distance comes back only after the last is gone. A request is withdrawn by its
    // value, so the same sum must be passed again.
    distances->RequestDistance(usual + 8);
    distances->RequestDistance(usual + 3);
    RunFor(4.1s);
    EXPECT_EQ(distance(), usual + 8);
    distances->RemoveRequestedDistance(usual + 8);
    RunFor(4.1s);
    EXPECT_EQ(distance(), usual + 3);

    // Asked for again before the camera has left, it must stay.
    distances->RemoveRequestedDistance(usual + 3);
    distances->RequestDistance(usual + 3);
    RunFor(4.1s);
    EXPECT_EQ(distance(), usual + 3);
    distances->RemoveRequestedDistance(usual + 3);
    RunFor(4.1s);
    EXPECT_EQ(distance(), usual);
}

TEST_F(VirtualCamerasTest, AShakeDiesDownEvenly) {
    Resolve<VCamMainShakeController>()->Shake(4, 1);
    RunFor(0.25s);
    // A quarter of the one second has passed, so 4 * (1 - 0.25) = 3 is left. The tolerance allows
    // for the length of a frame.
    EXPECT_NEAR(cameras->main()->noise()->amplitudeGain, 3, 0.1f);
    RunFor(1s);
    EXPECT_EQ(cameras->main()->noise()->amplitudeGain, 0);
}

TEST_F(VirtualCamerasTest, FittersFollowTheShapeOfTheScreen) {
    Screen::Resize({500, 800});
    const Transform* fitted = Spawn(R"({"children": [
        {"components": {"Camera": {"fieldOfView": 90}, "CameraFitterByWorldWidth": {"cam": "@.", "centerX": 2, "_updateMethod": "LateUpdate"}}},
        {"components": {"CameraFitterZByScreenRatio": {"_originalPosition": [0, 1, 0], "_lowerRatio": 0.5, "_upperRatio": 0.75, "_upperOffsetZ": -4}}}]})")
                                  ->transform();
    Step(2);
    // The screen is 500 / 800 = 0.625 as wide as it is high. At distance 8 a view of 90 degrees is
    // 16 high and so 10 wide, and x comes from centerX.
    EXPECT_THAT(fitted->GetChild(0)->position(), IsAt(2, 0, -8));
    EXPECT_THAT(fitted->GetChild(1)->position(), IsAt(0, 0, 0));
    // This fitter names no update method and has stayed at the origin until now. The ratio 0.625
    // lies halfway between 0.5 and 0.75, so half of the offset -4 is added to its original
    // position.
    fitted->GetChild(1)->GetComponent<CameraFitter>()->UpdateSelf();
    EXPECT_THAT(fitted->GetChild(1)->position(), IsAt(0, 1, -2));
}

TEST_F(VirtualCamerasTest, AFramingFitterKeepsTheWidthOfTheWorldOnEveryScreen) {
    const auto spawnFitted = [&] {
        return Spawn(R"({"components": {"VirtualCamera": {"fieldOfView": 90}, "CameraFraming": {"cameraDistance": 30},
            "CameraFramingFitterByWorldWidth": {"width": 10, "minDistance": 4}}})")
            ->GetComponent<CameraFraming>();
    };
    Screen::Resize({500, 800});
    const CameraFraming* phone = spawnFitted();
    EXPECT_NEAR(phone->cameraDistance, 8, 1e-4f); // a frustum 16 high at 90 degrees
    Screen::Resize({500, 1000});
    EXPECT_NEAR(phone->cameraDistance, 8, 1e-4f) << "it fits when it wakes, not every frame";
    // At a ratio of 0.5 a width of 10 needs a height of 20, hence distance 10. The wide screen
    // would need only about 2.8, so the minimum of 4 holds there.
    EXPECT_NEAR(spawnFitted()->cameraDistance, 10, 1e-4f);
    Screen::Resize({1600, 900});
    EXPECT_EQ(spawnFitted()->cameraDistance, 4);

    Screen::Resize({500, 800});
    const CameraFraming* pitched =
        Spawn(R"({"rotation": [45, 0, 0], "components": {"VirtualCamera": {"fieldOfView": 45},
        "CameraFraming": {}, "CameraFramingFitterByWorldWidth": {"width": 10, "nearestGroundZ": -6}}})")
            ->GetComponent<CameraFraming>();
    // The bottom edge of the screen meets the ground 8 short of the framed point.
    EXPECT_NEAR(pitched->focusMin.z, 2, 1e-3f);
    EXPECT_EQ(phone->focusMin.z, -std::numeric_limits<float>::infinity()) << "no ground limit, no hold";
}

}
}
