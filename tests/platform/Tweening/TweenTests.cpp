/*
 * Runs tweens frame by frame and compares positions and callbacks with values worked out by hand.
 * A step is 1/60 of a second, so Step(30) brings a one-second tween to its middle, where one
 * without a chosen ease has covered 0.75 of its way. Callbacks made by Note append to a shared
 * list, which shows their order and also which of them never ran. The easing curves are checked
 * first, without the app.
 */
#include "Core/EnumName.h"
#include "TestSupport/AppTest.h"
#include "Tweening/Tween.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TweenTest : public AppTest {
protected:
    Callback<> Note(std::string text) {
        return {this, [this, text] { notes.push_back(text); }};
    }
    Routine Await(Tween tween) {
        co_await tween;
        notes.emplace_back("resumed");
    }

    Ref<Transform> box = SceneObject::Create("Box")->transform();
    std::vector<std::string> notes;
};

TEST(EaseTest, CurvesAreContinuousAndHaveTheirKnownShape) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        // The tolerance has to admit the steepest curves. InCirc, 1 - sqrt(1 - t * t), rises by
        // about 0.0447 in its last step from 0.999 to 1, just under 0.05.
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(Evaluate(ease, step / 1000.0f), Evaluate(ease, (step + 1) / 1000.0f), 0.05f) << EnumName(ease);
        }
    }
    for (const auto& [ease, half] : std::map<Ease, float>{{Ease::OutQuad, 0.75f},
                                                          {Ease::InCubic, 0.125f},
                                                          {Ease::InCirc, 0.134f},
                                                          {Ease::OutBack, 1.0877f},
                                                          {Ease::OutBounce, 0.7656f},
                                                          {Ease::OutElastic, 1.0156f},
                                                          {Ease::InOutSine, 0.5f}}) {
        EXPECT_NEAR(Evaluate(ease, 0.5f), half, 1e-3f) << EnumName(ease);
    }
}

TEST_F(TweenTest, StartsFromWhereTheTargetIsAfterTheDelay) {
    const Tween move = Tween::Move(box, {8, 0, 0}, 1).Delay(0.5f).OnStart(Note("start")).OnComplete(Note("done"));
    StartRoutine(Await(move));
    Step(29);
    EXPECT_THAT(notes, IsEmpty());
    // Moved during the delay, the box starts from 4 and not from 0. After 60 frames the tween is
    // at its middle: 4 + (8 - 4) * 0.75 = 7.
    box->SetPosition({4, 0, 0});
    Step(31);
    EXPECT_THAT(box->position(), IsAt(7, 0, 0));
    Step(30);
    EXPECT_EQ(box->position(), Vector3(8, 0, 0));
    EXPECT_THAT(notes, ElementsAre("start", "done", "resumed"));
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, MotionsPassThroughTheirMidpoints) {
    const auto position = [&] { return box->position(); };
    const auto forward = [&] { return box->forward(); };
    struct Case {
        // A function builds the tween, so that it is created after the box has been put back for
        // its case.
        std::function<Tween()> start;
        std::function<Vector3()> read;
        Vector3 middle;
        Vector3 end;
    };
    const float diagonal = std::sqrt(0.5f);
    // A turn to 270 degrees goes the short way, passing -45 in the middle, while Beyond360 makes
    // the full turn and faces back half way. The yoyo has two loops of half a second, so it peaks
    // in the middle and ends where it began.
    const std::vector<Case> cases{
        {[&] { return Tween::Jump(box, {4, 0, 0}, 2, 1, 1); }, position, {2, 2, 0}, {4, 0, 0}},
        {[&] { return Tween::Path(box, {{0, 0, 0}, {1, 3, 0}, {2, 0, 0}}, 1); }, position, {1, 3, 0}, {2, 0, 0}},
        {[&] { return Tween::LocalMoveY(box, 2, 0.5f).Loops(2, LoopMode::Yoyo); }, position, {0, 2, 0}, {}},
        {[&] { return Tween::Rotate(box, Vector3(0, 270, 0), 1); }, forward, {-diagonal, 0, diagonal}, Vectors::Left},
        {[&] { return Tween::Rotate(box, {0, 360, 0}, 1, RotateMode::Beyond360); }, forward, Vectors::Back,
         Vectors::Forward},
        {[&] { return Tween::LookAt(box, {5, 0, 0}, 1); }, forward, {diagonal, 0, diagonal}, Vectors::Right},
        {[&] { return Tween::PunchScale(box, Vector3(0.25f), 1, 1); }, [&] { return box->localScale(); },
         Vector3(1.25f), Vectors::One},
    };
    for (const Case& motion : cases) {
        SCOPED_TRACE(&motion - cases.data());
        box->SetPositionAndRotation({}, {});
        motion.start().Ease(Ease::Linear);
        Step(30);
        EXPECT_THAT(motion.read(), IsNear(motion.middle, 1e-3f));
        Step(30);
        EXPECT_THAT(motion.read(), IsNear(motion.end, 1e-3f));
    }
}

