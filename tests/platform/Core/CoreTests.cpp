/*
 * Covers the base that the rest builds on: routines, scaled and real time, reactive values, random
 * numbers, rotations and object counting. The routine tests chain an inner routine into Await and
 * read from `notes` how far the chain got. Frames last 1/60 s, so 60 steps make one second.
 */
#include "Core/Delay.h"
#include "Core/Random.h"
#include "Core/ReactiveProperty.h"
#include "TestSupport/AppTest.h"

namespace {

using testing::ElementsAre;

// An owner separate from the test, so that the inner part of a chain can lose its owner while the
// outer part keeps its own.
struct Walker final : Object {
    Routine Walk(std::vector<std::string>* notes) {
        co_await Seconds(1);
        notes->emplace_back("walked");
    }
};

class CoreTest : public AppTest {
protected:
    Routine Await(Routine inner) {
        notes.emplace_back("before");
        co_await inner;
        notes.emplace_back("after");
    }

    Routine StopSelf() {
        // A routine runs at once when started, before StartRoutine has returned its handle.
        // Waiting a frame makes sure `running` is set when it is stopped.
        co_await NextFrame();
        // Stopping does not cut the running code short: it goes on to its next wait and is not
        // resumed from there, even though that condition is already true.
        running.Stop();
        notes.emplace_back("ran on");
        co_await Until([] { return true; });
        notes.emplace_back("resumed");
    }

    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("tripped");
    }

    std::vector<std::string> notes;
    RoutineHandle running;
};

TEST_F(CoreTest, ARoutineRunsAtOnceAndContinuesInTheFrameItsInnerOneEnds) {
    Walker walker;
    StartRoutine(Await(walker.Walk(&notes)));
    EXPECT_THAT(notes, ElementsAre("before"));
    // One frame short of the second nothing has moved; the 60th step ends the inner wait and runs
    // the outer rest as well.
    Step(59);
    EXPECT_EQ(notes.size(), 1u);
    Step();
    EXPECT_THAT(notes, ElementsAre("before", "walked", "after"));
}

TEST_F(CoreTest, AChainEndsWhenItIsStoppedOrAnyOwnerInItDies) {
    Walker walker;
    StartRoutine(Await(walker.Walk(&notes))).Stop();
    auto doomed = std::make_unique<Walker>();
    StartRoutine(Await(doomed->Walk(&notes)));
    // Only the inner routine belonged to this object, but the outer one does not continue either,
    // so no "after" is noted.
    doomed.reset();
    running = StartRoutine(Await(StopSelf()));
    RunFor(2s);
    EXPECT_THAT(notes, ElementsAre("before", "before", "before", "ran on"));
}

TEST_F(CoreTest, WhatAnInnerRoutineThrowsEndsTheChainAndIsLoggedOnce) {
    ExpectError("tripped");
    running = StartRoutine(Await(Throw()));
    Step(3);
    EXPECT_FALSE(running.IsRunning());
    EXPECT_THAT(notes, ElementsAre("before"));
}

TEST_F(CoreTest, APauseStopsFixedStepsAndScaledWaitsButNotRealOnes) {
    int fixedSteps = 0;
    app().On(FramePhase::FixedUpdate).Add(this, [&] { ++fixedSteps; });
    Delay::Scaled(0.5f, {this, [this] { notes.emplace_back("scaled"); }});
    Delay::Real(0.5f, {this, [this] { notes.emplace_back("real"); }});
    Time::SetTimeScale(0);
    RunFor(1s);
    EXPECT_THAT(notes, ElementsAre("real"));
    EXPECT_EQ(fixedSteps, 0);

    Time::SetTimeScale(1);
    // Fifty fixed steps of 0.02 s fill one second; the extra 10 ms keeps rounding from losing the
    // last of them.
    RunFor(1010ms);
    EXPECT_THAT(notes, ElementsAre("real", "scaled"));
    EXPECT_EQ(fixedSteps, 50);
}

TEST_F(CoreTest, TheSmoothedFrameTimeFollowsSteadyFramesAndTakesAHitchOnlyInPart) {
    std::vector<float> inFixedSteps;
    app().On(FramePhase::FixedUpdate).Add(this, [&] { inFixedSteps.push_back(Time::smoothDeltaTime()); });
    Step(30);
    EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 1.0f / 60);
    ASSERT_FALSE(inFixedSteps.empty());
    // Inside a fixed step the value is still that of the frames, not the length of the fixed step.
    EXPECT_FLOAT_EQ(inFixedSteps.back(), 1.0f / 60);

    // One frame of 0.25 s must raise the average, but to less than half of its own length, and 60
    // steady frames bring it back.
    app().RunFrame(0.25);
    EXPECT_GT(Time::smoothDeltaTime(), 1.0f / 60);
    EXPECT_LT(Time::smoothDeltaTime(), 0.125f);
    Step(60);
    EXPECT_NEAR(Time::smoothDeltaTime(), 1.0f / 60, 1e-4f);
}

TEST_F(CoreTest, AReactivePropertyTellsItsValueAtOnceAndThenOnlyChanges) {
    ReactiveProperty<int> step(1);
    std::vector<int> heard;
    Subscription subscription = step.Subscribe(this, [&](int value) { heard.push_back(value); });
    step.SetValue(1);
    step.SetValue(2);
    subscription.Dispose();
    step.SetValue(3);
    // The 1 is heard once, on subscribing; setting it again is no change, and 3 comes after
    // Dispose.
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(CoreTest, TheSeedDecidesTheNumbersAndIntegerRangesExcludeTheirEnd) {
    const auto drawWith = [this](std::uint64_t seed) {
        // The new seed takes effect with the restart, not when it is assigned.
        config.seed = seed;
        Restart();
        std::vector<int> numbers(50);
        std::ranges::generate(numbers, [] { return Random::Range(-1, 2); });
        return numbers;
    };
    const std::vector<int> numbers = drawWith(7);
    EXPECT_EQ(drawWith(7), numbers);
    EXPECT_NE(drawWith(8), numbers);
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), std::set({-1, 0, 1}));
}

TEST(MathTest, RotationsAreLeftHandedAndReadBackAsWritten) {
    EXPECT_THAT(Math::Euler(0, 90, 0) * Vectors::Forward, IsAt(1, 0, 0));
    EXPECT_THAT(Math::Euler(90, 0, 0) * Vectors::Forward, IsAt(0, -1, 0));
    // Angles read back from 0 to 360, so -30 returns as 330.
    EXPECT_THAT(Math::ToEuler(Math::Euler(20, -30, 40)), IsAt(20, 330, 40));
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so reading back is less
    // exact and the tolerance is wider.
    EXPECT_THAT(Math::ToEuler(Math::Euler(90, 45, 0)), IsAt(90, 45, 0, 0.05f));
    EXPECT_THAT(Math::LookRotation(Vectors::Up) * Vectors::Forward, IsAt(0, 1, 0));
    // A zero vector has no direction and gives the identity rotation.
    EXPECT_EQ(Math::LookRotation(Vectors::Zero), Quaternion());
}

}

TEST(ObjectTest, EveryObjectIsCountedWhileItLivesCopiesToo) {
    // Compared with a starting count, because other objects may be alive already.
    const int before = Object::LiveCount();
    {
        const Object first;
        const Object copy = first; // NOLINT(performance-unnecessary-copy-initialization): the copy is what counts
        auto shared = std::make_shared<Object>();
        EXPECT_EQ(Object::LiveCount(), before + 3);
    }
    EXPECT_EQ(Object::LiveCount(), before);
}
