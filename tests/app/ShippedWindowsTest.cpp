/*
 * Boots the shipped store at three window sizes and checks that the HUD, four dialogs and two
 * placeholder adverts stay inside the area left to the interface. The fixture resizes the screen
 * before booting, so the store starts at the size under test, and waits for the banner because
 * that area ends at it. The first test opens its dialogs one after another in a single run of the
 * store, and Look sees each one opened, pictured, checked and gone before the next.
 */
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "GameCore.GameScene/UI/FurniturePresenterDialog.h"
#include "KorvaltCore.Game/Configs/UpgradePropertyDataConfig.h"
#include "KorvaltCore.Game/Controllers/UpgradesWindowController.h"
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/Views/UI/UserSettingsViews.h"
#include "KorvaltCore.Game/Views/UI/Windows/UpgradesDialog.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "KorvaltCore.IdleArcade/UI/RvGetDialog.h"
#include "Rendering/Screen.h"
#include "Services/Advertising.h"
#include "ShippedGameTest.h"
#include "TestSupport/Gestures.h"
#include "TestSupport/InterfaceChecks.h"
#include "UI/RectTransform.h"
#include "UI/Text.h"

namespace {

using namespace KorvaltCore::Game;
using namespace KorvaltCore::IdleArcade;
using GameCore::GameScene::ExhibitionSlotUnitView;
using GameCore::GameScene::FurniturePresenterDialog;

struct WindowShape {
    std::string name;
    Vector2Int size;
};

// GoogleTest finds this overload through the argument's namespace and prints the shape's name in
// its reports instead of the object's raw bytes.
void PrintTo(const WindowShape& shape, std::ostream* out) {
    *out << shape.name;
}

/// The shipped store with its banner up, in a phone's window and in the wide windows of a desktop player, with each
/// dialog that the store opens. Set SHOWROOM_SHOTS to a folder to keep the pictures.
class ShippedWindowsTest : public ShippedGameTest, public testing::WithParamInterface<WindowShape> {
protected:
    void SetUp() override {
        Screen::Resize(GetParam().size);
        Boot();
        // A fatal failure in SetUp keeps the test body from running, so nothing is measured
        // against a banner that never appeared.
        ASSERT_TRUE(RunUntil([] { return Advertising::Get().isBannerShown(); }, 5s));
    }

    /// Every panel, word and button under `root` lies on the screen and above the banner.
    static void ExpectClear(const Component& root) {
        InterfaceChecks::ExpectInside(root, InterfaceChecks::InterfaceArea());
    }

    /// Named apart from the fixture store's pictures of the same windows, which may share the folder.
    void Shoot(const std::string& what) { Screenshot("Shipped" + what + GetParam().name); }

    /// Looks at the window once it has sprung open, then closes it.
    template <class T>
    void Look(const std::string& what) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(RunUntil([] { return Scenes::Get().FindComponent<T>() != nullptr; }, 3s));
        RunFor(2.5s);
        T* window = Scenes::Get().FindComponent<T>();
        Shoot(what);
        ExpectClear(*window);
        // Taken before Hide, because the wait below ends when this reference turns false, that is,
        // when the window object is gone and not merely out of sight. A raw pointer could not
        // tell.
        Ref<T> shown = window;
        window->Hide();
        EXPECT_TRUE(RunUntil([&] { return !shown; }, 3s));
        RunFor(0.5s);
    }
};

