/*
 * Plays through the framework's interface on two phone shapes, using gestures on a booted level
 * with a floor, a crate, a player and a HUD. Each test follows one path from touch to result: the
 * joystick to a picked-up bill, a tap to a world label, a claim to a burst of icons, a button to a
 * pausing dialog, and the covers that hide the game. Taps that must fail matter as much as those
 * that must land, since they show that a window really covers what lies under it. Pictures are
 * taken along the way under names that include the phone.
 */
#include "KorvaltCore.Game/Controllers/OverlayScreenController.h"
#include "KorvaltCore.Game/Controllers/PauseController.h"
#include "KorvaltCore.Game/Controllers/PopUpsController.h"
#include "KorvaltCore.Game/Controllers/VCamControllers/VirtualCameraController.h"
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/Presenters/FlyingBunchIconsAnimationPresenter.h"
#include "KorvaltCore.Game/Presenters/SoftCurrencyPresenter.h"
#include "KorvaltCore.Game/Settings/EmojiIconsSettings.h"
#include "KorvaltCore.Game/Views/UI/Controls/JoystickViews.h"
#include "KorvaltCore.Game/Views/UI/PopUps/PopUpViews.h"
#include "KorvaltCore.Game/Views/UI/SoftCurrencyDisplay.h"
#include "KorvaltCore.Game/Views/UI/TransitionOverlays/TransitionOverlayManager.h"
#include "KorvaltCore.Game/Views/UI/Windows/OverlayScreens/OverlayScreens.h"
#include "KorvaltCore.Game/Views/UI/Windows/UIDialogWindow.h"
#include "KorvaltCore.Plugins/EventCatchers/EventCatcher.h"
#include "LevelSupport/LevelTest.h"
#include "Physics/Physics.h"
#include "Rendering/Camera.h"
#include "Rendering/Screen.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::Game {
namespace {

/// Walks where the joystick points.
class JoggingPlayer final : public Implements<Component, IJoystickWorldAgent> {
public:
    void JoystickStartUsing() override {}
    // Clearing the direction is what stops the walk; Update would otherwise go on with the last
    // one it was given.
    void JoystickStopUsing() override { _direction = {}; }
    void UpdateJoystickDirection(Vector3 value) override { _direction = value; }

private:
    static constexpr float Speed = 5;

    void Update() override {
        // Scaled by the frame time, so the player covers 5 units a second at full deflection
        // whatever the frame rate.
        transform()->SetPosition(transform()->position() + _direction * Speed * Time::deltaTime());
    }

