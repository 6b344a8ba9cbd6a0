/*
 * Exercises small scene helpers by spawning objects from JSON, running frames and reading back the
 * state that results. The tests share nothing but the level fixture: each builds its own objects,
 * drives one helper through its public calls or through simulated input, and then checks animator
 * weights, colours, signals, pixels or angles. Where a helper works over time, the test must run
 * frames before it looks; where a check follows a call directly, it proves that the change takes
 * effect within that call.
 */
#include "Host/OffscreenDisplay.h"
#include "KorvaltCore.Game/LevelItems/FinishTriggerEnter.h"
#include "KorvaltCore.Game/Misc/AnimatorParameterApplier.h"
#include "KorvaltCore.Game/Misc/ColorSetters/ColorSetters.h"
#include "KorvaltCore.Game/Misc/ShootBox.h"
#include "KorvaltCore.Game/Settings/EmojiIconsSettings.h"
#include "KorvaltCore.Game/Views/UI/ColorRoulette.h"
#include "KorvaltCore.Game/Views/UI/EmojiIcon.h"
#include "LevelSupport/LevelTest.h"
#include "Rendering/ParticleSystem.h"
#include "Rendering/Screen.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::Game {
namespace {

// Has no behaviour of its own. It gives the finish trigger an IFinisher to find on an entering
// object, and the test recognises it by its address.
class Runner final : public Component, public IFinisher {};

using SceneUtilitiesTest = LevelTest;

// The layer weight ramps from 0 to 1 over 2 seconds, so after 1 second it is about 0.5. The small
// tolerance allows for a frame more or less.
TEST_F(SceneUtilitiesTest, AnApplierFiresItsTriggerAndALaterWeightReplacesAnEarlierOne) {
    auto* applier = Spawn(R"({"components": {
        "Animator": {"controller": {"parameters": {"Carry": "Trigger"},
            "layers": [{"states": [{"name": "Idle"}]}, {"weight": 0, "states": [{"name": "Arms"}]}]}},
        "AnimatorParameterApplier": {"_name": "Carry", "_valueType": "Trigger", "_animator": "@",
            "_applyLayer": true, "_layerIndex": 1, "_layerWeight": 1, "_layerWeightApplyDuration": 2}}})")
                        ->GetComponent<AnimatorParameterApplier>();
    Animator* animator = applier->animator();
    applier->Apply();
    EXPECT_TRUE(animator->GetBool("Carry"));
    RunFor(1s);
    EXPECT_NEAR(animator->GetLayerWeight(1), 0.5f, 0.02f);
    // Replaces the ramp that is still running. The 2 seconds that follow outlast both, so if the
    // first ramp had gone on it would have brought the weight back up to 1 instead of leaving 0.
    applier->SetLayerWeight(0, 0.2f);
    RunFor(2s);
    EXPECT_EQ(animator->GetLayerWeight(1), 0);
    // A duration of 0 sets the weight within the call, which is why no frame runs before the
    // check.
    applier->SetLayerWeight(0.5f, 0);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.5f);
}

// The controller holds one index and each setter looks it up in its own list: index 1 gives red
// and blue, index 0 gives black and green. One setter writes the particle system's start colour,
// the other the colour of the renderer.
TEST_F(SceneUtilitiesTest, EachColorSetterUsesItsOwnPalette) {
    const SceneObject* root = Spawn(R"({"components": {"ColorSetterController": {"_colorIndex": 1}}, "children": [
        {"components": {"ParticleSystem": {}, "ParticleSystemMainColorSetter": {"_colors": ["#000000", "#FF0000"], "_particleSystems": ["@."]}}},
        {"active": false, "components": {"ParticleSystem": {},
            "MaterialPropertyBlockColorSetter": {"_colors": ["#00FF00", "#0000FF"], "_renderers": ["@."]}}}]})");
    // Passing true includes inactive objects. The second particle system sits on an inactive
    // child, so systems[1] depends on it, and the test also shows that colours reach objects that
    // are switched off.
    const auto systems = root->GetComponentsInChildren<ParticleSystem>(true);
    Step();
    EXPECT_EQ(systems[0]->startColor, Colors::Red);
    EXPECT_EQ(systems[1]->color(), Colors::Blue);
    root->GetComponent<ColorSetterController>()->SetColor(0);
    EXPECT_EQ(systems[0]->startColor, Colors::Black);
    EXPECT_EQ(systems[1]->color(), Colors::Green);
}

