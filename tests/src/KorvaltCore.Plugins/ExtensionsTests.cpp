/*
 * Pins the edge cases of the small helpers for numbers, vectors, collections, transforms, layout
 * and waiting. Most checks are plain calls with literal results; the transform checks need spawned
 * objects, and the wait is run as a routine against the game clock.
 */
#include "KorvaltCore.Plugins/Extensions/ArrayExtensions.h"
#include "KorvaltCore.Plugins/Extensions/DictionaryExtensions.h"
#include "KorvaltCore.Plugins/Extensions/NumberExtensions.h"
#include "KorvaltCore.Plugins/Extensions/TransformExtensions.h"
#include "KorvaltCore.Plugins/Extensions/VectorExtensions.h"
#include "KorvaltCore.Plugins/Utils/ArrangeUtils.h"
#include "KorvaltCore.Plugins/Utils/CloneUtils.h"
#include "KorvaltCore.Plugins/Utils/MathOperations.h"
#include "KorvaltCore.Plugins/Utils/UpgradeFormulas.h"
#include "KorvaltCore.Plugins/Utils/VectorUtils.h"
#include "KorvaltCore.Plugins/Utils/WaitForSecondsWithCondition.h"
#include "TestSupport/AppTest.h"

#include <climits>
#include <numeric>

