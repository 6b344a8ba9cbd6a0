/*
 * Builds layout groups from content text and checks the resulting rectangles against sums of
 * padding, spacing and sizes. Screen rectangles are in pixels, half the canvas units used in the
 * content. A group that only counts its calls shows how often a layout is redone.
 */
#include "UI/LayoutGroup.h"
#include "UI/Text.h"
#include "UITest.h"

namespace {

using LayoutTest = UITest;

class CountingGroup final : public LayoutGroup {
public:
    // Adding the axis counts a pass over axes 0 and 1 once, since axis 0 adds nothing.
    void SetLayout(int axis) override { rebuilds += axis; }

    int rebuilds = 0;
};

TEST_F(LayoutTest, AColumnGrowsWithItsTextAndClosesUpOverHiddenRows) {
    MakeCanvas(R"({"name": "Panel",
        "components": {"RectTransform": {"anchor": "Top", "size": [400, 0]}, "ContentSizeFitter": {"vertical": true},
                       "VerticalLayoutGroup": {"padding": 20, "spacing": 10, "controlWidth": true, "controlHeight": true}},
        "children": [
            {"name": "First", "components": {"RectTransform": {"size": 100}}},
            {"name": "Badge", "components": {"RectTransform": {"size": 500}, "LayoutElement": {"ignoreLayout": true}}},
            {"name": "Label", "components": {"RectTransform": {}, "Text": {"text": "Sofa", "size": 40}}}]})");
    auto* label = At<Text>("Panel/Label");
    // The row is 400 - 2 * 20 = 360 units wide, or 180 pixels, and starts at (1080 - 400) / 2 + 20
    // = 360 units, or pixel 180.
    EXPECT_THAT(At("Panel/First")->screenRect(), Covers(180, 900, 360, 950));
    // Besides the text there are 20 + 100 + 10 + 20 = 150 units. Badge is left out and adds
    // neither height nor spacing.
    EXPECT_THAT(At("Panel")->size(), IsAt(400, 150 + label->layout().size().y));

    label->SetText("A sofa that is far too long for one line");
    At("Panel/First")->sceneObject()->SetActive(false);
    Step();
    EXPECT_GT(label->layout().lineCount(), 1);
    // The hidden row takes its spacing with it, so just the two paddings remain.
    EXPECT_THAT(At("Panel")->size(), IsAt(400, 40 + label->layout().size().y));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndPassesItOnToGroupsInside) {
    MakeCanvas(R"({"name": "Row",
        "components": {"RectTransform": {"anchor": "StretchBottom", "size": [0, 100]}, "HorizontalLayoutGroup": {"controlWidth": true}},
        "children": [
            {"name": "Icon", "components": {"RectTransform": {"size": 80}}},
            {"name": "Rest", "components": {"RectTransform": {"size": 100}, "LayoutElement": {"preferredWidth": 0, "flexibleWidth": 1}},
             "children": [{"name": "Inner",
                "components": {"RectTransform": {"anchor": "Stretch"}, "HorizontalLayoutGroup": {"childAlignment": "BottomRight"}},
                "children": [{"name": "End", "components": {"RectTransform": {"size": 40}}}]}]}]})");
    EXPECT_THAT(At("Row/Icon")->screenRect(), Covers(0, 5, 40, 45));
    // Rest receives the spare 1080 - 80 = 1000 units, pixels 40 to 540. The inner group then puts
    // End, 20 pixels wide, against that right edge.
    EXPECT_THAT(At("Row/Rest/Inner/End")->screenRect(), Covers(520, 0, 540, 20));
}

TEST_F(LayoutTest, OnlyAChangeCostsARebuild) {
    MakeCanvas(R"({"name": "List", "components": {"RectTransform": {}},
                   "children": [{"name": "Label", "components": {"RectTransform": {}, "Text": {"text": "1"}}}]})");
    auto* group = At("List")->sceneObject()->AddComponent<CountingGroup>();
    Step(10);
    // Setting the text it already has must not mark the layout as changed.
    At<Text>("List/Label")->SetText("1");
    Step(10);
    EXPECT_EQ(group->rebuilds, 1);

    // Two changes made before the same frame share one rebuild, so the count goes from 1 to 2.
    At<Text>("List/Label")->SetText("2");
    At("List/Label")->SetSize({10, 10});
    Step(10);
    EXPECT_EQ(group->rebuilds, 2);
}

}
