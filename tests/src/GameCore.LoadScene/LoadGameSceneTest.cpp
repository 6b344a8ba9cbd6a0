#include "GameCore.LoadScene/LoadGameScene.h"

#include "Content/SceneLoading.h"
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
        ASSERT_TRUE(RunUntil([] { return Scenes::Get().FindComponent<LoadGameScene>() != nullptr; }, 1s));
        bar = Scenes::Get().FindComponent<Slider>();
        loader = Scenes::Get().FindComponent<LoadGameScene>()->sceneObject();
    }

    Ref<Slider> bar;
    Ref<SceneObject> loader;
};

TEST_F(LoadGameSceneTest, TheBarFollowsTheLoadAndJumpsToItsMarksThenTheLoaderFadesAndGoes) {
    std::vector<float> shown;
    bool gameSceneActiveWhileShown = false;
    bool coverSeen = false;
    bool coverShownThroughTheLoader = false;
    while (loader && shown.size() < 2000) {
        Step();
        if (bar && (shown.empty() || shown.back() != bar->value())) {
            shown.push_back(bar->value());
        }
        const auto* covers = Scenes::Get().FindComponent<TransitionOverlayManager>();
        if (const TransitionOverlay* cover = covers ? covers->overlay() : nullptr; cover && loader) {
            coverSeen = true;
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
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_EQ(shown.back(), 1);
    for (const float value : shown) {
        EXPECT_TRUE(value < 0.9f || value == 0.9f || value == 1) << value << " lies between the marks";
    }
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
