/*
 * Checks small components that move, turn, switch or arrange objects, mostly through tables of
 * JSON fields and expected results. Moving ones are stepped through simulated time, where 60
 * frames make one second, and then compared with positions worked out in advance. Arrangers work
 * on the children below their object and place them as soon as Validate is called. The fixture's
 * helper spawns a component over a chosen number of equal boxes, whose size the expected positions
 * are built on.
 */
#include "KorvaltCore.Game/Tiny/ArrangeChildren.h"
#include "KorvaltCore.Game/Tiny/BoundsMbs/BoundsMBArrangeChildren.h"
#include "KorvaltCore.Game/Tiny/PointsCollectors/PointsCollector.h"
#include "KorvaltCore.Game/Tiny/RoundCollidersCreator.h"
#include "Rendering/SpriteRenderer.h"
#include "TestSupport/AppTest.h"
#include "UI/Image.h"

namespace KorvaltCore::Game {
namespace {

using testing::ElementsAre;

class TinyBehaviourTest : public AppTest {
protected:
    /// An object with one component and that many boxes, 1 wide, 0.2 high and 1 deep, below it.
    template <class T>
    T* SpawnOverBoxes(std::string_view component, int boxes) {
        // After formatting, one pair of braces is left round the component text. The boxes are
        // added after the component, so an arranger has to read its children when it is asked and
        // not when it is created.
        SceneObject* parent = Spawn(fmt::format(R"({{"components": {{{}}}}})", component));
        for (int i = 0; i < boxes; ++i) {
            SceneObject::Create("Box", parent->transform())->AddComponent<BoundsMB>()->size = {1, 0.2f, 1};
        }
        return parent->GetComponent<T>();
    }
};

TEST_F(TinyBehaviourTest, BehavioursMoveAndTurnTheirObjects) {
    struct Case {
        std::string type;
        std::string fields;
        Vector3 position;
        Vector3 forward = Vectors::Forward;
    };
    // After one second, from (1, 0, 0), with a target at (4, 4, 0) that faces right.
    const std::vector<Case> cases{
        {"BackAndForthMovement", R"("_speed": 6)", {3, 0, 0}},
        {"CopyPosition", R"("_target": "@Target", "_offset": [0, 1, 0])", {4, 5, 0}},
        {"FollowTarget", R"("target": "@Target", "speed": -1)", {4, 4, 0}},
        {"FollowTarget", R"("target": "@Target", "speed": 30, "offset": [0, 0, 2])", {4, 4, 2}},
        {"WaveMovement",
         R"("_axis": [0, 1, 0], "_amplitude": 2, "_frequency": 1.5708, "_applyOrigin": true)",
         {1, 2, 0}},
        {"AimTarget", R"("target": "@Target")", {1, 0, 0}, {0.6f, 0.8f, 0}},
        {"AimTarget", R"("target": "@Target", "rotationAxes": [0, 1, 0])", {1, 0, 0}, Vectors::Right},
        {"KeepRotation", R"("_angles": [0, 180, 0])", {1, 0, 0}, Vectors::Back},
        {"LerpRotation", R"("_target": "@Target", "_speed": 30)", {1, 0, 0}, Vectors::Right},
        {"Billboard", R"("_camera": "@Target")", {1, 0, 0}, Vectors::Right},
        {"SimpleRotate", R"("_speed": 270)", {1, 0, 0}, Vectors::Left},
    };
    // The values follow from the geometry. From (1, 0, 0) to (4, 4, 0) is 3 across and 4 up at a
    // distance of 5, so the aim is (0.6, 0.8, 0); limited to the y axis, the height drops out and
    // it points right. The wave stands at its peak, 2 * sin(1.5708) = 2. A turn of 270 degrees
    // ends facing left. Speed 6 ends just 2 from the start because the mover turns round on the
    // way.
    for (const Case& behaviour : cases) {
        SCOPED_TRACE(behaviour.type);
        const Transform* mover = Spawn(fmt::format(R"({{"children": [
            {{"position": [1, 0, 0], "components": {{"{}": {{"_updateMethod": "Update", {}}}}}}},
            {{"name": "Target", "position": [4, 4, 0], "rotation": [0, 90, 0], "components": {{"Camera": {{}}}}}}]}})",
                                                   behaviour.type, behaviour.fields))
                                     ->transform()
                                     ->GetChild(0);
        Step(60);
        EXPECT_THAT(mover->position(), IsNear(behaviour.position, 1e-2f));
        EXPECT_THAT(mover->forward(), IsNear(behaviour.forward, 1e-2f));
    }
}

