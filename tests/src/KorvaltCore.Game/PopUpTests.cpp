/*
 * Runs pop-ups, their on-screen anchors and pooled effects inside a booted level, with small JSON
 * templates written for the purpose. The fixture writes the templates, hooks them into the
 * settings and boots, then places a camera whose view of the world origin is the screen point
 * (270, 480). From there a test spawns a view through the controller, starts an animation, lets
 * game time run and reads back position, scale or active state. An inactive object is the sign
 * that a view went back to its pool, and getting the same pointer from a later spawn shows that it
 * was reused.
 */
#include "KorvaltCore.Game/Controllers/PopUpsController.h"
#include "KorvaltCore.Game/Controllers/VfxStack.h"
#include "KorvaltCore.Game/Views/UI/PopUps/PopUpViews.h"
#include "KorvaltCore.Game/Views/UI/SoftCurrencyDisplay.h"
#include "KorvaltCore.Plugins/EventCatchers/EventCatcher.h"
#include "LevelSupport/LevelTest.h"
#include "Physics/Physics.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::Game {
namespace {

class PopUpTest : public LevelTest {
protected:
    // The content has to exist before Boot(), because the settings hook loads "Named" and "Zzz" as
    // pop-up templates. The controller is resolved after the cover has lifted, and the camera
    // comes last.
    void SetUp() override {
        WriteContent(
            "Named",
            R"({"template": "Templates/UI/PopUps/Text", "components": {"TextPopUpView": {"_enableId": true, "_id": "Named"}}})");
        WriteContent(
            "Zzz",
            R"({"template": "Templates/UI/PopUps/Base", "components": {"ZzzPopUpView": {"_zzzs": ["@A", "@B", "@C"]}},
            "children": [{"name": "A", "components": {"Text": {}}}, {"name": "B", "components": {"Text": {}}}, {"name": "C", "components": {"Text": {}}}]})");
        WriteContent(
            "VFX/Spark",
            R"({"components": {"ParticleSystem": {"burst": 3, "startLifetime": 0.2, "sprite": "Icons/Close"}, "ParticleSystemMemoryPoolItem": {}}})");
        configure = [](GameCoreSettings& settings) {
            settings.popUps.templates.insert(settings.popUps.templates.begin(),
                                             {Resources::Load<PopUpView>("Named"), Resources::Load<PopUpView>("Zzz")});
        };
        Boot();
        RunFor(0.7s); // the cover lifts
        popUps = Resolve<PopUpsController>();
        camera = Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {}}})")->GetComponent<Camera>();
    }

    Ref<PopUpsController> popUps;
    Ref<Camera> camera;
};

// The label is spawned inside the press handler, from the ray hit on the unit crate at the origin,
// so it exists only if the tap reached the crate.
TEST_F(PopUpTest, ALabelRisesOverATappedCrateAndLetsTouchesThrough) {
    Spawn(R"({"components": {"BoxCollider": {"size": 1}}})");
    Ref<TextPopUpView> label;
    Resolve<EventCatcher>()->onDown.On(this, [&](PointerEvent* pointer) {
        if (const auto hit = Physics::Raycast(camera->ScreenPointToRay(pointer->position))) {
            label = popUps->SpawnForWorld<TextPopUpView>();
            label->FlyUpAnimation(100, hit->collider->transform()->position(), {});
        }
    });
    Gestures::TapAt({270, 480});
    ASSERT_TRUE(label);
    const Ref first = label;

    // Moving the camera one unit right shifts the crate on the screen. The label must take its x
    // from the new projection, while its y is the 480 it started at plus the rise of 100.
    camera->transform()->SetPosition({1, 0, -10});
    RunFor(0.8s);
    EXPECT_THAT(label->transform()->position(), IsAt(camera->WorldToScreenPoint({}).x, 580, 0));
    // A raycast at the label's own position finds the event catcher beneath it, so a label does
    // not swallow the next tap.
    EXPECT_EQ(EventSystem::Raycast(label->transform()->position())->name(), "EventCatcher");
    // By 1.1 seconds after the tap the animation has completed, and the label is inactive and back
    // in its pool.
    RunFor(0.3s);
    EXPECT_FALSE(label->sceneObject()->activeSelf());

    // The crate is now pressed where it appears after the camera's move. The handler runs again
    // and gets the pooled label, which must start from 480 and not from the 580 it had reached.
    Gestures::Press(camera->WorldToScreenPoint({}));
    EXPECT_EQ(label, first);
    EXPECT_NEAR(label->transform()->position().y, 480, 1);
}

