/*
 * Checks tools that measure, copy, frame and save what is rendered, and a component that holds an
 * object's world rotation. Expected values are worked out by hand from small meshes and
 * transforms, and pictures go through a real file in the scratch directory.
 */
#include "KorvaltCore.Plugins/Components/KeepWorldRotation.h"
#include "KorvaltCore.Plugins/Extensions/CameraExtensions.h"
#include "KorvaltCore.Plugins/Extensions/TransformExtensions.h"
#include "KorvaltCore.Plugins/Utils/BoundsUtils.h"
#include "KorvaltCore.Plugins/Utils/MeshExtensions.h"
#include "KorvaltCore.Plugins/Utils/TextureSpriteUtils.h"
#include "Rendering/MeshRenderer.h"
#include "TestSupport/AppTest.h"

namespace KorvaltCore::Tools {
namespace {

using RenderingToolsTest = AppTest;

TEST_F(RenderingToolsTest, BoundsAreMeasuredInTheObjectsOwnFrame) {
    Mesh triangle;
    triangle.SetData({.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 2}}, .subMeshes = {{0, 1, 2}}});
    Transform* sofa = Spawn(R"({"position": [9, 0, 0], "rotation": [0, 90, 0], "scale": 2, "children": [
        {"position": [1, 0, 0], "components": {"MeshRenderer": {}}}]})")
                          ->transform();
    auto* renderer = sofa->GetComponentInChildren<MeshRenderer>();
    renderer->SetMesh(&triangle);

    // The box keeps the sofa's scale but leaves out its position and rotation. The triangle's x
    // runs from 0 to 1, moves by 1 to become 1 to 2, and doubles to 2 to 4.
    const Bounds box = TransformExtensions::CalculateBounds(sofa);
    EXPECT_THAT(box.min(), IsAt(2, 0, 0));
    EXPECT_THAT(box.max(), IsAt(4, 2, 4));
    // The list names renderers to leave out; with the single one excluded, the result is an empty
    // Bounds.
    EXPECT_EQ(TransformExtensions::CalculateBounds(sofa, std::vector<const Renderer*>{renderer}), Bounds());
    // Measuring must leave the sofa where it was: forward, turned by 90 degrees and doubled, still
    // lands at 9 + 2 = 11.
    EXPECT_THAT(sofa->TransformPoint(Vectors::Forward), IsAt(11, 0, 0));

    EXPECT_THAT(BoundsUtils::ExpandRight(box, 2).max(), IsAt(6, 2, 4));
    // With true, the 2 works as a factor and not as a distance: the depth of 4 doubles, which
    // moves the back from 0 to -4.
    EXPECT_THAT(BoundsUtils::ExpandBack(box, 2, true).min(), IsAt(2, 0, -4));
}

TEST_F(RenderingToolsTest, ACloneOfAMeshIsItsOwn) {
    Mesh mesh;
    mesh.SetData({.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, .subMeshes = {{0, 1, 2}, {2, 1, 0}}});
    // Passing false joins the two submeshes into one index list. The colours set on the clone must
    // not appear on the source.
    const auto merged = MeshExtensions::Clone(mesh, false);
    MeshExtensions::SetVertexColor(*merged, Colors::Red);
    EXPECT_EQ(merged->data().subMeshes, (std::vector<std::vector<int>>{{0, 1, 2, 2, 1, 0}}));
    EXPECT_EQ(merged->data().colors, std::vector(3, Colors::Red));
    EXPECT_TRUE(mesh.data().colors.empty());
}

TEST_F(RenderingToolsTest, ACameraFramesABoxAndSavesItsPicture) {
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->fieldOfView = 90;
    // The camera stands 6 in front of the centre: the largest side, 4, times the margin 1.5, at a
    // field of view whose half-angle has a tangent of 1.
    CameraExtensions::PositionToBounds(camera, {{1, 2, 3}, {2, 4, 1}}, 1.5f);
    EXPECT_THAT(camera->transform()->position(), IsAt(1, 2, -3));

    RenderTexture target(8, 4);
    camera->backgroundColor = Colors::Red;
    const auto file = scratchDir() / "picture.png";
    // Loading a file that does not exist yet gives null and no exception.
    EXPECT_FALSE(TextureSpriteUtils::LoadSpritePNG(file));
    TextureSpriteUtils::Save(camera, &target, file);
    EXPECT_EQ(camera->targetTexture, &target);
    EXPECT_EQ(TextureSpriteUtils::LoadTexturePNG(file)->GetPixel(7, 3), Colors::Red);
    EXPECT_EQ(TextureSpriteUtils::LoadSpritePNG(file)->size(), Vector2(8, 4));
}

TEST_F(RenderingToolsTest, AMarkKeptInItsWorldRotationReadsTheSameWayHoweverItsStandIsTurned) {
    Transform* stand = Spawn(R"({"rotation": [0, 270, 0], "children": [
        {"name": "Mark", "position": [1, 0, 0], "components": {"KeepWorldRotation": {"eulerAngles": [0, 0, 0]}},
         "children": [{"name": "Label", "position": [0, 0, 1]}]}]})")
                           ->transform();
    Transform* mark = stand->Find("Mark");
    // The stand's turn carries the mark's position from +x to +z but not its direction. Had the
    // mark turned as well, the label would be at (-1, 0, 1) and not at (0, 0, 2).
    EXPECT_THAT(mark->TransformDirection(Vectors::Forward), IsAt(0, 0, 1));
    EXPECT_THAT(mark->position(), IsAt(0, 0, 1)) << "it stays where its stand puts it";
    EXPECT_THAT(stand->Find("Mark/Label")->position(), IsAt(0, 0, 2));

    // Turned again while it is hidden, it is set right once it shows.
    mark->sceneObject()->SetActive(false);
    stand->SetEulerAngles({0, 90, 0});
    mark->sceneObject()->SetActive(true);
    EXPECT_THAT(mark->TransformDirection(Vectors::Forward), IsAt(0, 0, 1));
    EXPECT_THAT(mark->position(), IsAt(0, 0, -1));
}

}
}
