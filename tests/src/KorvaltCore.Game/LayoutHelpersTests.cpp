/*
 * Checks two layout components on small canvases spawned from text: a stack that folds and unfolds
 * its children by moving their pivots, and a frame whose height follows its content up to a limit.
 * The stack tests share a spawning helper and a reader of pivots, and let simulated time run
 * between readings because folding, unfolding and nudging are animated.
 */
#include "KorvaltCore.Game/Views/UI/Layouts/PivotStackLayout.h"
#include "TestSupport/AppTest.h"
#include "UI/CanvasGroup.h"
#include "UI/LayoutElement.h"

namespace KorvaltCore::Game {
namespace {

using testing::ElementsAre;

class LayoutHelpersTest : public AppTest {
protected:
    // The extra text is placed inside the stack's own settings right after the last one, so it has
    // to begin with a comma. Doubled braces come out of the formatting as single ones.
    PivotStackLayout* SpawnStack(int children, std::string_view extra = {}) {
        std::string items;
        for (int i = 0; i < children; ++i) {
            items += fmt::format(R"({}{{"name": "Item{}", "components": {{"RectTransform": {{"size": 100}},
                "CanvasGroup": {{}}}}}})",
                                 i == 0 ? "" : ",", i);
        }
        return Spawn(fmt::format(R"({{"components": {{"RectTransform": {{}}, "Canvas": {{}}, "Button": {{}},
            "PivotStackLayout": {{"pivots": ["X"], "foldStartPivot": [0.5, 0.5], "foldSpacing": [0.1, 0],
                "unfoldStartPivot": [0.5, 0.5], "unfoldSpacing": [1, 0] {}}}, "PivotStackLayoutControl": {{}}}},
            "children": [{}]}})",
                                 extra, items))
            ->GetComponent<PivotStackLayout>();
    }

    static std::vector<float> PivotsX(const PivotStackLayout& stack) {
        std::vector<float> xs;
        for (const auto& child : stack.rectChildren()) {
            // Rounding to hundredths removes animation and float residue, so that the exact
            // comparison with literals such as 0.7f holds.
            xs.push_back(std::round(child->pivot().x * 100) / 100);
        }
        return xs;
    }
};

TEST_F(LayoutHelpersTest, AFoldedStackOverlapsItsChildrenByTheSpacing) {
    auto* stack = SpawnStack(3, R"(, "attractionWhenFolded": false)");
    Step();
    // The last child sits at the start pivot and each one before it is a spacing further: 0.5 + 2
    // * 0.1 = 0.7 for the first. Nudging is switched off here so that it cannot disturb the
    // reading.
    EXPECT_THAT(PivotsX(*stack), ElementsAre(0.7f, 0.6f, 0.5f));
    EXPECT_FALSE(stack->rectChildren()[0]->GetComponent<CanvasGroup>()->interactable);
}

TEST_F(LayoutHelpersTest, AnUnfoldedStackFansOutAndFoldsItselfAfterAWhile) {
    auto* stack = SpawnStack(3);
    Step();
    stack->Unfold();
    RunFor(0.6s);
    // The same rule with the unfolded spacing of 1 gives 0.5 + 2 * 1 = 2.5 for the first child.
    EXPECT_THAT(PivotsX(*stack), ElementsAre(2.5f, 1.5f, 0.5f));
    EXPECT_TRUE(stack->rectChildren()[0]->GetComponent<CanvasGroup>()->interactable);
    RunFor(2.8s);
    // At 3.4 seconds after unfolding the stack is still open and at 3.7 it has closed by itself.
    // The flag flips first; the pivots need the next 0.4 seconds to follow.
    EXPECT_TRUE(stack->unfold);
    RunFor(0.3s);
    EXPECT_FALSE(stack->unfold);
    RunFor(0.4s);
    EXPECT_THAT(PivotsX(*stack), ElementsAre(0.7f, 0.6f, 0.5f));

    // Folded, the children nudge in turn, and come back.
    RunFor(1.6s);
    EXPECT_GT(stack->rectChildren()[0]->pivot().x, 0.7f);
    RunFor(1s);
    EXPECT_THAT(PivotsX(*stack), ElementsAre(0.7f, 0.6f, 0.5f));
}

TEST_F(LayoutHelpersTest, AStackOfOneShowsUnfoldedAndStaysSo) {
    auto* stack = SpawnStack(1);
    Step();
    // With one child there is nothing to fan out, so Fold changes neither the look nor the child's
    // ability to take input.
    EXPECT_TRUE(stack->isAnimationsDisabled());
    stack->Fold();
    RunFor(1s);
    EXPECT_THAT(PivotsX(*stack), ElementsAre(0.5f));
    EXPECT_TRUE(stack->showsUnfolded());
    EXPECT_TRUE(stack->rectChildren()[0]->GetComponent<CanvasGroup>()->interactable);
}

TEST_F(LayoutHelpersTest, AListFrameIsAsTallAsItsContentUpToItsMaximum) {
    // A maximum of 250 is below what the content needs and cuts the frame off there, while 400
    // leaves room and the content decides. The column controls its children's heights, which is
    // how the preferred height becomes the frame's size.
    for (const auto& [maxHeight, height] : std::vector<std::pair<float, float>>{{250, 250}, {400, 330}}) {
        auto* column = Spawn(fmt::format(
            R"({{"components": {{"RectTransform": {{"size": [400, 1000]}}, "Canvas": {{}},
                "VerticalLayoutGroup": {{"controlHeight": true}}}},
            "children": [{{"name": "Frame", "components": {{"RectTransform": {{}}, "LayoutElement": {{}},
                "AdjustLayoutPreferredHeight": {{"content": "@Frame/Content", "maxHeight": {}}}}},
            "children": [{{"name": "Content", "components": {{"RectTransform": {{}},
                "VerticalLayoutGroup": {{"spacing": 10}}}}, "children": [
                {{"components": {{"RectTransform": {{"size": 100}}}}}}, {{"components": {{"RectTransform": {{"size": 100}}}}}},
                {{"components": {{"RectTransform": {{"size": 100}}}}}}]}}]}}]}})",
            maxHeight));
        Step(2);
        EXPECT_EQ(column->transform()->Find("Frame")->GetComponent<RectTransform>()->size().y, height) << maxHeight;
    }
}

}
}