// Despawning is tried by link, by the view itself and by the controller. Only the first may count:
// a pool holding the view twice would hand the same object to two spawns.
TEST_F(PopUpTest, PoolsGoByClassAndIdAndTakeAPopUpBackOnce) {
    auto* named = popUps->SpawnForUI<TextPopUpView>("Named");
    named->SetLink(this);
    popUps->Despawn(Owner(this));
    named->Despawn();
    popUps->Despawn(named);
    EXPECT_FALSE(named->sceneObject()->activeSelf());

    // The instance named "Named" is free at this point, yet a request without an id must not
    // receive it.
    EXPECT_EQ(popUps->SpawnForUI<TextPopUpView>()->id(), "");
    // UI and world spawns share one pool, so the view spawned for the UI comes back here and is
    // moved under the world container.
    EXPECT_EQ(popUps->SpawnForWorld<TextPopUpView>("Named"), named);
    EXPECT_NE(named->GetComponentInParent<PopUpContainerForWorld>(), nullptr);
    // A second spawn must not add a second completion handler to the reused view.
    EXPECT_EQ(named->onComplete.count(), 1);
    // The single pooled instance is in use, so this spawn has to make another one.
    EXPECT_NE(popUps->SpawnForWorld<TextPopUpView>("Named"), named);
    EXPECT_EQ(popUps->SpawnForUI<TextPopUpView>("Unknown"), nullptr);
    // Asking for the base class finds nothing, although templates of classes derived from it are
    // registered.
    EXPECT_EQ(popUps->SpawnForUI<PopUpView>(), nullptr);

    // The settings now list "Named" twice, and a newly created controller reports that while it
    // reads them.
    GameCoreSettings::def()->popUps.templates.emplace_back(Resources::Load<PopUpView>("Named"));
    ExpectError("PopUp template type duplicate.");
    container().Create<PopUpsController>();
}

// Of the two templates added, "ZzzHidden" clashes with the plain "Zzz" and "ZzzNamed" does not,
// hence exactly one logged error.
TEST_F(PopUpTest, TemplatesCompareByIdOnlyWhereTheIdIsEnabled) {
    // The plain "Zzz" has no id; one whose id is off is a second template without an id, whatever its id says.
    WriteContent("ZzzHidden", R"({"template": "Zzz", "components": {"ZzzPopUpView": {"_id": "Hidden"}}})");
    WriteContent("ZzzNamed",
                 R"({"template": "Zzz", "components": {"ZzzPopUpView": {"_enableId": true, "_id": "Hidden"}}})");
    ExpectError("PopUp template type duplicate.");
    popUps->AddTemplates({Resources::Load<PopUpView>("ZzzHidden"), Resources::Load<PopUpView>("ZzzNamed")});
    EXPECT_EQ(CountLogged("PopUp template type duplicate."), 1);

    // "Hidden" is written in both added templates, but only the one with its id enabled can be
    // found by it.
    auto* named = popUps->SpawnForWorld<ZzzPopUpView>("Hidden");
    ASSERT_NE(named, nullptr);
    EXPECT_TRUE(named->IsIdEnabled());
    EXPECT_FALSE(popUps->SpawnForWorld<ZzzPopUpView>()->IsIdEnabled());
}

// At 0.9 seconds the rise has reached 100 but has not completed. If it were still running beside
// the new animation, its completion would deactivate the label during the next second. The
// disappearance only shrinks the label to zero scale and leaves it active.
TEST_F(PopUpTest, ANewAnimationEndsTheRunningOneWithoutCompleting) {
    auto* label = popUps->SpawnForUI<TextPopUpView>();
    label->FlyUpAnimation(100);
    RunFor(0.9s);
    EXPECT_NEAR(label->rectTransform()->anchoredPosition().y, 100, 0.01f);
    label->DisappearAnimation(0.1f, Ease::Linear);
    RunFor(1s);
    EXPECT_TRUE(label->sceneObject()->activeSelf());
    EXPECT_THAT(label->transform()->localScale(), IsAt(0, 0, 0));
}

TEST_F(PopUpTest, APooledLabelThatRoseOverTheWorldRisesOnTheScreenNextTime) {
    auto* label = popUps->SpawnForWorld<TextPopUpView>();
    label->FlyUpAnimation(100, {1, 0, 0}, {});
    ASSERT_TRUE(RunUntil([&] { return !label->sceneObject()->activeSelf(); }, 1.2s));

    ASSERT_EQ(popUps->SpawnForUI<TextPopUpView>(), label);
    // The starting height is read from the label, so the check measures the rise alone, wherever
    // the reused label happens to stand.
    const float from = label->rectTransform()->anchoredPosition().y;
    label->FlyUpAnimation(100);
    RunFor(0.8s);
    EXPECT_NEAR(label->rectTransform()->anchoredPosition().y, from + 100, 0.01f)
        << "the anchor no longer pulls it back to the world point";
}

TEST_F(PopUpTest, MoneyFliesToWhereTheBalanceWasAndBumpsIt) {
    auto* display =
        Instantiate(Resources::Load<SoftCurrencyDisplay>("Templates/UI/Balance"), Find<MainCanvas>()->transform());
    // The icon's position is taken before the display moves. The bill fixes its target when Fly()
    // is called, so the later move must not change where it lands.
    const Vector3 icon = display->GetIconPosition();
    auto* bill = popUps->SpawnForWorld<SoftCurrencyPopUpView>();
    bill->Fly(display, {});
    EXPECT_THAT(bill->transform()->position(), IsAt(270, 480, 0));
    display->transform()->SetLocalPosition({});

    ASSERT_TRUE(RunUntil([&] { return !bill->sceneObject()->activeSelf(); }, 0.55s));
    EXPECT_THAT(bill->transform()->position(), IsNear(icon, 0.01f));
    // The bump shows one frame after the bill has landed, as a scale above 1.04.
    Step();
    EXPECT_GT(display->transform()->localScale().x, 1.04f);
}