    Vector3 _direction;
};

class ShopDialog final : public UIDialogWindow {};

CONTENT_TYPE(JoggingPlayer);
CONTENT_TYPE(ShopDialog);

struct Phone {
    std::string name;
    Vector2Int size;
    // Left empty for a phone whose whole screen can be used.
    std::optional<Rect> safeArea;
};

/// The framework's interface as a player meets it on the shipped templates, on a small phone and on a tall one with a
/// notch: a store floor with a crate and a bill, the joystick, the balance, a button that opens a dialog and one that
/// claims a reward. Set SHOWROOM_SHOTS to a folder to keep the pictures.
class FrameworkScreensTest : public LevelTest, public testing::WithParamInterface<Phone> {
protected:
    void SetUp() override {
        // The size is set before Boot, so the interface is laid out for this phone from its first
        // frame.
        Screen::Resize(GetParam().size, GetParam().safeArea);
        // The dialog is made from the shipped template, with a text and a button added to its
        // panel. The references starting with "@" tie the component's fields to parts of that
        // template.
        WriteContent("Shop", R"({"template": "Templates/UI/Dialog", "with": {"caption": "Showroom"},
            "components": {"ShopDialog": {"_overlay": "@Overlay", "_dialog": "@Panel", "_btnClose": "@Panel/Close",
                "_txtCaption": "@Panel/Header/Caption", "_hideOnCloseClick": true, "_ignoreTimeScale": true}},
            "overrides": {"Panel": {"children": [
                {"name": "Text", "template": "Templates/UI/Paragraph",
                 "with": {"text": "The game waits while this is open. Close it to carry on."}},
                {"name": "Ok", "template": "Templates/UI/Button", "with": {"label": "Got it"},
                 "components": {"RectTransform": {"size": [420, 150]}}}]}}})");
        configure = [](GameCoreSettings& settings) {
            // The joystick is bound in the scene, and the level's SceneBinding offers the player's
            // component to it as the one to steer.
            settings.controls.bindJoystickInSceneContext = true;
            // The starting balance behind the totals in the tests: 120 + 30 = 150 for the bill and
            // 120 + 40 = 160 for the reward.
            settings.softCurrency.startAmount.SetRuntimeValue(120);
            settings.uiWindows.templateRefs.push_back({"Shop", AssetReference("Shop")});
        };
        Boot(R"("children": [
            {"name": "Sun", "rotation": [58, 39, 0], "components": {"Light": {}}},
            {"name": "Floor", "components": {
                "MeshRenderer": {"mesh": "Models/Store/Floor", "size": [40, 0, 40], "tint": "livingRoomFloor",
                                 "materials": ["Materials/Planks"], "castShadows": false},
                "BoxCollider": {"center": [0, -0.5, 0], "size": [40, 1, 40]}}},
            {"name": "Crate", "template": "Templates/Props/Crate", "position": [-1.5, 0, 1],
             "components": {"BoxCollider": {"center": [0, 0.35, 0], "size": 0.7}}},
            {"name": "Player", "template": "Templates/People/Player", "layer": "Character", "components": {
                "Rigidbody": {"isKinematic": true}, "CapsuleCollider": {"center": [0, 0.8, 0]},
                "JoggingPlayer": {}, "SceneBinding": {"_components": ["@.:JoggingPlayer"]},
                "PlayerSoftCurrencyConsumer": {"_pickUpType": "PopUp"}}}])");
        // The HUD is looked up only after Boot has made the canvas, and before the display and the
        // buttons, which are placed under it.
        hud = Find<MainCanvas>()->transform()->Find("Hud");
        // Created through the container, so that the display gets its dependencies along with its
        // place in the HUD.
        display = container().Instantiate(Resources::Load<SoftCurrencyDisplay>("Templates/UI/Balance"), hud);
        shop = AddButton("Shop", "sky", {-170, 150});
        claim = AddButton("Claim", "sun", {170, 150});
        player = Find<JoggingPlayer>()->transform();
        Resolve<VirtualCameraController>()->SetFollow(player, {"Main"});
        Resolve<VirtualCameraController>()->SetActiveMain();
        RunFor(1.5s); // the cover lifts and the camera settles
    }

    Button* AddButton(std::string_view label, std::string_view color, Vector2 position) {
        auto* button =
            Spawn(fmt::format(R"({{"template": "Templates/UI/Button", "with": {{"label": "{}", "color": "{}"}},
            "components": {{"RectTransform": {{"anchor": "Bottom", "position": [{}, {}], "size": [300, 140]}}}}}})",
                              label, color, position.x, position.y),
                  hud)
                ->GetComponent<Button>();
        return button;
    }

    // The phone's name is added so that the two runs of a test do not write over each other's
    // pictures.
    void Shoot(const std::string& what) { Screenshot(what + GetParam().name); }

    // Drops the depth that the camera returns, leaving a point that can be tapped or compared with
    // a pop-up's place.
    Vector2 ScreenPointOf(Vector3 world) const { return Vector2(Camera::main()->WorldToScreenPoint(world)); }

    PlayerSoftCurrencyCollectModel* money() const { return Resolve<PlayerSoftCurrencyCollectModel>(); }
    std::string shown() const { return display->GetComponentInChildren<Text>()->text(); }

    Ref<Transform> hud;
    Ref<SoftCurrencyDisplay> display;
    Ref<Button> shop;
    Ref<Button> claim;
    Ref<Transform> player;
};

