/*
 * Plays the tween helpers and the authored animation components on spawned objects and checks
 * where they are at chosen frames. A step is a sixtieth of a second, so durations turn into frame
 * counts: half of a 0.3 second pulse is 9 steps.
 */
#include "KorvaltCore.Plugins/Animations/PathMoveAnimations.h"
#include "KorvaltCore.Plugins/Animations/PulseAnimations.h"
#include "KorvaltCore.Plugins/Animations/ShakeAnimations.h"
#include "TestSupport/AppTest.h"

namespace KorvaltCore::Tools {
namespace {

class AnimationsTest : public AppTest {
protected:
    Ref<Transform> box = Spawn(R"({"position": [5, 0, 0], "scale": 3})")->transform();
};

TEST_F(AnimationsTest, PulseGoesThereAndBack) {
    PulseAnimations::PulseScaleDefault(box, 1, 1.2f, 0.3f);
    Step(9);
    EXPECT_THAT(box->localScale(), IsAt(1.2f, 1.2f, 1.2f));
    Step(9);
    // The pulse ends at the scale of 1 it was given, not at the 3 the box was spawned with.
    EXPECT_EQ(box->localScale(), Vectors::One);
    EXPECT_FALSE(Tween::IsTweening(box));
}

TEST_F(AnimationsTest, ShakeSwingsToBothSidesAndReturns) {
    ShakeAnimations::ShakeLocalPositionX(box, 1, 0.4f, 2);
    // Around the start at x 5 the box goes to 4, 6, 4 and back to 5, with 36 frames in all.
    for (const auto& [frames, x] : {std::pair{6, 4.0f}, {12, 6.0f}, {12, 4.0f}, {6, 5.0f}}) {
        Step(frames);
        EXPECT_THAT(box->position(), IsAt(x, 0, 0));
    }
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(AnimationsTest, ParabolaRisesByItsFactor) {
    PathMoveAnimations::ParabolaYMove(box, {9, 0, 0}, 1, 2).Ease(Ease::Linear);
    Step(30);
    // Halfway in time x is midway between 5 and 9, and the height is at its peak of 2.
    EXPECT_THAT(box->position(), IsAt(7, 2, 0));
}

TEST_F(AnimationsTest, DecorationsDestroyThemselves) {
    const Ref plain(Spawn(R"({"components": {"AutoDestroy": {"destroyDelayMinMax": [1, 1.1], "scaleDown": false}}})"));
    const Ref shrinking(Spawn(R"({"components": {"AutoDestroy": {"destroyDelayMinMax": [1, 1]}}})"));
    RunFor(0.95s);
    EXPECT_TRUE(plain);
    RunFor(0.35s);
    EXPECT_FALSE(plain);
    // The shrinking starts after its delay of 1 second, so at 1.3 the object is smaller but still
    // there.
    EXPECT_LT(shrinking->transform()->localScale().x, 0.9f);
    RunFor(0.1s);
    EXPECT_FALSE(shrinking);
}

TEST_F(AnimationsTest, AuthoredTweensPlayOneAfterAnother) {
    const Transform* sign = Spawn(R"({"components": {
        "TweenAnimation": {"endValue": [2, 0, 0]},
        "TweenAnimationSequence": {"_animations": ["@:TweenAnimation#up", "@:TweenAnimation"]},
        "TweenAnimation#up": {"endValue": [0, 2, 0]}}})")
                                ->transform();
    Step(60);
    EXPECT_THAT(sign->position(), IsAt(0, 2, 0));
    Step(30);
    // The second tween starts where the first ended: three quarters of the way from (0, 2, 0) to
    // (2, 0, 0).
    EXPECT_THAT(sign->position(), IsAt(1.5f, 0.5f, 0));
}

}
}
