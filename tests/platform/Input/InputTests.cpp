/*
 * Checks how queued presses, moves and releases turn into touch records and pointer events as the
 * app steps.
 */
#include "Input/Input.h"
#include "TestSupport/AppTest.h"

using InputTest = AppTest;

TEST_F(InputTest, ARecordFollowsItsFingerFromPressToRelease) {
    Input& input = Input::Get();
    input.Press({10, 10}, 1);
    EXPECT_TRUE(input.touches().empty());
    Step();
    ASSERT_EQ(input.touches().size(), 1u);
    // Holds on to the record itself, so it can still be read after it has left the list of
    // touches.
    const Ref finger = input.touches()[0];
    EXPECT_EQ(finger->phase, TouchPhase::Began);
    EXPECT_TRUE(input.anyDown());

    // Moves between two steps add up: from (10, 10) to (30, 15) is a delta of (20, 5).
    input.Move({20, 10}, 1);
    input.Move({30, 15}, 1);
    Step();
    EXPECT_EQ(finger->delta, Vector2(20, 5));
    EXPECT_FALSE(input.anyDown());
    Step();
    EXPECT_EQ(finger->phase, TouchPhase::Stationary);
    EXPECT_EQ(finger->delta, Vector2(0, 0));

    input.Release({40, 15}, 1);
    Step();
    EXPECT_EQ(input.touches()[0]->phase, TouchPhase::Ended);
    Step();
    EXPECT_TRUE(input.touches().empty());
    EXPECT_EQ(finger->position, Vector2(40, 15));
}

TEST_F(InputTest, EveryPressGetsExactlyOneRelease) {
    Input& input = Input::Get();
    std::string heard;
    input.onDown.Add(this, [&](PointerEvent* pointer) { heard += fmt::format("+{}", pointer->pointerId); });
    input.onUp.Add(this, [&](PointerEvent* pointer) { heard += fmt::format("-{}", pointer->pointerId); });

    // A release with no press before it stays silent.
    input.Release();
    input.Press({1, 1});
    // Pointer 0 is still down, so its first press is released before the second is reported:
    // "+0-0+0".
    input.Press({2, 2});
    input.Press({3, 3}, 1);
    input.SetKey(Key::Left, true);
    Step();
    EXPECT_EQ(input.axes(), Vector2(-1, 0));

    input.ReleaseAll();
    // Pointer 1 was already let go by ReleaseAll, so this adds nothing.
    input.Release(1);
    Step();
    EXPECT_EQ(heard, "+0-0+0+1-0-1");
    EXPECT_EQ(input.axes(), Vector2(0, 0));
}