TEST_F(PopUpTest, SleepLettersComeInTurnAndStartOver) {
    auto* zzz = popUps->SpawnForWorld<ZzzPopUpView>();
    const auto letters = zzz->GetComponentsInChildren<Text>();
    const auto visible = [&] {
        return std::ranges::count_if(letters, [](Text* letter) { return letter->color.a > 0; });
    };
    zzz->Play();
    // Samples fall at 0.2, 0.6, 1.0 seconds and so on. All three letters are seen at 1.4 and 1.8
    // seconds, none at 2.2, and the first again at 2.6.
    RunFor(0.2s);
    for (const int expected : {0, 1, 2, 3, 3, 0, 1}) {
        EXPECT_EQ(visible(), expected);
        RunFor(0.4s);
    }
}

TEST_F(PopUpTest, AnAnchorStaysInsideItsBordersWithoutFlicker) {
    using Borders = WorldSpaceToCanvasSpace::Borders;
    WorldSpaceToCanvasSpace* anchor = popUps->SpawnForWorld<TextPopUpView>()->worldSpace();
    anchor->rectTransform()->SetSize({200, 100});
    anchor->bordersOffset = 20;
    // The screen is 540 by 960. At the right border the offset alone gives 540 - 20 = 520;
    // counting the size takes off another 50, giving 470. At the top the size takes 25, so 960 -
    // 20 - 25 = 915. A point already inside, like the fifth, is left alone. In the last case only
    // the bottom border is on, so y is held at 20 + 25 = 45 while x stays off the screen.
    const struct {
        Vector3 point;
        Borders borders;
        bool withSize;
        Vector2 expected;
    } cases[] = {
        {{50, 0, 0}, Borders::Right, false, {520, 480}},
        {{50, 0, 0}, Borders::Right, true, {470, 480}},
        {{-50, 0, 0}, Borders::Left, true, {70, 480}},
        {{0, 50, 0}, Borders::Top, true, {270, 915}},
        {{0, 0, 0}, Borders::Bottom, true, {270, 480}},
        {{0, 0, -20}, Borders::Bottom, true, {-270, 45}}, // behind the camera
    };
    for (const auto& [point, borders, withSize, expected] : cases) {
        anchor->borders = borders;
        anchor->applyBorderToSize = withSize;
        anchor->SetWorldPosition(point);
        // The position is checked before the first step and after each of the next two, so a clamp
        // that came a frame late or alternated between frames would fail.
        for (int frame = 0; frame < 3; ++frame, Step()) {
            EXPECT_THAT(anchor->transform()->position(), IsAt(expected.x, expected.y, 0, 0.01f));
        }
    }
}

TEST_F(PopUpTest, AnAnchorFollowsOnlyAsItIsTold) {
    WorldSpaceToCanvasSpace* anchor = popUps->SpawnForWorld<SoftCurrencyPopUpView>()->worldSpace();
    Transform* visitor = SceneObject::Create("Visitor")->transform();
    anchor->smoothFollow = true;
    anchor->SetFollowWorldObject(visitor);
    visitor->SetPosition({1, 0, 0});
    Step();
    // With the update method the view came with, a frame passes and the anchor stays put, although
    // its target has moved.
    EXPECT_NEAR(anchor->transform()->position().x, 270, 0.01f);

    anchor->updateMethod = UpdateMethod::LateUpdate;
    Step();
    // Under LateUpdate with smooth following, one frame covers 10/60 of the way from 270 to the
    // visitor's projected x, not the whole distance.
    EXPECT_NEAR(anchor->transform()->position().x,
                Math::Lerp(270.0f, camera->WorldToScreenPoint({1, 0, 0}).x, 10.0f / 60), 0.01f);
}

TEST_F(PopUpTest, AnEffectReturnsToItsPoolFromWhereverItWasPut) {
    auto* effects = Resolve<VfxStack>();
    EXPECT_EQ(effects->Spawn("Unknown", {}), nullptr);
    auto* spark = effects->Spawn("Spark", {1, 2, 3});
    EXPECT_THAT(spark->transform()->position(), IsAt(1, 2, 3));
    // The effect is moved out of its pool's parent on purpose. When its particles have died it
    // must be found under "VFX" again, and the next spawn must return the same object.
    spark->transform()->SetParent(level()->transform());
    RunFor(0.5s);
    EXPECT_FALSE(spark->sceneObject()->activeSelf());
    EXPECT_EQ(spark->sceneObject()->path(), "VFX/Spark");
    EXPECT_EQ(effects->Spawn("Spark", {}), spark);
}

}
}
