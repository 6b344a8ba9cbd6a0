/*
 * Plays product mini games on a bench added to the fixture store, from the walk up to it through
 * play to the exit. The levels are written as JSON content, and a configure hook names the one to
 * run, so PlayOn has to come before BootStore. The nails and sorting levels build on the bench
 * level and override parts of it. An installer on the bench binds a small test controller in the
 * bench's own container, and the tests resolve it from there to read how far the work or the
 * sorting has come.
 */
#include "KorvaltCore.Game/LevelSystem/LevelsCollections.h"
#include "KorvaltCore.IdleArcade/Controllers/ObjectContext/ProductMiniGameControllers.h"
#include "KorvaltCore.IdleArcade/LevelItems/MiniGames/MiniGameView.h"
#include "KorvaltCore.IdleArcade/UI/IconPopUps.h"
#include "KorvaltCore.IdleArcade/UI/MiniGameControls.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "Physics/Collider.h"
#include "Rendering/Camera.h"
#include "StoreTest.h"
#include "TestSupport/Gestures.h"

namespace GameCore::GameScene {
namespace {

/// A workbench whose assembly of a crate runs on the manual clock: ten seconds of work, sped up by a held finger.
class WorkbenchController final : public ProductFastForwardMiniGameController<ProductMiniGameView> {
public:
    // Minus one stands for no work under way, which a test can tell apart from work that has
    // started but not moved, where the elapsed time is 0.
    float worked() const { return _assembleSequence.IsActive() ? _assembleSequence.elapsed() : -1; }

protected:
    void OnPlay() override {
        ProductFastForwardMiniGameController::OnPlay();
        // A manual sequence does not advance with the frames. That is why the test can wait a
        // whole second without a finger and still read exactly 0.
        _assembleSequence = Sequence::Create().Manual().AppendInterval(WorkSeconds).Link(this);
    }

private:
    // The slider shows worked time as a share of this length, so 8 seconds read 0.8. The test
    // stops at 9.125 seconds, short of the end; a smaller value would let the assembly finish
    // before the exit button is tried.
    static constexpr float WorkSeconds = 10;
};

class WorkbenchInstaller final : public Installer {
public:
    // The key given here has to match the one in the level's JSON, where "_view" points at the
    // bench's ProductMiniGameView.
    void Describe(Fields& fields) override { fields("_view", _view); }
    void InstallBindings() override {
        container->BindInstance(_view.get());
        BindDefault<WorkbenchController>(container);
    }

private:
    Ref<ProductMiniGameView> _view;
};

/// A sorting table: the player taps the bolts on it, and each tap on one counts.
class SortingController final : public ProductTapMiniGameController<ProductMiniGameView> {
public:
    int sorted = 0;

protected:
    void OnPlay() override {
        ProductTapMiniGameController::OnPlay();
        // Casting is switched on when play begins, not when the controller is made. The test's
        // first tap on the bolt, before the player gets to the table, must leave the count at 0.
        EnableCast();
    }
    // The bolt and the nut have colliders of the same size, so the object's name decides.
    // Returning false leaves a tap on anything else uncounted.
    bool OnCast(const RaycastHit& hit) override {
        if (hit.collider->sceneObject()->name() != "Bolt") {
            return false;
        }
        ++sorted;
        return true;
    }
};

class SortingInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields("_view", _view); }
    void InstallBindings() override {
        container->BindInstance(_view.get());
        BindDefault<SortingController>(container);
    }

private:
    Ref<ProductMiniGameView> _view;
};

CONTENT_TYPE(WorkbenchInstaller);
CONTENT_TYPE(SortingInstaller);

// Repeats the bench's position from the level's JSON, [3, 0, -2]. If one moves without the other,
// the player walks to a place where no game starts.
const Vector3 BenchSpot{3, 0, -2};
const Vector2 Finger{270, 500};