TEST_F(SceneUtilitiesTest, TheOverlayShowsWhileTheScreenIsHeldTheWrongWay) {
    const SceneObject* overlay = Spawn(R"({
        "components": {"RatioChecker": {"_overlay": "@Overlay", "_txtLabel": "@Overlay", "_portrait": true, "_enableForDesktop": true}},
        "children": [{"name": "Overlay", "components": {"RectTransform": {}, "Text": {}}}]})")
                                     ->children()
                                     .front()
                                     .get();
    Step();
    EXPECT_FALSE(overlay->activeSelf());
    // 960 by 540 is wider than it is high, while the checker is set to portrait, so the next frame
    // must show the overlay.
    Screen::Resize({960, 540});
    Step();
    EXPECT_TRUE(overlay->activeSelf());
}

// Three bodies enter the same trigger in turn: one without a finisher, one with, and another with.
// The announced list must hold just the second, so a body without a finisher neither raises the
// signal nor uses up the single announcement.
TEST_F(SceneUtilitiesTest, OnlyTheFirstFinisherIsAnnounced) {
    Boot(R"("children": [{"components": {"BoxCollider": {"isTrigger": true}, "FinishTriggerEnter": {}}}])");
    std::vector<IFinisher*> announced;
    hub().Get<KCSgnl::FinishTriggerSignals::Reached>().On(this,
                                                          [&](IFinisher* finisher) { announced.push_back(finisher); });
    // The collider is on a child while the Runner is later added to the root, so the trigger has
    // to find the finisher from the body and not from the collider's own object.
    const auto enter = [this] {
        return Spawn(
            R"({"components": {"Rigidbody": {"isKinematic": true}}, "children": [{"components": {"SphereCollider": {}}}]})");
    };
    enter();
    Step(3);
    // The Runner is added before any frame runs, so it is already in place when physics reports
    // the overlap.
    Runner* first = enter()->AddComponent<Runner>();
    Step(3);
    enter()->AddComponent<Runner>();
    Step(3);
    EXPECT_THAT(announced, testing::ElementsAre(first));
}

// Checks framing by reading pixels: the centre must be opaque and two edges transparent. The desk
// is small and far from the origin, so neither its scale nor its place may affect how it fits the
// picture.
TEST_F(SceneUtilitiesTest, TheShootBoxFramesItsObjectAndReusesItsPicture) {
    OffscreenDisplay display;
    display.Attach();
    auto* box = Spawn(R"({"template": "Templates/ShootBox", "active": true})")->GetComponent<ShootBox>();
    box->rawImage = Spawn(R"({"components": {"RectTransform": {}, "RawImage": {}}})")->GetComponent<RawImage>();
    // Held as a Ref and not a plain pointer, because the test asks at the end whether the object
    // has been destroyed.
    const Ref<SceneObject> desk = Spawn(R"({"position": [7, 0, 3], "scale": 0.1,
        "components": {"MeshRenderer": {"mesh": "Models/Store/CashierDesk"}, "BoxCollider": {}}})");

    box->SetObject(desk, ShootBox::BoundsSource::Transform);
    const Texture* picture = box->rawImage->texture;
    ASSERT_NE(picture, nullptr);
    const int middle = picture->width() / 2;
    EXPECT_EQ(picture->GetPixel(middle, middle).a, 1);
    for (int i = 0; i < picture->width(); ++i) {
        // Alpha is not negative, so a sum of 0 means that both pixels are empty. One index walks
        // the first column and the first row, which relies on the picture being square.
        ASSERT_EQ(picture->GetPixel(0, i).a + picture->GetPixel(i, 0).a, 0) << "it is cut off";
    }

    // The same object is given again with another source for its bounds. The texture pointer must
    // not change, so a repeated shot draws into the existing picture.
    box->SetObject(desk, ShootBox::BoundsSource::CollidersSelf);
    EXPECT_TRUE(box->bounds().Contains(Vectors::Zero) && box->bounds().Contains(box->transform()->position()));
    EXPECT_EQ(box->rawImage->texture, picture);
    // Clearing the box destroys the object it was showing, and the frame after it lets that
    // destruction finish.
    box->Clear();
    Step();
    EXPECT_TRUE(desk.IsDestroyed());

    // An object is turned to face the box's direction, unless the box has none.
    for (const auto& [direction, expected] :
         std::vector<std::pair<Vector3, Vector3>>{{{1, 0, 0}, {0, 90, 0}}, {{0, 0, 0}, {0, 30, 0}}}) {
        // Direction (1, 0, 0) points along x, which is a yaw of 90 degrees, so the chair's own 30
        // is replaced. A zero direction has no heading and leaves the 30 alone. Braces are doubled
        // because fmt takes single ones as placeholders.
        auto* turning = Spawn(fmt::format(R"({{"template": "Templates/ShootBox",
            "components": {{"ShootBox": {{"_objectDirection": [{}, {}, {}]}}}}}})",
                                          direction.x, direction.y, direction.z))
                            ->GetComponent<ShootBox>();
        turning->rawImage = box->rawImage;
        SceneObject* chair = Spawn(R"({"rotation": [0, 30, 0], "components": {"BoxCollider": {}}})");
        turning->SetObject(chair, ShootBox::BoundsSource::ColliderSelf);
        EXPECT_THAT(chair->transform()->eulerAngles(), IsNear(expected, 0.01f)) << direction.x;
    }
}

