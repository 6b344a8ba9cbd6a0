#include "GameCore.GameScene/Module.h"
#include "GameCore.GameScene/States/GameSceneStateMachine.h"
#include "KorvaltCore.Game/Configs/BoosterDataConfig.h"
#include "KorvaltCore.Game/Controllers/LevelEndWindowController.h"
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/LevelSystem/LevelsCollections.h"
#include "KorvaltCore.Game/Views/UI/Windows/UIWindow.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "LevelSupport/LevelTest.h"
#include "Rendering/Screen.h"
#include "Services/Advertising.h"
#include "TestSupport/InterfaceChecks.h"

namespace GameCore::GameScene {
namespace {

struct Shape {
    std::string name;
    Vector2Int size;
    std::optional<Rect> safeArea;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

/// The level's end windows, through which a bonus level ends; the store itself has no bonus levels.
class EndWindowsInstaller final : public Installer {
    void InstallBindings() override { BindDefault<LevelEndWindowController>(container); }
};

CONTENT_TYPE(EndWindowsInstaller);

/// Every window of the settings, opened on a small phone, on a tall one with a notch and a home bar, and on a tablet,
/// with the banner up. Set SHOWROOM_SHOTS to a folder to keep the pictures.
class WindowShapesTest : public LevelTest, public testing::WithParamInterface<Shape> {
protected:
    WindowShapesTest() : LevelTest({"src/GameCore.GameScene/content"}) {
        WriteContent("WindowsLevel", R"({"template": "FixtureLevel", "components": {"EndWindowsInstaller": {}}})");
        WriteContent("WindowsLevels", R"({"type": "SimpleStoryLevelsCollection", "_levelsRef": ["WindowsLevel"]})");
        WriteContent("BonusLevels", R"({"type": "SimpleStoryLevelsCollection", "_levelsRef": ["WindowsLevel"]})");
        WriteContent("Boosters/Speed", R"({"type": "BoosterDataConfig", "id": "Speed", "label": "Sprint",
            "description": "Run faster for a while.", "earnAmount": 2})");
        // Every window that a flag brings.
        configure = [](GameCoreSettings& settings) {
            settings.levels.storyLevelsCollection = Resources::Load<SimpleStoryLevelsCollection>("WindowsLevels");
            settings.bonusLevels.enable = BoolPlatformDecoupledConfig(true);
            settings.bonusLevels.collection = Resources::Load<SimpleStoryLevelsCollection>("BonusLevels");
            settings.boosters.enable = BoolPlatformDecoupledConfig(true);
            settings.boosters.dataConfigs = {Resources::Load<BoosterDataConfig>("Boosters/Speed")};
            settings.revive.enable = BoolPlatformDecoupledConfig(true);
        };
    }

    void SetUp() override {
        Screen::Resize(GetParam().size, GetParam().safeArea);
        Boot();
        RunFor(2s); // the cover has lifted
        Advertising& ads = Advertising::Get();
        ads.Initialize();
        Step();
        ads.LoadBanner();
        Step(2);
        ASSERT_TRUE(ads.isBannerShown());
    }
};

TEST_P(WindowShapesTest, EveryWindowKeepsItsPanelWordsAndButtonsOnScreenClearOfTheNotchAndTheBanner) {
    // Clear of the notch and the home bar, and of the banner.
    ASSERT_GT(InterfaceChecks::BannerTop(), 0) << "the banner is up";
    const Rect area = InterfaceChecks::InterfaceArea();
    for (const auto& ref : GameCoreSettings::def()->uiWindows.templateRefs) {
        SCOPED_TRACE(ref.id);
        Ref<UIWindow> shown;
        Resolve<UIWindowFactory>()->Create<UIWindow>(ref.id, {level(), [&](UIWindow* window) {
                                                                  shown = window;
                                                                  window->Show();
                                                              }});
        ASSERT_TRUE(RunUntil([&] { return shown != nullptr; }, 2s));
        RunFor(2.5s); // shown, and the late buttons have come in
        Screenshot(fmt::format("{}{}", ref.id, GetParam().name));

        InterfaceChecks::ExpectInside(*shown, area);
        if (shown) {
            shown->Hide();
        }
        ASSERT_TRUE(RunUntil([&] { return !shown; }, 3s));
        // A level-end window has ended play; the next one needs it back.
        auto* states = Resolve<GameSceneStateMachine>();
        if (dynamic_cast<GameSceneStateMachine::End*>(states->state())) {
            states->SetState<GameSceneStateMachine::Play>();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapesTest,
                         testing::Values(Shape{"SmallPhone", {540, 960}},
                                         Shape{"TallPhone", {1080, 2400}, Rect{{0, 70}, {1080, 2230}}},
                                         Shape{"Tablet", {1536, 2048}}, Shape{"WideWindow", {1200, 700}},
                                         Shape{"LowWideWindow", {960, 540}}),
                         [](const auto& shape) { return shape.param.name; });

}
}
