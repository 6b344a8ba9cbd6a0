/*
 * Checks how a finger's movement across the screen becomes a step and a running offset. The
 * fixture turns slide control on, boots the level and waits out the cover; a test then starts a
 * controller and feeds it gestures. Controllers that are started together all receive the same
 * touches, which lets two differently configured ones be compared.
 */
#include "KorvaltCore.Game/Controllers/SlideControlController.h"
#include "LevelSupport/LevelTest.h"
#include "Rendering/Screen.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::Game {
namespace {

class SlideControlTest : public LevelTest {
protected:
    void SetUp() override {
        // Set before Boot, so that the level comes up with slide control already enabled.
        configure = [](GameCoreSettings& settings) { settings.controls.enableSlideControl = true; };
        Boot();
        RunFor(2s); // until the scene's cover has gone
    }

    SlideControlController* StartSlide(bool clampOffset = true,
                                       Tools::UpdateMethod updateMethod = Tools::UpdateMethod::Update) {
        // Resolve gives a new controller on each call, so two calls in one test yield independent
        // ones. The settings must be assigned before Start, which throws without them.
        auto* slide = Resolve<SlideControlController>();
        slide->settings = SlideControlSettings::Settings{.id = "Runner", .clampOffset = clampOffset};
        slide->Start(updateMethod);
        return slide;
    }

    /// Slides by that share of the screen's width in each of `steps` frames.
    static void Slide(float share, int steps) {
        // Measured against the current width, so a test gets the same result on any screen size.
        // The finger is still down on return, and a test that needs the end of the gesture calls
        // Release itself.
        const float step = share * static_cast<float>(Screen::width());
        Vector2 at{static_cast<float>(Screen::width()) / 2, 400};
        Gestures::Press(at);
        for (int i = 0; i < steps; ++i) {
            at.x += step;
            Gestures::MoveTo(at);
        }
    }
};

TEST_F(SlideControlTest, EachUserGetsItsOwnAndASlideStepIsScaledByItsSize) {
    EXPECT_NE(Resolve<SlideControlController>(), Resolve<SlideControlController>());
    auto* slide = StartSlide();
    Slide(0.05f, 1);
    // 0.05 of the width, remapped from [0, 1] to [1, 10], is a factor of 1.45.
    EXPECT_NEAR(slide->delta(), 0.0725f, 1e-4f);
    // 0.05 times 1.45 is 0.0725. This is the first step from an offset of 0, so step and offset
    // are equal.
    EXPECT_NEAR(slide->offset(), 0.0725f, 1e-4f);
}

// A share of 0.45 gets a factor of 1 + 0.45 * 9 = 5.05, so a slide moves about -2.27 and three
// pass -6. The clamped controller stops at -4 under the same input.
TEST_F(SlideControlTest, TheOffsetStaysInItsRangeOnlyWhenClamped) {
    auto* clamped = StartSlide();
    auto* free = StartSlide(false);
    for (int slide = 0; slide < 3; ++slide) {
        Slide(-0.45f, 1);
        Gestures::Release();
    }
    EXPECT_FLOAT_EQ(clamped->offset(), -4);
    EXPECT_LT(free->offset(), -6);
}

TEST_F(SlideControlTest, LettingGoEasesTheStepToNothingAndKeepsTheOffset) {
    auto* slide = StartSlide();
    Slide(0.05f, 3);
    const float offset = slide->offset();
    Gestures::Release();
    RunFor(1s);
    EXPECT_NEAR(slide->delta(), 0, 1e-3f);
    // The step is still fading after the release, but it no longer adds to the offset; otherwise
    // the runner would drift on after the finger lifts.
    EXPECT_FLOAT_EQ(slide->offset(), offset);

    slide->Stop();
    Slide(0.05f, 3);
    EXPECT_FLOAT_EQ(slide->offset(), offset);
}

TEST_F(SlideControlTest, TheStepEasesByTheSmoothedFrameTimeWhateverTheTick) {
    // A physics step lasts 0.02 s, but the ease goes by the frame time: 1/60 s eases a sixth of the way.
    auto* slide = StartSlide(true, Tools::UpdateMethod::FixedUpdate);
    Slide(0.05f, 1);
    // Physics ticks are longer than frames, so a frame may pass without one. The loop waits for
    // the first tick that picks up the slide; the later loop does the same for the first tick of
    // the ease.
    while (slide->delta() == 0) {
        Step();
    }
    const float sliding = slide->delta();
    Gestures::Release();
    float before = sliding;
    while (slide->delta() == before) {
        Step();
    }
    EXPECT_NEAR(slide->delta(), before * (1 - 10.0f / 60), 1e-6f);

    // One long frame stops the ease only part way.
    auto* hitched = StartSlide();
    Slide(0.05f, 1);
    Gestures::Release();
    // At a rate of 10 per second, an unsmoothed frame of 0.2 s would ask for twice the whole way.
    // Smoothing keeps the ease partial, so the step ends between 0 and its sliding value.
    app().RunFrame(0.2);
    EXPECT_GT(hitched->delta(), 0);
    EXPECT_LT(hitched->delta(), sliding);
}

TEST_F(SlideControlTest, StartingWithoutSettingsOrAStepFails) {
    auto* slide = Resolve<SlideControlController>();
    EXPECT_THROW(slide->Start(Tools::UpdateMethod::Update), std::logic_error);
    ExpectError("Can't be used here. Default selected.");
    slide->settings = SlideControlSettings::Settings{};
    // None logs an error and falls back to a working default, so the slide below still gives the
    // usual 0.0725. The earlier exception has left the same controller usable.
    slide->Start(Tools::UpdateMethod::None);
    Slide(0.05f, 1);
    EXPECT_NEAR(slide->delta(), 0.0725f, 1e-4f);
}

}
}
