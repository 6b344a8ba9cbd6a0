/*
 * Drives the loading scene frame by frame and checks how its bar, its fade and its handover to the
 * game scene are timed. The fixture begins the load itself and keeps handles to the bar and to the
 * loader's object, so each test starts with the loader up. From there a test steps the clock until
 * the level has started or the loader is destroyed, and compares the times it has seen.
 */
#include "GameCore.LoadScene/LoadGameScene.h"

#include "Content/SceneLoading.h"
#include "Host/HeadlessHost.h"
#include "KorvaltCore.Game/Views/UI/TransitionOverlays/TransitionOverlayManager.h"
#include "LevelSupport/LevelTest.h"
#include "Rendering/Screen.h"

namespace GameCore {
namespace {

using namespace KorvaltCore::Game;

class LoadGameSceneTest : public LevelTest {
protected:
    void SetUp() override {
        GameCoreSettings& settings = *GameCoreSettings::def();
        settings.ads.enableBanner = settings.ads.enableInterstitial = settings.ads.enableRewardedVideo = {};
        SceneLoading::Begin("LoadScene");
        // The loader must exist before its bar and object are looked up; a failure here ends
        // SetUp, and googletest then skips the test body.
        ASSERT_TRUE(RunUntil([] { return Scenes::Get().FindComponent<LoadGameScene>() != nullptr; }, 1s));
        bar = Scenes::Get().FindComponent<Slider>();
        loader = Scenes::Get().FindComponent<LoadGameScene>()->sceneObject();
    }

    Ref<Slider> bar;
    Ref<SceneObject> loader;
};

TEST_F(LoadGameSceneTest, TheBarFollowsTheLoadAndJumpsToItsMarksThenTheLoaderFadesAndGoes) {
    const double loaderUpAt = Time::timeAsDouble();
    std::vector<float> shown;
    std::vector<double> shownAt;
    double gameSceneAt = -1;
    double fadeStartAt = -1;
    bool gameSceneActiveWhileShown = false;
    bool coverSeen = false;
    bool coverShownThroughTheLoader = false;
    while (loader && shown.size() < 2000) {
        Step();
        // Only changes are kept, and both lists grow together, so an index into one gives the time
        // of the value in the other.
        if (bar && (shown.empty() || shown.back() != bar->value())) {
            shown.push_back(bar->value());
            shownAt.push_back(Time::timeAsDouble());
        }
        if (gameSceneAt < 0 && Scenes::Get().Find(KCStr::GameScene)) {
            gameSceneAt = Time::timeAsDouble();
        }
        if (fadeStartAt < 0 && loader && loader->GetComponent<CanvasGroup>()->alpha < 1) {
            fadeStartAt = Time::timeAsDouble();
        }
        const auto* covers = Scenes::Get().FindComponent<TransitionOverlayManager>();
        if (const TransitionOverlay* cover = covers ? covers->overlay() : nullptr; cover && loader) {
            coverSeen = true;
            // The flag gathers over all frames, so a single frame with the cover active while the
            // loader is partly transparent fails the test.
            coverShownThroughTheLoader |=
                cover->sceneObject()->activeSelf() && loader->GetComponent<CanvasGroup>()->alpha < 1;
        }
        if (loader && Scenes::Get().Find(KCStr::GameScene) && level() && level()->started()) {
            gameSceneActiveWhileShown = true;
        }
    }
    ASSERT_TRUE(loader.IsDestroyed()) << "the loader unloads itself";
    EXPECT_TRUE(gameSceneActiveWhileShown) << "it stays up until the level has run";
    EXPECT_TRUE(coverSeen);
    EXPECT_FALSE(coverShownThroughTheLoader) << "the scene-change cover lifts behind the loader";
    EXPECT_EQ(Scenes::Get().active()->name(), KCStr::GameScene);
    ASSERT_GE(shown.size(), 2u);
    // Neighbours in the list differ, so sorted here means that the bar rises at each change and
    // never falls back.
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_EQ(shown.back(), 1);
    for (const float value : shown) {
        // 0.5, 0.9 and 1 pass, while 0.95 would show the bar creeping between the marks instead of
        // jumping.
        EXPECT_TRUE(value < 0.9f || value == 0.9f || value == 1) << value << " lies between the marks";
    }

    // A pause of 0.1 s comes before the load and another before the bar jumps to its held mark, so the bar reaches
    // it no sooner than 0.2 s after the loader is up, though the file is read within a frame; the fade takes 0.3 s.
    const double frame = HeadlessHost::FrameSeconds;
    const auto held = std::ranges::find(shown, 0.9f);
    ASSERT_NE(held, shown.end());
    const double heldAt = shownAt[held - shown.begin()];
    EXPECT_GE(heldAt - loaderUpAt, 0.2 - frame);
    EXPECT_LT(heldAt - loaderUpAt, 0.2 + 4 * frame) << "the pauses are short";
    // A game scene that was never seen leaves -1 here and fails as well.
    EXPECT_GE(gameSceneAt, heldAt);
    ASSERT_GE(fadeStartAt, 0);
    // No step has run since the loop ended, so the current time is still that of the frame in
    // which the loader went.
    EXPECT_NEAR(Time::timeAsDouble() - fadeStartAt, 0.3, 2 * frame);
}

TEST_F(LoadGameSceneTest, TheStoreIsThereSoonAfterItsLevelIsReady) {
    ASSERT_TRUE(RunUntil([&] { return level() && level()->started(); }, 5s));
    const double readyAt = Time::timeAsDouble();
    ASSERT_TRUE(RunUntil([&] { return loader.IsDestroyed(); }, 2s));
    // The level's own start and one short fade, with no wait for the cover's fade (0.6 s), which the loader hides.
    EXPECT_LT(Time::timeAsDouble() - readyAt, 0.5);
    const auto* covers = Scenes::Get().FindComponent<TransitionOverlayManager>();
    ASSERT_TRUE(covers && covers->overlay());
    EXPECT_FALSE(covers->overlay()->sceneObject()->activeSelf());
    EXPECT_FALSE(covers->overlay()->active);
}

TEST_F(LoadGameSceneTest, TheGameTakesTouchesWhileTheLoaderStillFades) {
    ASSERT_TRUE(RunUntil([&] { return level() && level()->started(); }, 5s));
    // The loader must still be there, or the checks below would prove nothing about input during
    // the fade.
    ASSERT_TRUE(loader);
    EXPECT_FALSE(loader->GetComponentInChildren<EventSystem>(true)) << "the loader gave up its own input";
    ASSERT_TRUE(EventSystem::current());
    const SceneObject* hit = EventSystem::Raycast(Screen::size() / 2.0f);
    ASSERT_TRUE(hit);
    EXPECT_FALSE(hit->transform()->IsChildOf(loader->transform())) << hit->path();
    EXPECT_TRUE(RunUntil([&] { return loader.IsDestroyed(); }, 2s));
}
}
}