TEST_P(ShippedWindowsTest, TheBannerKeepsAPhoneBannersHeightAndTheHudAndEveryDialogStayClearOfIt) {
    // At most a tenth of the height: 96 of 960 in the phone's window, 70 of 700 and 54 of 540 in
    // the wide ones.
    EXPECT_LE(InterfaceChecks::BannerTop(), static_cast<float>(Screen::size().y) * 0.1f) << "the banner's height";
    Shoot("Store");
    // Without this flag the test would pass even if no element were named "Hud", since the loop
    // would then check nothing.
    bool hud = false;
    for (RectTransform* element : Scenes::Get().FindComponents<RectTransform>()) {
        if (element->name() == "Hud") {
            SCOPED_TRACE("the HUD");
            ExpectClear(*element);
            hud = true;
        }
    }
    EXPECT_TRUE(hud);

    Resolve<UpgradesWindowController>()->RunWindow(
        Resources::Load<UpgradesGroupDataConfig>("Configs/Upgrades/MainCharacter"), "Upgrades", /*pause*/ true);
    Look<UpgradesDialog>("Upgrades");

    ASSERT_TRUE(Gestures::Tap(Scenes::Get().FindComponent<ButtonRunUserSettings>()));
    Look<UserSettingsDialog>("UserSettings");

    Resolve<UIWindowFactory>()->Create<RvGetDialog>(
        "RvGet", {this, [](RvGetDialog* offer) {
                      offer->rvOfferPanel()->txtRVBottom()->SetText(
                          IdleArcadeSettings::def()->softCurrencyIconCodeText + "+150");
                      offer->Show();
                  }});
    Look<RvGetDialog>("SuitcaseOffer");

    auto* presenter = Resolve<UIWindowFactory>()->Create(
        Resources::Load<FurniturePresenterDialog>("Templates/UI/FurniturePresenter"));
    presenter->Show();
    // The slot and price are set after Show, and Look's 2.5 s wait leaves time for them to appear
    // before the picture is taken.
    presenter->SetSlot(Scenes::Get().FindComponent<ExhibitionSlotUnitView>());
    presenter->SetPrice(20);
    Look<FurniturePresenterDialog>("FurniturePresenter");
}

TEST_P(ShippedWindowsTest, ThePlaceholderAdvertsKeepTheirWordsAndButtonOnTheScreen) {
    Advertising& ads = Advertising::Get();
    ads.SetRewardedReady(true);
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "video" : "interstitial");
        if (video) {
            ads.ShowRewarded("Shapes");
        } else {
            ads.ShowInterstitial("Shapes");
        }
        ASSERT_TRUE(RunUntil([&] { return ads.showFace() != nullptr; }, 2s));
        RunFor(0.5s);
        Shoot(video ? "Video" : "Interstitial");
        const Rect face = ads.showFace()->screenRect();
        // The advert must cover the whole screen, give or take half a pixel: at 540 by 960 its far
        // corner has to reach at least 539.5 by 959.5.
        EXPECT_LE(face.min().x, 0.5f);
        EXPECT_LE(face.min().y, 0.5f);
        EXPECT_GE(face.max().x, static_cast<float>(Screen::size().x) - 0.5f);
        EXPECT_GE(face.max().y, static_cast<float>(Screen::size().y) - 0.5f);
        ExpectClear(*ads.showFace());
        // Its words stay in proportion to the window's height, as the game's interface does.
        for (const Text* text : ads.showFace()->GetComponentsInChildren<Text>()) {
            EXPECT_LT(text->rectTransform()->screenRect().size.y, static_cast<float>(Screen::size().y) * 0.15f)
                << text->text();
        }
        // The advert has to be gone before the next pass, or the wait for showFace would be met at
        // once by the old one.
        ASSERT_TRUE(Gestures::Tap(ads.dismissButton()));
        EXPECT_TRUE(RunUntil([&] { return !ads.isShowing(); }, 2s));
    }
}

// The generator returns the shape's name as the test's suffix, so names must be unique and hold
// only letters, digits or underscores. They also end the picture names, as in "ShippedStorePhone".
INSTANTIATE_TEST_SUITE_P(Windows, ShippedWindowsTest,
                         testing::Values(WindowShape{"Phone", {540, 960}}, WindowShape{"WideWindow", {1200, 700}},
                                         WindowShape{"LowWideWindow", {960, 540}}),
                         [](const auto& shape) { return shape.param.name; });

}
