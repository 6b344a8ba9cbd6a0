#include "GameCore.GameScene/Module.h"
#include "GameCore.GameScene/States/GameSceneStateMachine.h"
#include "KorvaltCore.Game/Configs/BoosterDataConfig.h"
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/LevelSystem/LevelsCollections.h"
#include "KorvaltCore.Game/Views/UI/Windows/UIWindow.h"
#include "LevelSupport/LevelTest.h"
#include "Rendering/Screen.h"
#include "Services/Advertising.h"
#include "UI/Button.h"
#include "UI/RectTransform.h"
#include "UI/Text.h"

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

/// Every window of the settings, opened on a small phone, on a tall one with a notch and a home bar, and on a tablet,
/// with the banner up. Set SHOWROOM_SHOTS to a folder to keep the pictures.
class WindowShapesTest : public LevelTest, public testing::WithParamInterface<Shape> {
protected:
    WindowShapesTest() : LevelTest({"src/GameCore.GameScene/content"}) {
        WriteContent("BonusLevels", R"({"type": "SimpleStoryLevelsCollection", "_levelsRef": ["FixtureLevel"]})");
        WriteContent("Boosters/Speed", R"({"type": "BoosterDataConfig", "id": "Speed", "label": "Sprint",
            "description": "Run faster for a while.", "earnAmount": 2})");
        // Every window that a flag brings.
        configure = [](GameCoreSettings& settings) {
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

    /// The lowest that the interface may reach: the top of the banner, or of the home bar below the safe area.
    static float Floor() {
        float floor = Screen::safeArea().min().y;
        for (RectTransform* strip : Scenes::Get().FindComponents<RectTransform>()) {
            if (strip->name() == "Banner" && strip->sceneObject()->activeInHierarchy()) {
                floor = std::max(floor, strip->screenRect().max().y);
            }
        }
        return floor;
    }
};

TEST_P(WindowShapesTest, EveryWindowKeepsItsPanelWordsAndButtonsOnScreenClearOfTheNotchAndTheBanner) {
    const float floor = Floor();
    ASSERT_GT(floor, 0) << "the banner is up";
    const Rect safe = Screen::safeArea();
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

        int checked = 0;
        for (RectTransform* element : shown->GetComponentsInChildren<RectTransform>()) {
            const bool words = element->GetComponent<Text>() && !element->GetComponent<Text>()->text().empty();
            const bool panel = element->name() == "Panel";
            if (!element->sceneObject()->activeInHierarchy() ||
                (!words && !panel && !element->GetComponent<Button>())) {
                continue;
            }
            const Rect rect = element->screenRect();
            ++checked;
            EXPECT_GE(rect.min().x, safe.min().x - 0.5f) << element->name();
            EXPECT_LE(rect.max().x, safe.max().x + 0.5f) << element->name();
            EXPECT_LE(rect.max().y, safe.max().y + 0.5f) << element->name() << " under the notch";
            EXPECT_GE(rect.min().y, floor - 0.5f) << element->name() << " behind the banner";
        }
        EXPECT_GT(checked, 0);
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
                                         Shape{"Tablet", {1536, 2048}}),
                         [](const auto& shape) { return shape.param.name; });

}
}