// Four colours make wedges of 90 degrees, matching the sector's fill of 0.25. The selector's angle
// is the index times 90, so wedge 2 gives 180.
TEST_F(SceneUtilitiesTest, TappingARouletteWedgeTurnsTheSelectorToIt) {
    WriteContent("Sector", R"({"children": [{"name": "Marker"}], "components": {
        "RectTransform": {"size": [600, 600]}, "Button": {},
        "Image": {"radius": 999, "fillMethod": "Radial", "fillAmount": 0.25},
        "ColorRouletteSector": {"_btn": "@", "_image": "@", "_marker": "@Marker"}}})");
    WriteContent(
        "Settings/ColorRouletteSettings",
        R"({"type": "ColorRouletteSettings", "sectorTemplate": "Sector", "colors": ["coral", "sun", "leaf", "sky"]})");
    Boot(R"("children": [{"name": "Wheel", "children": [{"name": "Selector"}], "components": {
        "RectTransform": {}, "Canvas": {"sortingOrder": 50}, "CanvasScaler": {},
        "ColorRouletteView": {"_sectorsContainer": "@.", "_selector": "@./Selector"}}}])");
    RunFor(1.5s); // until the cover has lifted
    auto* wheel = Find<ColorRouletteView>();
    const Transform* selector = wheel->transform()->Find("Selector");
    // Called after the cover has lifted, as otherwise the cover could take the tap meant for a
    // wedge.
    wheel->CreateRoulette(ColorRouletteSettings::def());
    int tapped = -1;
    wheel->onSectorClick.On(this, [&](ColorRouletteSector* sector) { tapped = sector->index; });

    // Subtracting 50 from both coordinates moves the tap diagonally off the centre, into the
    // middle of one wedge and away from the borders between them.
    Gestures::TapAt(Screen::size() / 2.0f - 50.0f);
    RunFor(0.3s);
    EXPECT_EQ(tapped, 2);
    EXPECT_NEAR(selector->localEulerAngles().z, 180, 0.1f);
    // An index past the end is held at the last wedge: 9 becomes 3, and 3 times 90 is 270.
    // Wrapping round would have given 1 and 90. With false the selector turns within the call,
    // without frames for an animation.
    wheel->SetSelectedSectorIndex(9, false);
    EXPECT_NEAR(selector->localEulerAngles().z, 270, 0.1f);
}

// The icon has a single sprite to choose from, so the random pick is predictable. The settings
// return that same sprite for "Sad", and null for "sad", since names are matched by case.
TEST_F(SceneUtilitiesTest, AnEmojiPicksASpriteAndWobbles) {
    const auto* icon = Spawn(R"({"components": {"RectTransform": {}, "Image": {},
        "EmojiIcon": {"_image": "@", "sprites": ["Icons/SadFace"]}}})")
                           ->GetComponent<EmojiIcon>();
    RunFor(0.52s);
    EXPECT_NEAR(icon->transform()->localEulerAngles().z, 15, 0.1f);
    EXPECT_EQ(icon->sprite(), EmojiIconsSettings::def()->Get("Sad"));
    EXPECT_EQ(EmojiIconsSettings::def()->Get("sad"), nullptr);
}

}
}
