/*
 * Sends simulated fingers at a small canvas and counts the clicks that reach a button. SetUp lays
 * a transparent Floor under a masked Panel with the button in it, so a pointer that misses the
 * button still hits something with a name. Tests then change one condition, such as time scale,
 * masking, cover or a second finger, and look at the counter, the raycast or a slider's value.
 */
#include "TestSupport/Gestures.h"
#include "UI/Button.h"
#include "UI/CanvasGroup.h"
#include "UI/Slider.h"
#include "UITest.h"

namespace {

constexpr Vector2 Middle{270, 480};

class PointerTest : public UITest {
protected:
    void SetUp() override {
        // Buy has no image of its own, so a press lands on Face and has to climb to the button.
        // Face spans x 120 to 420 in pixels, but the mask shows just 195 to 345.
        MakeCanvas(R"(
            {"name": "Floor", "components": {"RectTransform": {"anchor": "Stretch"}, "Image": {"color": "white/0"}}},
            {"name": "Hint"},
            {"name": "Panel", "components": {"RectTransform": {"size": 300}, "CanvasGroup": {}, "RectMask": {}},
             "children": [{"name": "Buy",
                "components": {"RectTransform": {}, "Button": {"onClick": [{"target": "@Hint", "call": "Deactivate"}]}},
                "children": [{"name": "Face", "components": {"RectTransform": {"size": [600, 200]}, "Image": {}}}]}]})");
        button = At<Button>("Panel/Buy");
        button->onClick.Add(this, [this] { ++clicks; });
    }

    Ref<Button> button;
    int clicks = 0;
};

TEST_F(PointerTest, AClickBubblesUpToTheButtonAlsoWhileTimeStandsStill) {
    Time::SetTimeScale(0);
    ASSERT_TRUE(Gestures::Tap(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(canvas->transform()->Find("Hint")->sceneObject()->activeSelf());

    Gestures::Drag(Middle, Middle + Vector2(40, 0));
    EXPECT_EQ(clicks, 2) << "a finger may slide within the button";
    // A press released off the button is no click, and neither is one that began elsewhere and
    // ends on it.
    Gestures::Drag(Middle, {270, 100});
    Gestures::Drag({270, 100}, Middle);
    Gestures::TapAt({400, 480}); // on the button, but outside the mask
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, WhatKeepsAButtonFromBeingClicked) {
    auto* group = At<CanvasGroup>("Panel");
    SceneObject* cover = Spawn(R"({"active": false, "components": {"Canvas": {"sortingOrder": 1}, "Image": {}}})");
    const struct {
        const char* name;
        std::function<void(bool)> set;
        // This is what the pointer hits meanwhile. A disabled button or group still stops it at
        // Face, while the other cases let it fall to Floor or catch it at the cover.
        const char* stoppedBy;
    } cases[] = {
        {"button off", [&](bool on) { button->interactable = !on; }, "Face"},
        {"group off", [&](bool on) { group->interactable = !on; }, "Face"},
        {"group lets through", [&](bool on) { group->blocksRaycasts = !on; }, "Floor"},
        {"scaled to nothing", [&](bool on) { group->transform()->SetLocalScale(on ? 0 : 1); }, "Floor"},
        {"inactive", [&](bool on) { group->sceneObject()->SetActive(!on); }, "Floor"},
        {"covered", [&](bool on) { cover->SetActive(on); }, cover->name().c_str()},
    };
    for (const auto& [name, set, stoppedBy] : cases) {
        SCOPED_TRACE(name);
        set(true);
        Gestures::TapAt(Middle);
        EXPECT_EQ(EventSystem::Raycast(Middle)->name(), stoppedBy);
        EXPECT_EQ(clicks, 0);
        set(false);
    }
    // This tap counts, so each case was undone and the zeros above came from the conditions
    // themselves.
    Gestures::TapAt(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, APressOutlivesItsButtonAndAClaimedOneNeverArrives) {
    Subscription claim = Input::Get().onClaim.Add(this, [](PointerEvent* pointer) { pointer->claimed = true; });
    Gestures::TapAt(Middle);
    // With the claim still in place, the press below would not reach the button, and destroying it
    // would test nothing.
    claim.Dispose();

    Gestures::Press(Middle);
    button->sceneObject()->Destroy();
    Step();
    Gestures::Release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, ASliderFollowsItsOwnFingerWhileAnotherTapsTheButton) {
    auto* slider = Spawn(R"({
        "components": {"RectTransform": {"anchor": "Bottom", "size": [800, 100]}, "Image": {}, "Slider": {"fillRect": "@Fill", "maxValue": 10}},
        "children": [{"name": "Fill", "components": {"RectTransform": {"anchor": "Stretch"}}}]})",
                         canvas->transform())
                       ->GetComponent<Slider>();
    Gestures::DragAndHold({100, 25}, {370, 300});
    Gestures::Press(Middle, 1);
    Gestures::Release(1);
    EXPECT_EQ(clicks, 1);
    // The slider spans pixels 70 to 470, so x 370 gives (370 - 70) / 400 * 10 = 7.5. The finger is
    // far above it by now, but the drag goes on and y does not matter.
    EXPECT_NEAR(slider->value(), 7.5f, 1e-3f);
    EXPECT_THAT(slider->transform()->Find("Fill")->GetComponent<RectTransform>()->screenRect(), Covers(70, 0, 370, 50));

    Gestures::MoveTo({539, 25});
    // 539 lies past the right end at 470, so the value stops at the maximum.
    EXPECT_EQ(slider->value(), 10);
}

}
