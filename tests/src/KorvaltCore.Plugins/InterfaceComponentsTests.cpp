/*
 * Checks that panel anchors follow the screen's safe area, and that a hint's wobble survives being
 * replayed or stopped halfway. Anchors are fractions of the screen, and tweens are counted to show
 * that none pile up or stay behind.
 */
#include "KorvaltCore.Plugins/Components/ScreenSafeAreaCanvasAdapter.h"
#include "KorvaltCore.Plugins/Components/TutorialWobble.h"
#include "Rendering/Screen.h"
#include "TestSupport/AppTest.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::Tools {
namespace {

using InterfaceComponentsTest = AppTest;

TEST_F(InterfaceComponentsTest, ThePanelFollowsTheSafeArea) {
    const auto rects =
        Spawn(
            R"({"components": {"ScreenSafeAreaCanvasAdapter": {"safePanel": "@Safe", "unsafeAreaFillingOutImage": "@Notch"}},
        "children": [{"name": "Safe", "components": {"RectTransform": {}}}, {"name": "Notch", "components": {"RectTransform": {}}}]})")
            ->GetComponentsInChildren<RectTransform>();
    Step();
    EXPECT_EQ(rects[0]->anchorMax(), Vector2(1, 1));
    Screen::Resize({500, 1000}, Rect{{0, 50}, {500, 850}});
    // The area starts at 50 of 1000, or 0.05, and ends at 50 + 850 = 900, or 0.9. The notch image
    // fills from there upward.
    EXPECT_EQ(rects[0]->anchorMin(), Vector2(0, 0.05f));
    EXPECT_EQ(rects[0]->anchorMax(), Vector2(1, 0.9f));
    EXPECT_EQ(rects[1]->anchorMin(), Vector2(0, 0.9f));
}

TEST_F(InterfaceComponentsTest, AWobbleRestartedDuringItsFadeOutStaysVisible) {
    // With game time stopped, the wobble moves only if it runs on unscaled time.
    Time::SetTimeScale(0);
    SceneObject* hint = Spawn(R"({"components": {"CanvasGroup": {}, "TutorialWobble": {}}})");
    auto* wobble = hint->GetComponent<TutorialWobble>();
    wobble->Init();
    wobble->Play();
    wobble->Play();
    Step(24);
    EXPECT_THAT(hint->transform()->localScale(), IsAt(0.9f, 0.9f, 0.9f));
    EXPECT_EQ(Tween::ActiveCount(), 1);

    wobble->Stop();
    Step(5);
    // Play comes while the fade-out is still under way; unless that fade is cancelled, it would go
    // on to hide the hint.
    wobble->Play();
    RunFor(1s);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_EQ(hint->GetComponent<CanvasGroup>()->alpha, 1);

    wobble->Stop();
    RunFor(0.5s);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

}
}