TEST_F(TweenTest, SequenceKeepsItsOrderAcrossOneLongFrame) {
    const Sequence sequence = Sequence::Create().Unscaled().OnComplete(Note("done"));
    sequence.AppendInterval(0.5f)
        .Append(Tween::LocalMoveX(box, 1, 0.25f).OnComplete(Note("moved")))
        .Join(Tween::Scale(box, 2.0f, 0.5f))
        .AppendCallback(Note("after both"))
        .Append(Sequence::Create().Append(Tween::LocalMoveX(box, 5, 1)).AppendCallback(Note("inner")))
        .InsertCallback(0.1f, Note("early"));
    // The interval takes 0.5, the longer of the two joined tweens 0.5 and the inner sequence 1.
    // The inserted callback adds nothing.
    EXPECT_FLOAT_EQ(sequence.duration(), 2);
    // This one frame ends in the middle of the inner move, which starts from the 1 left by the
    // first move: 1 + (5 - 1) * 0.75 = 4.
    app().RunFrame(1.5);
    EXPECT_THAT(box->position(), IsAt(4, 0, 0));
    app().RunFrame(9);
    EXPECT_THAT(notes, ElementsAre("early", "moved", "after both", "inner", "done"));
}

TEST_F(TweenTest, LoopingSequenceRepeatsFromItsFirstValuesUntilNothingIsLeftToMove) {
    Sequence::Create().Loops(Tween::Forever).AppendInterval(0.5f).Append(Tween::LocalMoveX(box, 4, 0.5f));
    // 75 frames are 1.25 seconds, which is inside the interval of the second round, with x back at
    // 0. Another 30 reach the middle of its move: 4 * 0.75 = 3.
    Step(75);
    EXPECT_THAT(box->position(), IsAt(0, 0, 0));
    Step(30);
    EXPECT_THAT(box->position(), IsAt(3, 0, 0));
    box->sceneObject()->Destroy();
    Step(60);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, KillFindsIdsAndTargetsButNotCallbackOwners) {
    Tween::Scale(box, 0.0f, 1).OnComplete(Note("by target"));
    Tween::DelayedCall(1, Note("by object")).Id(this);
    Tween::DelayedCall(1, Note("by name")).Id("Close");
    Tween::DelayedCall(1, Note("spared"));
    EXPECT_TRUE(Tween::IsTweening("Close"));
    // The Note callbacks all belong to this, yet killing by this takes only the tween that was
    // given it as an id. The empty id matches nothing, so the last call is spared.
    for (const TweenId& id : {TweenId(box), TweenId(this), TweenId("Close"), TweenId()}) {
        Tween::Kill(id);
    }
    EXPECT_FALSE(Tween::IsTweening("Close"));
    RunFor(2s);
    EXPECT_THAT(notes, ElementsAre("spared"));
}

TEST_F(TweenTest, CallbacksMayKillThrowAndStartTweens) {
    const Sequence sequence = Sequence::Create().OnComplete(Note("completed"));
    sequence.AppendCallback({this, [] { throw std::runtime_error("oops"); }})
        .AppendCallback({this,
                         [this, sequence] {
                             sequence.Kill();
                             // These are added while the update is still at work on the tweens. A
                             // hundred of them would make a growing array move its contents in the
                             // middle of that. Even with a delay of 0 they wait for the next
                             // frame.
                             for (int i = 0; i < 100; ++i) {
                                 Tween::DelayedCall(0, {this, [] {}});
                             }
                             Tween::DelayedCall(0, Note("next frame"));
                         }})
        .AppendCallback(Note("after the kill"));
    ExpectError("oops");
    Step();
    EXPECT_THAT(notes, IsEmpty());
    Step();
    EXPECT_THAT(notes, ElementsAre("next frame"));
}

TEST_F(TweenTest, EachTweenFollowsItsOwnClock) {
    Time::SetTimeScale(0);
    // Even a length of 0 does not let this one start: it runs on scaled time, which stands still,
    // while DelayedCall follows real time.
    Tween::Scale(box, 0.0f, 0).OnStart(Note("scaled"));
    Tween::DelayedCall(0.5f, Note("real"));
    const Tween manual = Tween::LocalMoveX(box, 1, 2).Manual();
    RunFor(1s);
    EXPECT_THAT(notes, ElementsAre("real"));
    EXPECT_EQ(manual.elapsed(), 0);
    Tween::ManualUpdate(1, 1);
    EXPECT_THAT(box->position(), IsAt(0.75f, 0, 0));
}

TEST_F(TweenTest, UnloadedSceneRunsNoneOfItsTweens) {
    // The tweens hang on the scene by target, by link, by the owner of a callback or setter, and
    // by a component. Unloading has to end them all, whereas Kill ignores callback owners.
    const Callback<> ownedByScene(box, [this] { notes.emplace_back("owned"); });
    Tween::Move(box, Vectors::One, 1).OnComplete(Note("target"));
    Tween::DelayedCall(1, Note("linked")).Link(box->sceneObject());
    Tween::DelayedCall(1, ownedByScene);
    Tween::Value(0, 1, 1, {box, [this] { notes.emplace_back("value"); }}).Delay(0.5f);
    Sequence::Create().Append(Tween::Scale(box, 2.0f, 1)).AppendCallback(ownedByScene);
    Spawn(R"({"components": {"TweenAnimation": {"kind": "Scale", "endValue": 2, "loops": -1}}})");
    Step(2);
    // Four single tweens, the sequence and the one from TweenAnimation make six. The Scale inside
    // the sequence is not counted separately.
    EXPECT_EQ(Tween::ActiveCount(), 6);
    Scenes::Get().Unload(box->sceneObject()->scene());
    RunFor(2s);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

}