TEST_F(TinyBehaviourTest, TheUpdateMethodChoosesTheClock) {
    // At half speed, one second of frames is 0.5 s of game time. A mover at 1 unit per second thus
    // gets to 0.5, or to 1 when it ignores the scale. Without an update method it does not move.
    Time::SetTimeScale(0.5f);
    const std::vector<std::pair<std::string, float>> cases{
        {"", 0},
        {R"("_updateMethod": "LateUpdate")", 0.5f},
        {R"("_updateMethod": "FixedUpdate")", 0.5f},
        {R"("_updateMethod": "Update", "_independentUpdate": true)", 1},
        {R"("_updateMethod": "FixedUpdate", "_independentUpdate": true)", 1}};
    for (const auto& [fields, x] : cases) {
        const auto* mover = SpawnOverBoxes<Transform>(fmt::format(R"("BackAndForthMovement": {{{}}})", fields), 0);
        Step(60);
        // The tolerance is wider than one physics tick, as a fixed clock can be a tick behind the
        // frames.
        EXPECT_NEAR(mover->position().x, x, 0.05f) << fields;
    }
}

TEST_F(TinyBehaviourTest, SwitchersGoRoundTheirSteps) {
    WriteContent("On", R"({"type": "Material"})");
    WriteContent("Dot", R"({"type": "Sprite", "shapes": [{"circle": [50, 50, 40], "fill": "#FFFFFF"}]})");
    const auto renderers = Spawn(R"({"components": {"SpriteRenderer": {}, "SpriteRenderer#2": {},
        "SpritePlayer": {"_updateMethod": "Update", "_sprites": [null, "Dot"]},
        "ConsistentSwitcher": {"_updateMethod": "Update", "_duration": 1, "_matOn": "On", "_renderers": ["@", "@:SpriteRenderer#2"]}}})")
                               ->GetComponents<SpriteRenderer>();
    std::vector<std::string> seen;
    // Starts half a second in and then goes on by whole seconds, so samples fall in the middle of
    // the steps and not on a change, where one frame would decide the result.
    for (Step(30); seen.size() < 4; Step(60)) {
        seen.push_back(fmt::format("{:d}{:d} {:d}", renderers[0]->material() != nullptr,
                                   renderers[1]->material() != nullptr, renderers[0]->sprite != nullptr));
    }
    // The digits tell which renderer has the material, then whether the sprite is set. The
    // switcher goes through both renderers and then a step with neither, while the sprites
    // alternate between none and Dot.
    EXPECT_THAT(seen, ElementsAre("10 0", "01 1", "00 0", "10 1"));
}

TEST_F(TinyBehaviourTest, TheSpinnersLightPassesFromItsLastImageToItsFirst) {
    const auto images = Spawn(R"({"components": {"Image": {}, "Image#2": {}, "Image#3": {}, "Spinner": {
        "_updateMethod": "Update", "parts": ["@", "@:Image#2", "@:Image#3"], "duration": 3, "minAlpha": 0.1}}})")
                            ->GetComponents<Image>();
    // 165 frames are 2.75 s. Three images share 3 s, one second each, so the light is three
    // quarters of the way from the third to the first: 0.25 and 0.75. The middle image rests at
    // the minimum of 0.1.
    Step(165);
    EXPECT_THAT(Vector3(images[0]->color.a, images[1]->color.a, images[2]->color.a), IsAt(0.75f, 0.1f, 0.25f));
}