namespace KorvaltCore::Tools {
namespace {

using testing::ElementsAre;

class ExtensionsTest : public AppTest {
protected:
    // Wraps the awaitable in a coroutine so that StartRoutine can run it. The wait is taken by
    // value because it then lives in the coroutine's frame for as long as the routine is
    // suspended.
    Routine WaitFor(WaitForSecondsWithCondition wait) { co_await wait; }
};

TEST_F(ExtensionsTest, HalvesRoundToTheEvenMultiple) {
    using namespace NumberExtensions;
    // A half goes to the even multiple, not the even number: 12.5 / 5 = 2.5 becomes 2, giving 10,
    // and 17.5 / 5 = 3.5 becomes 4, giving 20. A step of 0 returns the number unchanged.
    for (const auto& [number, step, rounded] : std::vector<std::array<float, 3>>{
             {2.5, 1, 2}, {3.5, 1, 4}, {-2.5, 1, -2}, {12.5, 5, 10}, {17.5, 5, 20}, {7, 2, 8}, {7, 0, 7}}) {
        EXPECT_EQ(RoundToNearest(number, step), rounded);
        EXPECT_EQ(RoundToNearest(double{number}, step), rounded);
        EXPECT_EQ(RoundToNearestInt(number, static_cast<int>(step)), rounded);
    }
    // A result too large for an int is clamped to INT_MAX.
    EXPECT_EQ(RoundToNearestInt(1e12f, 5), INT_MAX);
}

TEST_F(ExtensionsTest, NumbersWrapAndTiesHaveExtremes) {
    EXPECT_EQ(NumberExtensions::Repeat(-1, 5), 4);
    EXPECT_EQ(NumberExtensions::Repeat(5, 5), 0);
    EXPECT_EQ(NumberExtensions::Repeat(-1, 3, 2), 2);
    // Angles of 370 and 359 each lose a full turn, but -200 is kept as it is and not turned into
    // 160.
    EXPECT_EQ(VectorExtensions::Fast(Vector3(370, 359, -200)), Vector3(10, -1, -200));
    EXPECT_EQ(VectorExtensions::Smallest({1, 1, 5}), 1);
    EXPECT_EQ(VectorExtensions::Biggest({5, 5, 1}), 5);
    // Integer division truncates toward zero, so -3.5 becomes -3. Floating-point division by zero
    // throws where the bare operator would give infinity.
    EXPECT_EQ(MathOperations::Do(MathOperation::Divide, 7, -2), -3);
    EXPECT_THROW(MathOperations::Do(MathOperation::Divide, 7.0f, 0.0f), std::domain_error);
    // A last argument of 3 makes two steps: 10 * 2^2 = 40 for Pow and 10 + 2 * 2 = 14 for Inc.
    EXPECT_EQ(UpgradeFormulas::Calculate(UpgradeFormulas::Type::Pow, 10, 2, 3), 40);
    EXPECT_EQ(UpgradeFormulas::Calculate(UpgradeFormulas::Type::Inc, 10, 2, 3), 14);
}

TEST_F(ExtensionsTest, RandomIntegersIncludeTheirUpperEndOnlyForNumbers) {
    std::set<int> numbers, ranges, odd;
    // Two hundred draws from at most five values make it practically certain that each possible
    // value turns up.
    for (int i = 0; i < 200; ++i) {
        numbers.insert(NumberExtensions::RandomFromNegative(2));
        ranges.insert(VectorExtensions::RandomXY(Vector2Int(0, 2)));
        odd.insert(ArrayExtensions::Random(std::vector{1, 2, 3}, [](int n) { return n % 2 == 1; }));
    }
    EXPECT_THAT(numbers, ElementsAre(-2, -1, 0, 1, 2));
    EXPECT_THAT(ranges, ElementsAre(0, 1));
    EXPECT_THAT(odd, ElementsAre(1, 3));
    // An empty list yields a value-initialised element, here 0.
    EXPECT_EQ(ArrayExtensions::Random(std::vector<int>()), 0);
}

TEST_F(ExtensionsTest, CollectionsArePickedFromInOrder) {
    using namespace ArrayExtensions;
    // The middle is half the count, with halves rounded to even: 3 gives 1.5 and so 2, 5 gives 2.5
    // and so 2, 7 gives 3.5 and so 4. Each element equals its own index, so the picked value shows
    // the position.
    for (const auto& [count, index] : std::map<int, int>{{1, 0}, {2, 1}, {3, 2}, {5, 2}, {7, 4}, {9, 4}}) {
        std::vector<int> indices(count);
        std::iota(indices.begin(), indices.end(), 0);
        EXPECT_EQ(Middle(indices), index);
    }
    std::vector numbers{21, 12, 31, 42};
    const auto lastDigit = [](int n) { return n % 10; };
    // 21 and 31 tie on the last digit 1, and the earlier one wins. In the next check 12 would tie
    // with 42 if the filter did not leave it out.
    EXPECT_EQ(MinItem(numbers, lastDigit), 21);
    EXPECT_EQ(MaxItem(numbers, lastDigit, [](int n) { return n > 20; }), 42);
    RemoveBy(numbers, [](int n) { return n > 30; });
    EXPECT_THAT(numbers, ElementsAre(21, 12));

    std::map<std::string, std::vector<int>> lists;
    DictionaryExtensions::AddToList(lists, "a", 1);
    DictionaryExtensions::Set(lists, "b", {2});
    // Removes the entries whose whole list equals {1}, so "a" goes and "b" stays.
    DictionaryExtensions::RemoveAllByValue(lists, {1});
    EXPECT_THAT(*CloneUtils::CloneJson(&lists), ElementsAre(testing::Key("b")));
}

TEST_F(ExtensionsTest, TransformsMoveAboutTheirPivots) {
    using namespace TransformExtensions;
    Transform* shelf =
        Spawn(
            R"({"scale": 2, "children": [{"name": "BoxA", "position": [1, 0, 0]}, {"name": "BoxB"}, {"name": "Lid"}]})")
            ->transform();
    // The shelf's own position moves while its children stay put: BoxA remains at 1 * 2 = 2 in the
    // world.
    PivotTo(shelf, {5, 5, 5});
    EXPECT_THAT(shelf->GetChild(0)->position(), IsAt(2, 0, 0));
    // Going from scale 2 to 6 triples the distance from the fixed point: x = 4 + (5 - 4) * 3 = 7.
    ScaleAround(shelf, {4, 5, 5}, Vector3(6));
    EXPECT_THAT(shelf->position(), IsAt(7, 5, 5));

    EXPECT_EQ(FindAll(shelf, "Box", true).size(), 2u);
    DestroyAllChildren(shelf, shelf->GetChild(1)->sceneObject());
    Step();
    EXPECT_EQ(FindAll(shelf, "BoxB"), shelf->children());
}

TEST_F(ExtensionsTest, BoxesAndLinesAreLaidOut) {
    EXPECT_THAT(ArrangeUtils::LineChildArrange(3, {}, Vectors::Right, 1, 0.5f), IsAt(7.5f, 0, 0));
    const std::vector<Bounds> boxes{{{0, 1, 0}, {2, 2, 2}}, {{1, 0, 0}, {4, 4, 4}}};
    // The first box reaches y = 2, so with the 0.5 gap the second must start at 2.5. Its bottom
    // lies 2 below its origin, hence 4.5, and x = -1 brings its off-centre middle back to 0.
    EXPECT_THAT(ArrangeUtils::ArrangeBounds(boxes, Vectors::Up, {0, 0.5f, 0}, {}),
                ElementsAre(IsAt(0, 0, 0), IsAt(-1, 4.5f, 0)));

    Vector3 point;
    // From (0, 3, 0) the line falls one unit for each unit to the right, so it reaches height 1 at
    // x = 2. A level line never gets there, and the point is then reset to zero.
    EXPECT_TRUE(VectorUtils::LinePlaneIntersection({0, 1, 0}, {0, 3, 0}, {1, -1, 0}, point));
    EXPECT_THAT(point, IsAt(2, 1, 0));
    EXPECT_FALSE(VectorUtils::LinePlaneIntersection({}, {0, 3, 0}, Vectors::Right, point));
    EXPECT_EQ(point, Vectors::Zero);
}

TEST_F(ExtensionsTest, ConditionalWaitEndsAtACheckOrOnTime) {
    struct Case {
        float trueAfter;
        float rate;
        float seconds;
    };
    // The second case is true from 1.2 seconds on but is noticed at the next half-second check,
    // 1.5. A rate of 0 checks without such a delay, and a rate far shorter than a frame must not
    // distort the five-second limit.
    for (const Case& wait : {Case{9, 0.5f, 5}, Case{1.2f, 0.5f, 1.5f}, Case{1.2f, 0, 1.2f}, Case{9, 0.001f, 5}}) {
        const float start = Time::time();
        const auto routine =
            StartRoutine(WaitFor({5, [&] { return Time::time() - start >= wait.trueAfter; }, wait.rate}));
        ASSERT_TRUE(RunUntil([&] { return !routine.IsRunning(); }));
        EXPECT_NEAR(Time::time() - start, wait.seconds, 0.06f);
    }
}

}
}
