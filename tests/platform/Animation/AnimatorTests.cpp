/*
 * Plays animator controllers written as JSON on a two-joint figure and compares the joints with
 * poses worked out by hand. Each test hands its controller to Figure, steps frames of 1/60 s and
 * reads the pose through body and arm. Clip values are offsets from the rest pose, so the expected
 * numbers include the rest values.
 */
#include "Animation/Animator.h"
#include "TestSupport/AppTest.h"

namespace {

class AnimatorTest : public AppTest {
protected:
    // Takes the controller's keys without the outer braces. The figure rests with Body at (0, 1,
    // 0) and Arm turned 10 degrees about x, and the file has to be written before the spawn that
    // refers to it.
    void Figure(std::string_view controller) {
        WriteContent("Animations/Test", fmt::format(R"({{"type": "AnimatorController", {}}})", controller));
        animator = Spawn(R"({"components": {"Animator": {"controller": "Animations/Test"}}, "children": [
            {"name": "Body", "position": [0, 1, 0], "children": [{"name": "Arm", "rotation": [10, 0, 0]}]}]})")
                       ->GetComponent<Animator>();
    }

    Vector3 body() const { return animator->transform()->Find("Body")->localPosition(); }
    // Euler angles read back from 0 to 360, so the signed difference from 0 turns 340 into -20.
    float arm() const { return Math::DeltaAngle(0, animator->transform()->Find("Body/Arm")->localEulerAngles().x); }

    Ref<Animator> animator;
};

TEST_F(AnimatorTest, ClipLoopsAboutTheRestPoseInScaledTime) {
    Figure(R"("layers": [{"states": [{"name": "Walk", "clip": {"length": 1, "joints": {
        "Body": {"position": [[0, 0, 0, 0], [0.25, 0, 0, 2], [1, 0, 0, 0]], "linear": true},
        "Arm": {"rotation": [[30, 0, 0], [-30, 0, 0]], "phase": 0.5}, "Tail": {"scale": 2}}}}]}])");
    // 15 frames are 0.25 s, the time of the key with z = 2; the rest height of 1 stays.
    Step(15);
    EXPECT_THAT(body(), IsAt(0, 1, 2, 0.01f));
    Step(15);
    // At 0.5 s the half-cycle phase brings Arm to its first value: 10 + 30 = 40. After 150 more
    // frames, at 3 s, it is at the second: 10 - 30 = -20. Tail names no joint of the figure and
    // does no harm.
    EXPECT_NEAR(arm(), 40, 0.1f);
    Step(150);
    EXPECT_NEAR(arm(), -20, 0.1f);

    Time::SetTimeScale(0);
    Step(20);
    EXPECT_NEAR(arm(), -20, 0.1f);
}

TEST_F(AnimatorTest, BlendsFollowTheirParameterAndLayersCoverOnlyWhatTheyMove) {
    Figure(R"("parameters": {"Speed": "Float"}, "layers": [
        {"states": [{"name": "Move", "clip": {"joints": {"Body": {"position": [1, 0, 0]}}}, "blend": [
            {"by": "Speed", "range": [0, 0.5], "clip": {"joints": {"Body": {"position": [3, 0, 0]}, "Arm": {"rotation": [20, 0, 0]}}}},
            {"by": "Speed", "range": [0.5, 1], "clip": {"joints": {"Body": {"position": [9, 0, 0]}}}}]}]},
        {"weight": 0, "states": [{"name": "Carry", "clip": {"joints": {"Arm": {"rotation": [-80, 0, 0]}}}}]}])");
    // Speed 0.25 is halfway into the first blend, so x = (1 + 3) / 2 = 2 and the arm is 10 + 20 /
    // 2 = 20. At speed 1 the second blend has taken over, which leaves the arm at rest. Carry at
    // full weight gives 10 - 80 = -70, at half weight the middle of 30 and -70; x stays 3 because
    // that layer has no Body.
    const struct {
        float speed, carry, x, arm;
    } cases[]{{0, 0, 1, 10}, {0.25f, 0, 2, 20}, {0.5f, 0, 3, 30},
              {1, 0, 9, 10}, {0.5f, 1, 3, -70}, {0.5f, 0.5f, 3, -20}};
    for (const auto& expected : cases) {
        animator->SetFloat("Speed", expected.speed);
        animator->SetLayerWeight(1, expected.carry);
        RunFor(0.3s);
        EXPECT_THAT(body(), IsAt(expected.x, 1, 0));
        EXPECT_NEAR(arm(), expected.arm, 0.1f);
    }
}

TEST_F(AnimatorTest, TransitionsFadeAndOneShotsReturn) {
    Figure(R"("parameters": {"Cheer": "Trigger", "Mood": "Int", "Busy": "Bool"}, "layers": [{
        "states": [{"name": "Idle"},
                   {"name": "Cheer", "next": "Idle", "clip": {"loop": false, "joints": {"Body": {"position": [0, 1, 0]}}}},
                   {"name": "Yawn", "next": "Idle"}],
        "transitions": [{"to": "Cheer", "when": ["Cheer"], "fade": 0.2},
                        {"from": ["Idle"], "to": "Yawn", "when": ["Mood == 3", "!Busy"], "reset": ["Mood"]}]}])");
    animator->SetTrigger(Animator::StringToHash("Cheer"));
    // Six frames are 0.1 s, half of the 0.2 s fade, so half of the one-unit rise shows.
    Step(6);
    EXPECT_THAT(body(), IsAt(0, 1.5f, 0, 0.01f));
    animator->SetTrigger("Cheer"); // finds no way, and is forgotten
    animator->SetInteger("Mood", 3);
    // Mood already fits the way to Yawn, so Busy alone holds the state at Idle until it is
    // cleared.
    animator->SetBool("Busy", true);
    RunFor(1.2s);
    EXPECT_EQ(animator->GetStateName(), "Idle");
    EXPECT_THAT(body(), IsAt(0, 1, 0));

    animator->SetBool("Busy", false);
    Step();
    EXPECT_EQ(animator->GetStateName(), "Yawn");
    RunFor(1.2s);
    EXPECT_EQ(animator->GetStateName(), "Idle") << "the yawn reset the mood, so it comes once";

    animator->SetTrigger("Missing");
    animator->SetTrigger("Missing");
    // Setting an unknown parameter twice logs one message.
    EXPECT_EQ(CountLogged("has no parameter"), 1);
}

TEST_F(AnimatorTest, BrokenControllersAreRefusedWithTheReason) {
    const std::pair<const char*, const char*> cases[]{
        {R"({"name": "A", "next": "B"}])", "no state \"B\""},
        {R"({"name": "A"}], "transitions": [{"to": "A", "when": ["Go"]}])", "no parameter \"Go\""},
        {R"({"name": "A"}], "transitions": [{"to": "A", "when": ["Go ~ 1"]}])", "is not a condition"},
        {R"({"name": "A", "clip": {"joints": {"Arm": {"scale": [[0.5, 1, 1, 1], [0.2, 1, 1, 1]]}}}}])", "must rise"},
    };
    int count = 0;
    for (const auto& [layer, error] : cases) {
        const std::string path = fmt::format("Animations/Broken{}", ++count);
        // The format opens the list of states but does not close it; each case brings its own
        // closing bracket, which lets it add transitions after the states.
        WriteContent(path, fmt::format(R"({{"type": "AnimatorController", "layers": [{{"states": [{}}}]}})", layer));
        ExpectError(error);
        EXPECT_FALSE(Resources::Check(path));
    }
}

}