/// The fixture store with a workbench in the hall that makes the living room's crates, and its slider and exit button.
class ProductMiniGameTest : public StoreTest {
protected:
    // Writes the content of all three levels up front and chooses the plain bench as the default.
    // A test that wants another level calls PlayOn again before it boots.
    ProductMiniGameTest() {
        WriteContent("BenchLevel", R"({"template": "FixtureLevel", "components": {"MiniGamesInstaller": {}},
            "children": [
              {"name": "Bench", "position": [3, 0, -2], "components": {
                  "ObjectContext": {}, "WorkbenchInstaller": {"_view": "@Bench:ProductMiniGameView"},
                  "BoxCollider": {"isTrigger": true, "size": [1.4, 1, 1.4], "center": [0, 0.5, 0]},
                  "ProductMiniGameView": {"_vCam": "@Bench/Camera:VirtualCamera",
                                          "_dataConfig": "Configs/Products/LivingRoomCrate", "_txtMax": "@Bench/Max:WorldText"},
                  "InteractMiniGame": {}},
               "children": [{"name": "Camera", "position": [0, 6, -5], "rotation": [45, 0, 0],
                             "components": {"VirtualCamera": {"priority": 0}}},
                            {"name": "Max", "position": [0, 2, 0], "active": false, "components": {"WorldText": {}}}]},
              {"name": "Hud", "layer": "UI", "components": {"RectTransform": {}, "Canvas": {"sortingOrder": 5}, "CanvasScaler": {}},
               "children": [
                 {"name": "Exit", "template": "Templates/UI/IconButton", "with": {"icon": "Icons/Close"},
                  "components": {"RectTransform": {"anchor": "TopLeft", "position": [120, -260], "size": 160},
                                 "ButtonExitMiniGame": {"_btn": "@Hud/Exit:Button"},
                                 "SceneBinding": {"_components": ["@Hud/Exit:ButtonExitMiniGame"], "_context": "Scene"}}},
                 {"name": "Work", "template": "Templates/UI/ProgressBar",
                  "components": {"RectTransform": {"anchor": "Top", "position": [0, -300]},
                                 "FastForwardMiniGameProgressSlider": {"_slider": "@Hud/Work:Slider"},
                                 "SceneBinding": {"_components": ["@Hud/Work:FastForwardMiniGameProgressSlider"], "_context": "Scene"}}}]}]})");
        WriteContent(
            "Configs/Products/Nails",
            R"({"type": "ProductDataConfig", "id": "Nails", "infinite": true, "viewTemplate": "Templates/Store/Crate"})");
        // Changes nothing but the product, so whatever differs from the plain bench comes from the
        // nails being infinite.
        WriteContent("NailsBenchLevel", R"({"template": "BenchLevel",
            "overrides": {"Bench": {"components": {"ProductMiniGameView": {"_dataConfig": "Configs/Products/Nails"}}}}})");
        // Setting WorkbenchInstaller to null takes it off the bench, which leaves the sorting
        // controller as the one game bound there. The bolt and the nut lie at z -1 and -3, on
        // either side of the bench at -2.
        WriteContent("SortingLevel", R"({"template": "BenchLevel",
            "overrides": {"Bench": {"components": {"WorkbenchInstaller": null,
                                                   "SortingInstaller": {"_view": "@Bench:ProductMiniGameView"}}}},
            "children": [{"name": "Bolt", "position": [3, 0.5, -1], "components": {"BoxCollider": {"size": [0.6, 0.6, 0.6]}}},
                         {"name": "Nut", "position": [3, 0.5, -3], "components": {"BoxCollider": {"size": [0.6, 0.6, 0.6]}}}]})");
        PlayOn("BenchLevel");
    }

    /// The story is that one level.
    void PlayOn(std::string_view level) {
        // The list is written under the same name each time, so a later call replaces the earlier
        // choice. The doubled braces are how fmt writes a literal brace.
        WriteContent("BenchLevels",
                     fmt::format(R"({{"type": "SimpleStoryLevelsCollection", "_levelsRef": ["{}"]}})", level));
        // The collection is loaded inside the hook, so it is read when the hook runs and not when
        // PlayOn is called.
        configure = [](GameCoreSettings& settings) {
            settings.levels.storyLevelsCollection = Resources::Load<SimpleStoryLevelsCollection>("BenchLevels");
            settings.eventCatcher.enableCast = true;
        };
    }

    // Works on levels that keep the WorkbenchInstaller; the sorting level drops it, and nothing
    // binds this controller there.
    WorkbenchController& bench() const {
        return *Find<ObjectContext>("Bench")->container().Resolve<WorkbenchController>();
    }
    std::size_t orderPopUps() const { return Scenes::Get().FindComponents<OrderPopUp>().size(); }
};