TEST_P(FrameworkScreensTest, TheJoystickWalksThePlayerOntoABillThatFliesToTheBalance) {
    SoftCurrencyView* bill = Resolve<SoftCurrencyView::Pool>()->Spawn();
    // The bill is worth 30 and lies two units along x, in the direction the drag points.
    bill->SetCapacity(30);
    bill->transform()->SetPosition({2, 0, 0});
    const Vector2 start = Screen::size() * Vector2(0.5f, 0.3f);
    // The drag is a share of the width, 60 pixels on the small phone and 120 on the tall one, so
    // the stick is pushed alike on both. The finger stays down, since letting go would stop the
    // player.
    Gestures::DragAndHold(start, start + Vector2(Screen::width() / 9.0f, 0));
    const Ref view = Find<JoystickView>();
    ASSERT_TRUE(view->sceneObject()->activeSelf());
    Shoot("Joystick");

    // At 5 units a second the bill is reached in well under the two seconds allowed. The total
    // changes on pick-up, while the icon is still in the air.
    ASSERT_TRUE(RunUntil([&] { return money()->total() == 150; }, 2s));
    Gestures::Release();
    EXPECT_FALSE(view->sceneObject()->activeSelf());
    EXPECT_GT(player->position().x, 1);
    const Ref flying = Find<SoftCurrencyPopUpView>();
    ASSERT_TRUE(flying && flying->sceneObject()->activeInHierarchy());
    RunFor(0.2s);
    Shoot("MoneyFlying");
    // The pop-up is switched off when it lands rather than looked for as gone, and only then is
    // the label read.
    ASSERT_TRUE(RunUntil([&] { return !flying->sceneObject()->activeSelf(); }, 0.5s));
    EXPECT_EQ(shown(), "150");
}

TEST_P(FrameworkScreensTest, ATapOnACrateRaisesALabelAndABubbleHangsOverThePlayer) {
    // The crate's collider is 0.7 high and starts at the floor, so this is the middle of its top
    // face.
    const Vector3 crate = Find<Transform>("Crate")->position() + Vector3(0, 0.7f, 0);
    Resolve<EventCatcher>()->onDown.On(this, [&](PointerEvent* pointer) {
        if (const auto hit = Physics::Raycast(Camera::main()->ScreenPointToRay(pointer->position))) {
            // The floor has a collider as well, so a hit alone does not mean that the crate was
            // tapped.
            if (hit->collider->name() == "Crate") {
                auto* label = Resolve<PopUpsController>()->SpawnForWorld<TextPopUpView>();
                label->SetText("+5");
                label->FlyUpAnimation(120, crate, {});
            }
        }
    });
    Gestures::TapAt(ScreenPointOf(crate));
    // Found only after the tap, because the handler above is what spawns it.
    const Ref label = Find<TextPopUpView>();
    ASSERT_TRUE(label && label->sceneObject()->activeInHierarchy());

    auto* bubble = Resolve<PopUpsController>()->SpawnForWorld<ImagePopUpView>();
    bubble->SetSprite(EmojiIconsSettings::def()->Get("Pleased"));
    bubble->worldSpace()->SetFollowWorldObject(player);
    // The bubble follows the player's feet, and the offset lifts it two units above them in the
    // world.
    bubble->worldSpace()->offsetWorld = {0, 2, 0};
    bubble->AppearAnimation(0.3f, Ease::OutBack);
    RunFor(0.4s);
    // Pop-ups are placed in screen coordinates, so a world point has to be projected before the
    // heights can be compared.
    EXPECT_GT(label->transform()->position().y, ScreenPointOf(crate).y);
    EXPECT_GT(bubble->transform()->position().y, ScreenPointOf(player->position()).y);
    Shoot("WorldPopUp");
}

