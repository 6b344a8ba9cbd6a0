/*
 * Checks what the scene's setup produces: content that loads, save keys for the exhibitions, and
 * cheat buttons that switch renderers off and on. The cheat test binds its own panel before the
 * boot, then reads the drawn controls by their text and taps them as a player would.
 */
#include "DebugUI/DebugGui.h"
#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionSlotsFillingController.h"
#include "KorvaltCore.Game/API/ICheatPanelGUI.h"
#include "Rendering/ShapeRenderer.h"
#include "Rendering/SpriteRenderer.h"
#include "Rendering/WorldText.h"
#include "StoreTest.h"
#include "TestSupport/Gestures.h"

namespace GameCore::GameScene {

namespace {

using SceneInstallerTest = StoreTest;

/// Draws its entries straight on the screen.
class BarePanel final : public Implements<Service, ICheatPanelGUI> {
public:
    bool active() const override { return true; }
    void SetActive(bool) override {}
    // The entries are drawn with a fixed area of 400 by 900, whatever the screen.
    void OnGUI() override { _entries.Invoke(400, 900); }
    // The order passed with an entry is ignored; the test finds its buttons by text, so their
    // places do not matter.
    void Add(Callback<float, float> onGui, int) override { _entries.Add(std::move(onGui)); }

private:
    Event<float, float> _entries;
};

TEST_F(SceneInstallerTest, TheStoresTemplatesAndConfigsLoad) {
    std::vector<std::string> paths = {"Templates/UI/FurniturePresenter"};
    for (const char* folder : {"Templates/Store", "Configs"}) {
        std::ranges::copy(Resources::List(folder), std::back_inserter(paths));
    }
    // Without a lower bound, folders that list nothing would let the loop below pass with hardly
    // anything checked.
    EXPECT_GE(paths.size(), 7u);
    for (const std::string& path : paths) {
        EXPECT_TRUE(Resources::Check(path)) << path;
    }
}

TEST_F(SceneInstallerTest, ExhibitionsAreSavedUnderTheirPlaceInTheRoomNotTheirName) {
    BootStore();
    const auto key = [&](std::string_view exhibition) {
        return std::string(tier("Bedroom", exhibition, 0)->slots().front()->fillingController->saveData->key());
    };
    // Beds and Wardrobes come out as 0 and 1, their index within the room, so renaming an
    // exhibition leaves its key alone while reordering changes it.
    EXPECT_EQ(key("Beds"), "BedroomExhibition0SlotsFilling");
    EXPECT_EQ(key("Wardrobes"), "BedroomExhibition1SlotsFilling");
    EXPECT_EQ(std::string(slot(1, 0)->fillingController->saveData->key()), "LivingRoomExhibition0SlotsFilling");
}

TEST_F(SceneInstallerTest, CheatsHideTheFlatShapesAndTheWorldTextsAndBringThemBack) {
    const auto panel = std::make_shared<BarePanel>();
    Container::Static().BindInstance(panel).AsInterfaces();
    DebugGui::Get().Listen({panel, &BarePanel::OnGUI});
    BootStore();

    const auto press = [&](std::string_view text) {
        // One step draws the controls afresh. A button's text carries its state, so "Shapes: On"
        // has become "Shapes: Off" after the first press.
        Step();
        const auto controls = DebugGui::Get().controls();
        const auto found = std::ranges::find(controls, text, &DebugGui::Control::text);
        ASSERT_NE(found, controls.end()) << text;
        Gestures::TapAt(found->place.center());
    };
    const auto enabled = [](const auto& renderers) {
        return std::ranges::count_if(renderers, [](const Component* renderer) { return renderer->enabled(); });
    };
    const auto shapes = Scenes::Get().FindComponents<ShapeRenderer>(true);
    const auto texts = Scenes::Get().FindComponents<WorldText>(true);
    const auto sprites = Scenes::Get().FindComponents<SpriteRenderer>(true);
    ASSERT_FALSE(shapes.empty());
    ASSERT_FALSE(texts.empty());
    ASSERT_FALSE(sprites.empty());
    // Some sprites may be off from the start, so the later check compares with this count and not
    // with the list's size.
    const auto spritesEnabled = enabled(sprites);

    press("Shapes: On");
    EXPECT_EQ(enabled(shapes), 0);
    EXPECT_EQ(enabled(texts), std::ssize(texts));
    EXPECT_EQ(enabled(sprites), spritesEnabled) << "sprites are no vector shapes";
    press("World texts: On");
    EXPECT_EQ(enabled(texts), 0);
    press("Shapes: Off");
    EXPECT_EQ(enabled(shapes), std::ssize(shapes));
}

}

}
