/*
 * Writes small models and icons as JSON content, loads them through Resources and checks what
 * comes back: volume, bounds, triangle counts and shadow casters. Rows that write content take a
 * new path from a counter, so no row can load what an earlier one wrote. The shipped art is held
 * to limits of size and triangles, and an animated person is driven by parameters while its state
 * names and hand position are read.
 */
#include "Animation/Animator.h"
#include "Rendering/MeshRenderer.h"
#include "Rendering/Sprite.h"
#include "TestSupport/AppTest.h"

namespace {

using ModelTest = AppTest;

/// Negative if its triangles face inwards.
float VolumeOf(const Mesh& mesh) {
    const std::vector<int> indexes = mesh.triangles();
    const std::vector<Vector3>& at = mesh.data().vertices;
    float volume = 0;
    for (std::size_t i = 0; i < indexes.size(); i += 3) {
        // Each triangle forms a tetrahedron with the origin, and its signed volume is added. On a
        // closed mesh the parts outside the shape cancel out, so the sum does not depend on where
        // the mesh stands.
        volume += glm::dot(at[indexes[i]], glm::cross(at[indexes[i + 1]], at[indexes[i + 2]])) / 6;
    }
    return volume;
}

TEST_F(ModelTest, PartsAreClosedAndFaceOutwardsAlsoWhenMirroredAndRepeated) {
    // Sizes are full widths: cylinder [2, 1] has radius 1 and height 1, hence pi. The tapered
    // cylinder and the lathe are cones of pi * 3 / 3. The notched prism has the area 4 - 0.5 =
    // 3.5. In the last row a unit box mirrored over x and z makes four, and three repeats make 12.
    const std::pair<std::string_view, float> volumes[] = {
        {R"("box": [1, 2, 3], "bevel": 0)", 6},
        {R"("box": 2, "bevel": 0.1)", 7.9f},
        {R"("cylinder": [2, 1], "sides": 64)", Math::Pi},
        {R"("cylinder": [2, 3], "sides": 64, "taper": 0)", Math::Pi},
        {R"("sphere": 2, "sides": 64)", 4 * Math::Pi / 3},
        {R"("lathe": [[0, 0], [1, 0], [1, 0], [0, 3]], "sides": 64)", Math::Pi},
        {R"("prism": [[0, 0], [2, 0], [2, 2], [1, 1.5], [0, 2]], "depth": 1)", 3.5f},
        {R"("parts": [{"box": 1, "bevel": 0, "mirror": "xz", "at": 1}], "repeat": 3, "step": [0, 2, 0])", 12},
    };
    int count = 0;
    for (const auto& [part, volume] : volumes) {
        const std::string path = fmt::format("Models/Part{}", ++count);
        // The offset moves the part away from the origin. A face in a plane through the origin
        // adds nothing to the sum, so a missing one would go unnoticed there.
        WriteContent(path, fmt::format(R"({{"type": "Model", "parts": [{{{}, "at": [3, 4, 5]}}]}})", part));
        // One per cent leaves room for the 64 flat sides, whose cross-section is about 0.16 per
        // cent smaller than the circle.
        EXPECT_NEAR(VolumeOf(*Resources::Load<Mesh>(path)), volume, volume * 0.01f) << part;
    }
}

TEST_F(ModelTest, MalformedModelsAndIconsAreContentErrors) {
    const std::pair<std::string_view, std::string> faults[] = {
        {R"({"type": "Model", "parts": [{"box": 1, "sphere": 1}]})", "a part is one of"},
        {R"({"type": "Model", "parts": [{"box": 1, "mirror": "w"}]})", "mirror takes"},
        {R"({"type": "Model", "parts": [{"box": 1, "color": "oak*dark"}]})", "a shade"},
        {R"({"type": "Sprite", "shapes": [{"path": "M0 0 L5", "fill": "ink"}]})", "path is malformed"},
        {R"({"type": "Sprite", "shapes": [{"arc": [1, 2], "fill": "ink"}]})", "five numbers"},
    };
    int count = 0;
    for (const auto& [json, error] : faults) {
        const std::string path = fmt::format("Broken{}", ++count);
        WriteContent(path, json);
        ExpectError(error);
        EXPECT_FALSE(Resources::Check(path));
    }
}

TEST_F(ModelTest, BoundsFollowTheSizeAndAParentsMoveAtOnceActiveOrNot) {
    SceneObject* parent =
        Spawn(R"({"children": [{"components": {"MeshRenderer": {"mesh": "Models/Store/Block", "size": [4, 2, 0]}}}]})");
    const auto* renderer = parent->GetComponentInChildren<MeshRenderer>();
    // The size 0 along z leaves the block one unit deep, from -0.5 to 0.5. The block is centred in
    // x and stands on y = 0.
    EXPECT_THAT(renderer->bounds().min(), IsAt(-2, 0, -0.5f));
    for (const float x : {5.0f, 6.0f, 7.0f}) {
        // The last position, 7, is set while the parent is inactive. No frame runs between a move
        // and the reading of the bounds, so they may not wait for an update.
        parent->SetActive(x < 7);
        parent->transform()->SetPosition({x, 0, 0});
        EXPECT_THAT(renderer->bounds().max(), IsAt(x + 2, 2, 0.5f));
    }
}

TEST_F(ModelTest, ShippedArtLoadsAndFurnitureFitsItsSlotAndItsBudget) {
    for (const char* folder : {"Models", "Icons", "Materials", "Templates/Props", "Templates/Effects"}) {
        for (const std::string& path : Resources::List(folder)) {
            EXPECT_TRUE(Resources::Check(path)) << path;
        }
    }
    const Bounds slot{{0, 1, 0}, {1.63f, 2.03f, 1.23f}};
    const auto furniture = Resources::LoadAll<Mesh>("Models/Furniture");
    EXPECT_GE(furniture.size(), 4 * 6 * 3);
    for (const Mesh* piece : furniture) {
        // Two opposite corners inside the slot mean that the whole bounding box is inside.
        EXPECT_TRUE(slot.Contains(piece->bounds().min()) && slot.Contains(piece->bounds().max())) << piece->path();
        EXPECT_LT(piece->triangleCount(), 1000) << piece->path();
    }
}

TEST_F(ModelTest, ShadowsAreCastByACoarserMeshOfTheSameShape) {
    WriteContent("Models/Inner", R"({"type": "Model", "parts": [{"box": 1, "bevel": 0.1}]})");
    // With the triangles that the caster should have, where a row knows them.
    const std::pair<std::string_view, std::optional<int>> models[] = {
        {R"({"box": [1, 2, 3], "bevel": 0.1})", 12},
        {R"({"cylinder": [0.2, 1], "sides": 32})", std::nullopt},
        {R"({"sphere": 3, "sides": 24})", std::nullopt},
        {R"({"lathe": [[0, 0], [0.5, 0.2], [0, 1]], "sides": 20, "scale": [2, 1, 0.5]})", std::nullopt},
        {R"({"model": "Models/Inner", "scale": 2, "at": [1, 0, 0], "mirror": "x"})", 24},
        {R"({"box": 1, "bevel": 0}, {"sphere": 0.5, "castShadows": false})", 12},
    };
    int count = 0;
    for (const auto& [parts, triangles] : models) {
        const std::string path = fmt::format("Models/Shadowed{}", ++count);
        WriteContent(path, fmt::format(R"({{"type": "Model", "parts": [{}]}})", parts));
        const Mesh& mesh = *Resources::Load<Mesh>(path);
        const Mesh& caster = mesh.shadowCaster();
        ASSERT_NE(&caster, &mesh) << parts;
        EXPECT_LT(caster.triangleCount(), mesh.triangleCount()) << parts;
        if (triangles) {
            EXPECT_EQ(caster.triangleCount(), *triangles) << parts;
        }
        // Its outline keeps within a few centimetres of the round it stands for.
        const Vector3 off = glm::max(glm::abs(caster.bounds().min() - mesh.bounds().min()),
                                     glm::abs(caster.bounds().max() - mesh.bounds().max()));
        EXPECT_LE(std::max({off.x, off.y, off.z}), 0.041f) << parts;
    }

    WriteContent("Models/Plain", R"({"type": "Model", "parts": [{"box": 1, "bevel": 0}]})");
    // A mesh with nothing to simplify is its own caster. Comparing the pointers also needs both
    // loads to return the same mesh.
    EXPECT_EQ(&Resources::Load<Mesh>("Models/Plain")->shadowCaster(), Resources::Load<Mesh>("Models/Plain"));
    Mesh changed;
    changed.SetShadowCaster(std::make_shared<Mesh>());
    // New data drops the caster set before, since it was made for another shape. The mesh then
    // casts its own shadow again.
    changed.SetData({.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, .subMeshes = {{0, 1, 2}}});
    EXPECT_EQ(&changed.shadowCaster(), &changed);
}

TEST_F(ModelTest, PeopleIdleInEightWaysCarryAndGesture) {
    auto* person = Instantiate(Resources::Load<Animator>("Templates/People/Visitor2"));
    std::set<std::string> idles;
    for (int number = 1; number <= 8; ++number) {
        person->SetInteger("IdleStroll", number);
        RunFor(0.5s);
        // Names go into a set, so it reaches 8 only if each number leads to a state with a name of
        // its own. Walking in between takes the person out of the idle state before the next
        // number is tried.
        idles.emplace(person->GetStateName());
        person->SetFloat("Walking", 1);
        RunFor(0.5s);
        EXPECT_EQ(person->GetStateName(), "Move");
        person->SetFloat("Walking", 0);
    }
    EXPECT_EQ(idles.size(), 8);

    // Looks the arm up and transforms the point on each call, so the result follows the current
    // pose. The point lies 0.35 below the arm's origin in the arm's own space.
    const auto hand = [&] { return person->transform()->Find("Hips/Body/ArmR")->TransformPoint({0, -0.35f, 0}); };
    person->SetLayerWeight(1, 1);
    RunFor(0.5s);
    EXPECT_THAT(hand(), IsAt(0.3f, 0.78f, 0.33f, 0.1f));
    person->SetTrigger("Waving");
    RunFor(0.5s);
    EXPECT_GT(hand().y, 0.95f);
    person->SetTrigger("Idle");
    person->SetLayerWeight(1, 0);
    RunFor(0.5s);
    EXPECT_LT(hand().y, 0.55f);
}

}