TEST_P(FrameworkScreensTest, AClaimedRewardFliesToTheBalanceInABurst) {
    claim->onClick.Add(this, [this] {
        // The false keeps the display from being told: the total is 160 at once, but the label
        // stays at 120 until DispatchChange below.
        money()->Earn(40, false);
        auto burst = Resolve<FlyingBunchIconsAnimationPresenter>()->Spawn("Default", 20, claim->transform()->position(),
                                                                          display->GetIconPosition());
        burst->onChange.On(this, [this](unsigned code) {
            // Each icon that lands makes the display pulse; any other code from the burst brings
            // the label up to date.
            if (code == FlyingBunchIconsAnimationModel::ItemComplete) {
                display->PulseAnimation();
            } else {
                money()->DispatchChange();
            }
        });
    });
    ASSERT_TRUE(Gestures::Tap(claim));
    RunFor(0.25s);
    Shoot("RewardBurst");
    // Still the old amount while the icons are flying. If Earn had announced the change, this
    // would already read 160.
    EXPECT_EQ(shown(), "120");
    RunFor(1.5s);
    EXPECT_EQ(shown(), "160");
}

TEST_P(FrameworkScreensTest, ADialogOpenedFromTheHudHoldsTheGameUntilItIsClosed) {
    // Filled in by the callback, so the test has to wait for the window and cannot use it straight
    // after the tap. The lambdas hold it by reference, which is why it is declared out here.
    Ref<ShopDialog> dialog;
    shop->onClick.Add(this, [&] {
        Resolve<UIWindowFactory>()->Create<ShopDialog>("Shop",
                                                       {this,
                                                        [&](ShopDialog* made) {
                                                            dialog = made;
                                                            made->Show();
                                                        }},
                                                       /*pause*/ true);
    });
    ASSERT_TRUE(Gestures::Tap(shop));
    ASSERT_TRUE(RunUntil([&] { return dialog && Time::timeScale() == 0; }, 1s));
    // Time stands still in the game by now, yet the dialog goes on opening, as its
    // _ignoreTimeScale asks.
    RunFor(0.6s);
    Shoot("Dialog");
    EXPECT_FALSE(Gestures::Tap(claim)) << "the dialog covers the HUD";

    ASSERT_TRUE(Gestures::Tap(dialog->btnClose()));
    RunFor(1.5s);
    EXPECT_TRUE(dialog.IsDestroyed());
    EXPECT_EQ(Time::timeScale(), 1);
    // The same tap that failed under the dialog now lands, so nothing invisible was left over the
    // HUD.
    EXPECT_TRUE(Gestures::Tap(claim));
}

TEST_P(FrameworkScreensTest, CoversHideTheGameWhileItWaits) {
    auto* controller = Resolve<OverlayScreenController>();
    // Held in a Ref because the screen belongs to the controller, which hands it out for the
    // template asked for.
    const Ref loading = controller->Request(controller->settings().loadingWindowAssetOverlayScreenTemplate);
    loading->SetProgress(0.4f);
    loading->Show();
    RunFor(0.3s);
    Shoot("LoadingOverlay");
    // The button is still there under the cover, but the tap must not get through to it.
    EXPECT_FALSE(Gestures::Tap(claim));
    loading->Hide();
    // Gives the first cover time to go before the next is asked for, so that the second picture
    // shows only the interstitial.
    RunFor(0.2s);

    const Ref interstitial = controller->Request(controller->settings().interstitialOverlayScreen);
    interstitial->ShowContent(true);
    interstitial->Show();
    RunFor(0.3s);
    Shoot("InterstitialOverlay");
    interstitial->Hide();
    RunFor(0.2s);

    level()->Restart();
    // Between the old level and the new one there is none, and that gap is when the transition
    // cover must be hiding the screen.
    ASSERT_TRUE(RunUntil([&] { return !level(); }));
    Shoot("TransitionCover");
    ASSERT_TRUE(RunUntilReloaded());
}

// Runs each test above once per phone and puts the phone's name in the test's name. The tall
// phone's safe area begins at 60 and ends short of the full 2400, so both ends of the screen lose
// a strip.
INSTANTIATE_TEST_SUITE_P(Phones, FrameworkScreensTest,
                         testing::Values(Phone{"540x960", Screen::DefaultSize, {}},
                                         Phone{"1080x2400", {1080, 2400}, Rect{{0, 60}, {1080, 2210}}}),
                         [](const auto& phone) { return phone.param.name; });

}
}