TEST_F(TinyBehaviourTest, ArrangersPlaceTheirChildren) {
    const std::vector<std::pair<std::string, std::vector<Vector3>>> cases{
        {R"("CircleArrangeChildren": {"_radius": 2})", {{0, 0, 2}, {2, 0, 0}, {0, 0, -2}, {-2, 0, 0}}},
        {R"("CircleArrangeChildren": {"_radius": 2, "_equalStep": false, "_step": 90, "_reverse": true})",
         {{0, 0, 2}, {-2, 0, 0}}},
        {R"("GridArrangeChildren": {"_start": [0, 1, 0], "_cols": 2, "_rows": 2, "_gapH": 2, "_gapV": 3})",
         {{0, 1, 0}, {2, 1, 0}, {0, 1, 3}, {2, 1, 3}, {}}},
        {R"("LineArrangeChildren": {"_axis": [1, 0, 0], "_gap": 2, "_waveAxis": [0, 1, 0], "_waveFrequency": 1.5708})",
         {{0, 1, 0}, {2, 0, 0}}},
        {R"("StraightBoundsMBArrangeChildren": {"_axis": [0, 1, 0]})", {{0, 0.1f, 0}, {0, 0.3f, 0}, {0, 0.5f, 0}}},
        {R"("GridBoundsMBArrangeChildren": {"_cols": 2, "_rows": 2})",
         {{0, 0.1f, 0}, {1, 0.1f, 0}, {0, 0.1f, 1}, {1, 0.1f, 1}, {0, 0.3f, 0}}},
        {R"("GridBoundsMBArrangeChildren": {"_start": 1, "_alignEdgeZ": true, "_axisZ": -1})", {{2, 1.1f, -2.5f}}},
        {R"("RowsUpBoundsMBArrangeChildren": {"_top": 2, "_rows": 3, "_alignCenterX": true})", {{0, 0.1f, 0}}},
        {R"("RowsUpBoundsMBArrangeChildren": {"_top": 2, "_rows": 3, "_alignCenterX": true})",
         {{-0.5f, 0.1f, 0}, {-0.5f, 0.3f, 0}}},
        {R"("RowsUpBoundsMBArrangeChildren": {"_top": 1, "_rows": 2, "_alignCenterX": true, "_gap": 1})",
         {{-1, 0.1f, 0}, {1, 0.1f, 0}, {-1, 0.1f, 2}}},
        {R"("RowsUpBoundsMBArrangeChildren": {})", {}},
    };
    for (const auto& [component, positions] : cases) {
        // The number of expected positions is also the number of boxes. The fifth box of the 2 by
        // 2 grid has no cell and is put at the origin, and the empty list checks that arranging no
        // children works.
        auto* arranger = SpawnOverBoxes<TinyBehaviourArrange>(component, static_cast<int>(positions.size()));
        arranger->Validate();
        for (int i = 0; i < std::ssize(positions); ++i) {
            // Bounds arrangers place centres: boxes 0.2 high stack at 0.1, 0.3 and 0.5. With a gap
            // of 1, boxes 1 wide lie 2 apart, at -1 and 1.
            EXPECT_THAT(arranger->transform()->GetChild(i)->position(), IsNear(positions[i], 1e-3f)) << component;
        }
    }
}

TEST_F(TinyBehaviourTest, AnAnimatedStackSkipsHiddenItems) {
    auto* stack =
        SpawnOverBoxes<BoundsMBArrangeChildren>(R"("StraightBoundsMBArrangeChildren": {"_axis": [1, 0, 0]})", 3);
    stack->transform()->GetChild(0)->sceneObject()->SetActive(false);
    stack->ValidateWithAnimation(1, Ease::Linear);
    Step(30);
    // The hidden box takes no room, so the third one goes to the second place, centred at 0.5 + 1
    // = 1.5. Halfway through a linear second it has covered 0.75.
    EXPECT_THAT(stack->transform()->GetChild(2)->position(), IsAt(0.75f, 0, 0));
}

TEST_F(TinyBehaviourTest, RandomOffsetsNeverDrift) {
    auto* scatter = SpawnOverBoxes<RandomTrsOffsetForChildren>(
        R"("RandomTrsOffsetForChildren": {"_randomPosition": true, "_minPositionOffset": 1, "_maxPositionOffset": 2})",
        1);
    // Every call must start from the original position. If offsets were added up, the second call
    // would already reach 2 to 4 and leave the range of 1 to 2.
    for (int i = 0; i < 5; ++i) {
        scatter->Validate();
        EXPECT_NEAR(scatter->transform()->GetChild(0)->position().x, 1.5f, 0.5f);
    }
    scatter->Reset();
    EXPECT_EQ(scatter->transform()->GetChild(0)->position(), Vectors::Zero);
}

TEST_F(TinyBehaviourTest, RoundCollidersReplaceTheOldChildren) {
    WriteContent("Stave", "{}");
    auto* barrel =
        SpawnOverBoxes<RoundCollidersCreator>(R"("RoundCollidersCreator": {"_template": "Stave", "_amount": 4})", 2);
    barrel->Create();
    // The two old boxes are cleared by the end of a frame; the count of 4 is right after that.
    Step();
    ASSERT_EQ(barrel->transform()->childCount(), 4);
    // Four staves are a quarter turn apart round the x axis, so the second one's forward points
    // straight down.
    EXPECT_THAT(barrel->transform()->GetChild(1)->forward(), IsAt(0, -1, 0));
}

// A width of 4 in two cells gives centres at -1 and 1 from the middle, here 9 and 11, and the
// reverse flag puts 11 first.
TEST_F(TinyBehaviourTest, GridPointsAreCellCentresAndAreKept) {
    auto* grid =
        SpawnOverBoxes<PointsCollector>(R"("GridPoints": {"_size": [4, 2], "_rowsCols": [2, 1], "_reverse": true})", 0);
    // The points are worked out on the first request and then kept: moving the grid to x = 20
    // still returns 11 and 9.
    for (const float x : {10.0f, 20.0f}) {
        grid->transform()->SetPosition({x, 1, 5});
        EXPECT_THAT(grid->GetPoints(), ElementsAre(IsAt(11, 1, 5), IsAt(9, 1, 5)));
    }
}

}
}