TEST_F(ProductMiniGameTest, AHeldFingerSpeedsTheWorkUpToTwiceAndLettingGoStopsItAndStartsAgainFromOnce) {
    BootStore();
    Gestures::TapAt({270, 300}); // play
    EXPECT_EQ(orderPopUps(), 1u) << "the bench asks for its product";
    auto* slider = Find<FastForwardMiniGameProgressSlider>("Hud/Work");
    EXPECT_FALSE(slider->sceneObject()->activeSelf());

    ASSERT_TRUE(WalkTo(BenchSpot, 0.5f));
    ASSERT_TRUE(RunUntil([&] { return bench().worked() >= 0; }, 5s)) << "the work starts once the camera is there";
    EXPECT_TRUE(slider->sceneObject()->activeSelf());
    RunFor(1s);
    EXPECT_FLOAT_EQ(bench().worked(), 0) << "no finger, no work";

    // Four seconds held: 1 + 0.25 a second, so 4 + 2 seconds of work; from then on twice the time.
    Gestures::Press(Finger);
    RunFor(4s);
    EXPECT_NEAR(bench().worked(), 6, 0.1f);
    RunFor(1s);
    // At the cap the fifth second adds 2, from 6 to 8. A speed still climbing would add 2.125 and
    // give 8.125, just outside the tolerance.
    EXPECT_NEAR(bench().worked(), 8, 0.1f);
    EXPECT_NEAR(slider->value(), 0.8f, 0.02f);

    Gestures::Release();
    RunFor(1s);
    // The second without a finger adds nothing, but the 8 seconds already worked are kept.
    EXPECT_NEAR(bench().worked(), 8, 0.1f);
    Gestures::Press(Finger);
    RunFor(1s);
    // The speed starts again at 1 and gains 0.25 over the second, which averages 1.125: 8 + 1.125
    // = 9.125. Had it stayed at twice, the work would have reached its full 10 seconds.
    EXPECT_NEAR(bench().worked(), 9.125f, 0.1f) << "from once again";
    Gestures::Release();

    ASSERT_TRUE(Gestures::Tap(Find<Button>("Hud/Exit")));
    EXPECT_EQ(bench().worked(), -1) << "stopping drops the work";
    // The work is gone at once, while the slider may take a moment to hide, so this one is waited
    // for.
    ASSERT_TRUE(RunUntil([&] { return !slider->sceneObject()->activeSelf(); }, 3s));
}

TEST_F(ProductMiniGameTest, ATapGameHearsTapsOnlyWhilePlayedAndTakesTheThingTapped) {
    PlayOn("SortingLevel");
    BootStore();
    Gestures::TapAt({270, 300});
    auto& sorting = *Find<ObjectContext>("Bench")->container().Resolve<SortingController>();
    // The screen point is worked out anew for each tap, because the bench's own camera can change
    // the view between the first tap and the later ones.
    const auto tapOn = [this](std::string_view name) {
        Gestures::TapAt(Vector2(Camera::main()->WorldToScreenPoint(Find<Collider>(name)->bounds().center)));
    };
    tapOn("Bolt");
    EXPECT_EQ(sorting.sorted, 0) << "not yet playing";

    ASSERT_TRUE(WalkTo(BenchSpot, 0.5f));
    ASSERT_TRUE(RunUntil([&] { return Find<ProductMiniGameView>("Bench")->playing(); }, 5s));
    RunFor(1s);
    tapOn("Bolt");
    tapOn("Nut");
    tapOn("Bolt");
    // Three taps, of which the nut's does not count: 1 + 0 + 1 = 2.
    EXPECT_EQ(sorting.sorted, 2);
}

TEST_F(ProductMiniGameTest, ABenchForAProductThatNeverRunsOutSaysItCannotBeAndAsksForNothing) {
    PlayOn("NailsBenchLevel");
    // The expected error is registered before the boot, so that it is already in place when the
    // bench reports it.
    ExpectError("Product mini game could be run only for limited products. Not for infinite!");
    BootStore();
    Gestures::TapAt({270, 300});
    EXPECT_EQ(orderPopUps(), 0u);
}

}
}
