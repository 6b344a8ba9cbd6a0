/*
 * Draws small scenes, reads pixels back from the pictures and compares them with expected colours,
 * and checks the renderer's counters for how much work a frame took. The fixture writes a block
 * model and a sprite, then sets up a camera that looks down on a white floor. Meshes are probed by
 * projecting world points through that camera, while overlays, queued from an onCollect handler,
 * are probed at fixed pixels. Counters describe a drawn frame, so a test takes its screenshot
 * before it reads them.
 */
#include "Rendering/Camera.h"
#include "Rendering/Graphics.h"
#include "Rendering/MeshRenderer.h"
#include "Rendering/Screen.h"
#include "Rendering/ShapeRenderer.h"
#include "TestSupport/AppTest.h"

namespace {

// The largest difference over all four channels decides, alpha included, so 0.5 matches 0.6 but
// not 0.65. The margin leaves room for shading and smoothed edges.
MATCHER_P(LooksLike, expected, "") {
    *result_listener << fmt::format("which is ({:.2f}, {:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b, arg.a);
    const Color off = arg - expected;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.12f;
}

class DrawingTest : public AppTest {
protected:
    // The content is written first because the objects spawned below and in the tests load it by
    // name. Blocks stand on their origin, so the floor at y -1 has its top at 0. It casts no
    // shadow, which leaves the shadow counter to the blocks alone.
    DrawingTest() {
        WriteContent("Models/Block", R"({"type": "Model", "parts": [{"box": 1, "on": 0, "color": "tint"}]})");
        WriteContent("Icons/Dot", R"({"type": "Sprite", "shapes": [{"circle": [50, 50, 48], "fill": "#0000FF"},
            {"rect": [0, 0, 100, 30], "erase": true}]})");
        camera = Spawn(R"({"position": [0, 10, -8.4], "rotation": [50, 0, 0],
            "components": {"Camera": {"fieldOfView": 50, "cullingMask": ["Default"]}}})")
                     ->GetComponent<Camera>();
        Spawn(R"({"position": [0, -1, 0],
            "components": {"MeshRenderer": {"mesh": "Models/Block", "size": [80, 1, 80], "castShadows": false}}})");
    }

    MeshRenderer* AddBlock(Vector3 position, Color tint) {
        auto* block = SceneObject::Create("Block")->AddComponent<MeshRenderer>();
        block->SetMesh(Resources::Load<Mesh>("Models/Block"));
        block->tint = tint;
        block->transform()->SetPosition(position);
        return block;
    }

    // This returns whatever the camera sees in the direction of the point, so a point hidden
    // behind something gives the colour of what is in front. Coordinates are cut down to whole
    // pixels.
    Color SeenAt(const Texture& picture, Vector3 point) const {
        const Vector2Int pixel(camera->WorldToScreenPoint(point));
        return picture.GetPixel(pixel.x, pixel.y);
    }

    static const FrameStats& stats() { return App::Get<Graphics>().stats(); }

    Ref<Camera> camera;
};

TEST_F(DrawingTest, MeshesAreLitAndCastShadowsUntilTheLightSaysNo) {
    AddBlock({0, 0, 0}, Colors::Red);
    // A negative scale mirrors the mesh and reverses the winding of its triangles, yet the same
    // outer faces must be drawn.
    AddBlock({-2, 0, 2}, Colors::Green)->transform()->SetLocalScale({-1, 1, 1});
    AddBlock({2, 0, 3}, Colors::Blue)->SetColor({1, 1, 1, 0.5f});
    // This layer is not in the camera's mask, so the white floor must show where the block stands.
    AddBlock({0, 0, -3}, Colors::Red)->sceneObject()->layer = {6};
    // The point is on the floor, 0.18 beyond the block's side, where its shadow falls.
    const Vector3 shaded(0.68f, 0, 0.45f);

    auto picture = Screenshot();
    EXPECT_THAT(SeenAt(*picture, {0, 1, 0}), LooksLike(Colors::Red));
    EXPECT_THAT(SeenAt(*picture, {-2, 1, 2}), LooksLike(Colors::Green));
    // Half-transparent blue over the white floor keeps half of the red and green and all of the
    // blue.
    EXPECT_THAT(SeenAt(*picture, {2, 1, 3}), LooksLike(Color{0.5f, 0.5f, 1}));
    EXPECT_THAT(SeenAt(*picture, {0, 1, -3}), LooksLike(Colors::White));
    EXPECT_LT(SeenAt(*picture, {0, 0.5f, -0.5f}).r, 0.9f);
    EXPECT_LT(SeenAt(*picture, shaded).g, 0.85f);

    // The scene is lit and shadowed before it has a Light of its own. This one turns shadows off,
    // and the same point becomes plain floor.
    Spawn(R"({"rotation": [58, 39, 0], "components": {"Light": {"shadows": "None"}}})");
    picture = Screenshot("NoShadows");
    EXPECT_THAT(SeenAt(*picture, shaded), LooksLike(Colors::White));
}

TEST_F(DrawingTest, ShadowsAreDrawnFromTheCoarserCasterStretchedLikeItsMesh) {
    MeshRenderer* block = AddBlock({0, 0, 0}, Colors::Red);
    block->SetSize({4, 1, 1});
    const Mesh& caster = block->mesh()->shadowCaster();
    // With equal counts the check of the shadow triangles below could not tell the two meshes
    // apart.
    ASSERT_LT(caster.triangleCount(), block->mesh()->triangleCount());

    const auto picture = Screenshot();
    EXPECT_EQ(stats().shadowTriangles, caster.triangleCount());
    EXPECT_EQ(stats().triangles, 2 * block->mesh()->triangleCount()); // with the floor, which casts none
    // Where the shadow of an unstretched block would not reach, and beyond the end of this one's.
    EXPECT_LT(SeenAt(*picture, {2.18f, 0, 0.45f}).g, 0.85f);
    EXPECT_THAT(SeenAt(*picture, {2.8f, 0, 0.45f}), LooksLike(Colors::White));
}

TEST_F(DrawingTest, FiveHundredCopiesCostAFewCallsAndStillOnesNoWork) {
    std::vector<MeshRenderer*> blocks;
    for (int i = 0; i < 500; ++i) {
        const Vector2Int cell(i % 20 - 10, i / 20 - 10);
        // The grid is 20 wide and 25 deep; number 45 has the cell (-5, -8) and stands at x -1.25,
        // z -2. The tints differ, and that must not split the blocks into separate calls.
        blocks.push_back(AddBlock(Vector3(cell.x, 0, cell.y) * 0.25f, Color::Hex(i * 9973)));
        blocks.back()->transform()->SetLocalScale(0.2f);
    }
    const int each = blocks[0]->mesh()->triangleCount();
    Screenshot();
    EXPECT_LE(stats().drawCalls, 5);
    EXPECT_EQ(stats().triangles, 501 * each);

    // The first picture works out the bounds of all blocks. With nothing moved since, the second
    // must reuse them.
    Step();
    Screenshot();
    EXPECT_EQ(stats().boundsUpdates, 0);

    // One block leaves the view and another is switched off, which takes two from the 501 meshes
    // that include the floor. Only the moved one needs new bounds.
    blocks[0]->transform()->SetPosition({100, 0, 0});
    blocks[1]->SetEnabled(false);
    Screenshot();
    EXPECT_EQ(stats().boundsUpdates, 1);
    EXPECT_EQ(stats().triangles, 499 * each);
}

TEST_F(DrawingTest, TheWorldIsLeftUndrawnOnlyBehindAnOpaqueOverlayThatFillsTheScreen) {
    AddBlock({0, 0, 0}, Colors::Red);
    struct Cover {
        BoxStyle style;
        Rect rect{{0, 0}, Vector2(Screen::size())};
        float opacity = 1;
    };
    const Cover full{.style = {.color = Colors::Blue, .bottomColor = Colors::Green}};
    // The first two cover the screen completely, the second with 10 to spare on each side. The
    // others each leave something to see: a bottom colour with alpha 0.9, an opacity of 0.95,
    // rounded corners, and a bare row at y 0.
    const std::vector<std::pair<Cover, bool>> covers{
        {full, true},
        {{.style = {.color = Colors::Blue}, .rect = {{-10, -10}, Vector2(Screen::size()) + 20.0f}}, true},
        {{.style = {.color = Colors::Blue, .bottomColor = Color{0, 1, 0, 0.9f}}}, false},
        {{.style = full.style, .opacity = 0.95f}, false},
        {{.style = {.color = Colors::Blue, .radius = 20}}, false},
        {{.style = full.style, .rect = {{0, 1}, Vector2(Screen::size())}}, false},
    };
    // The first picture of a world is drawn whole all the same, so that the driver readies its shaders unseen.
    for (const bool first : {true, false}) {
        // Each subscription is disposed after its picture, or the covers would pile up and an
        // earlier opaque one would hide the world for those that follow.
        Subscription drawn = App::Get<Graphics>().onCollect.Add(
            this, [&full](DrawQueue& queue) { queue.AddOverlay(0).AddBox(full.rect, full.style); });
        Screenshot();
        EXPECT_EQ(stats().shadowTriangles > 0, first);
        drawn.Dispose();
    }
    for (const auto& [cover, hides] : covers) {
        Subscription drawn = App::Get<Graphics>().onCollect.Add(this, [&cover](DrawQueue& queue) {
            DrawList2D& list = queue.AddOverlay(0);
            list.SetOpacity(cover.opacity);
            list.AddBox(cover.rect, cover.style);
        });
        Screenshot();
        // The block casts a shadow whenever the world is drawn.
        EXPECT_EQ(stats().shadowTriangles == 0, hides)
            << "a cover from y " << cover.rect.position.y << " at " << cover.opacity;
        drawn.Dispose();
    }
}

TEST_F(DrawingTest, DiscFillsClockwiseOnTheFloorAndIsHiddenBySolids) {
    // Turned by 90 degrees the disc lies flat, slightly above the floor so that the two surfaces
    // do not compete for the same depth. From 90 down to 0 it fills the quarter between +z and +x.
    auto* disc = Spawn(R"({"position": [0, 0.02, 0], "rotation": [90, 0, 0],
        "components": {"Disc": {"radius": 2, "color": "#00FF00", "angleStart": 90, "angleEnd": 0}}})")
                     ->GetComponent<Disc>();
    auto picture = Screenshot();
    EXPECT_THAT(SeenAt(*picture, {1, 0, 1}), LooksLike(Colors::Green));
    EXPECT_THAT(SeenAt(*picture, {1, 0, -1}), LooksLike(Colors::White));
    // This point lies in the filled quarter but 2.55 from the centre, outside the radius of 2.
    EXPECT_THAT(SeenAt(*picture, {1.8f, 0, 1.8f}), LooksLike(Colors::White));

    // The sweep is now 270 degrees and leaves only the quarter between -x and +z empty. The block
    // covers a filled part and must hide it.
    disc->angleEnd = -180;
    AddBlock({1, 0, 0}, Colors::Red);
    picture = Screenshot();
    EXPECT_THAT(SeenAt(*picture, {-1, 0, -1}), LooksLike(Colors::Green));
    EXPECT_THAT(SeenAt(*picture, {-1, 0, 1}), LooksLike(Colors::White));
    EXPECT_THAT(SeenAt(*picture, {1, 1, 0}), LooksLike(Colors::Red));
}

TEST_F(DrawingTest, OverlaysAreSortedClippedAndDrawnInOneCall) {
    // With no camera drawing, the overlays lie on plain black.
    camera->SetEnabled(false);
    const TextLayout text("<color=#00FF00>I</color>", {.size = 400}, {200, 400});
    const TextLayout sentence("Sofa <sprite name=Dot>1,250 and a second line", {.size = 30}, {300, 100});
    App::Get<Graphics>().onCollect.Add(this, [&](DrawQueue& queue) {
        // The upper overlay is queued first on purpose, so the right picture depends on sorting by
        // the given order and not on the order of the calls.
        DrawList2D& top = queue.AddOverlay(1);
        top.PushClip({{0, 0}, {150, 500}});
        top.AddBox({{100, 100}, {100, 100}}, {.color = Colors::Red, .radius = 40});
        // The clip ends at x 150, so without this the sprite at x 300 and the rest would be cut
        // away.
        top.PopClip();
        top.AddSprite({{300, 100}, {100, 100}}, *Resources::Load<Sprite>("Icons/Dot"));
        top.AddText(text, {0, 500}, {});
        top.AddText(sentence, {200, 320}, {.outlineColor = Colors::Red, .outlineWidth = 0.1f});
        queue.AddOverlay(0).AddBox({{0, 0}, {540, 300}}, {.borderWidth = 20, .borderColor = Colors::Green});
    });
    const auto picture = Screenshot();
    EXPECT_THAT(picture->GetPixel(140, 150), LooksLike(Colors::Red));
    // The red box reaches x 200 but is clipped at 150, so the lower overlay's white fill shows
    // here. At (103, 103) it shows through the rounded corner.
    EXPECT_THAT(picture->GetPixel(160, 150), LooksLike(Colors::White));
    EXPECT_THAT(picture->GetPixel(103, 103), LooksLike(Colors::White));
    EXPECT_THAT(picture->GetPixel(10, 150), LooksLike(Colors::Green));
    EXPECT_THAT(picture->GetPixel(350, 120), LooksLike(Colors::Blue));
    // Sprite shapes count y downwards and pictures upwards, so this pixel is 20 below the sprite's
    // top, within the erased strip of 30.
    EXPECT_THAT(picture->GetPixel(350, 180), LooksLike(Colors::White));
    EXPECT_THAT(picture->GetPixel(100, 700), LooksLike(Colors::Green));
    EXPECT_THAT(picture->GetPixel(160, 700), LooksLike(Colors::Black));
    EXPECT_EQ(stats().drawCalls, 1);
}

TEST_F(DrawingTest, AShrunkenPictureShowsTheMeanOfItsPixelsAndFollowsPastedRows) {
    camera->SetEnabled(false);
    // Opaque white and see-through red in a checker: shrunk, it is half-covering white, with no red in it.
    constexpr int Side = 64;
    std::vector<Pixel> checker;
    checker.reserve(Side * Side);
    for (int i = 0; i < Side * Side; ++i) {
        checker.push_back((i % Side + i / Side) % 2 ? Pixel{255, 255, 255, 255} : Pixel{255, 0, 0, 0});
    }
    Texture picture(Side, Side);
    picture.SetPixels(checker);
    // Each pixel on screen stands for 8 by 8 of the picture, 32 white and 32 clear. Over black
    // that gives 0.5 grey; averaging colour without regard to alpha would let the red in and give
    // about (0.5, 0.25, 0.25).
    App::Get<Graphics>().onCollect.Add(
        this, [&](DrawQueue& queue) { queue.AddOverlay(0).AddTexture({{100, 100}, {Side / 8, Side / 8}}, picture); });
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    EXPECT_THAT(Screenshot()->GetPixel(104, 104), LooksLike(grey));

    Texture blue(Side, Side / 2);
    blue.SetPixels(std::vector(Side * Side / 2, Pixel::From(Colors::Blue)));
    // The blue rows replace the upper half, which appears at y 104 to 108. The smaller versions
    // used for shrinking must be renewed too, or 106 would still be grey.
    picture.Paste(blue, {0, Side / 2});
    const auto shrunk = Screenshot();
    EXPECT_THAT(shrunk->GetPixel(104, 101), LooksLike(grey));
    EXPECT_THAT(shrunk->GetPixel(104, 106), LooksLike(Colors::Blue));
}

TEST_F(DrawingTest, APictureSetAnewKeepsNothingOfTheOldOneWhereItIsEmptyNowAlsoShrunk) {
    camera->SetEnabled(false);
    constexpr int Side = 64;
    Texture picture(Side, Side);
    picture.SetPixels(std::vector(Side * Side, Pixel::From(Colors::Blue)));
    App::Get<Graphics>().onCollect.Add(this, [&](DrawQueue& queue) {
        queue.AddOverlay(0).AddTexture({{100, 100}, {Side, Side}}, picture);
        queue.AddOverlay(0).AddTexture({{300, 100}, {Side / 8, Side / 8}}, picture);
    });
    EXPECT_THAT(Screenshot()->GetPixel(110, 110), LooksLike(Colors::Blue));

    // Only a band across the middle holds anything now.
    std::vector<Pixel> band(Side * Side);
    // The band fills rows 24 to 39, which is y 124 to 140 at full size and 103 to 105 in the
    // shrunken copy. The rows probed outside it were blue before and must show the background now.
    std::fill(band.begin() + Side * Side * 3 / 8, band.begin() + Side * Side * 5 / 8, Pixel::From(Colors::Red));
    picture.SetPixels(band);
    const auto shown = Screenshot();
    const Color background = shown->GetPixel(10, 10);
    for (const int y : {104, 156}) {
        EXPECT_THAT(shown->GetPixel(130, y), LooksLike(background)) << y;
    }
    EXPECT_THAT(shown->GetPixel(130, 132), LooksLike(Colors::Red));
    EXPECT_THAT(shown->GetPixel(303, 100), LooksLike(background));
    EXPECT_THAT(shown->GetPixel(303, 107), LooksLike(background));
}

TEST_F(DrawingTest, CameraDrawsItsLayerIntoATextureAndFollowsChangedMeshes) {
    auto* photo = Spawn(R"({"position": [0, 0, -3],
        "components": {"Camera": {"cullingMask": ["ShootBox"], "targetTexture": {"size": [64, 64]}}}})")
                      ->GetComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    // The test holds the mesh itself and passes a plain pointer to the renderer, so it can change
    // the data later while the mesh is in use.
    const auto mesh = std::make_shared<Mesh>();
    MeshData data{.vertices = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}}, .subMeshes = {{0, 1, 2}}};
    mesh->SetData(data);
    MeshRenderer* shown = AddBlock({}, {});
    shown->SetMesh(mesh.get());
    shown->sceneObject()->layer = {6};

    photo->Render();
    EXPECT_EQ(photo->targetTexture->GetPixel(32, 32).a, 0) << "there is no device yet";

    AttachDisplay();
    photo->Render();
    EXPECT_THAT(photo->targetTexture->GetPixel(32, 32), LooksLike(Colors::White));
    // The corner lies outside the triangle and stays clear, so the target's background is
    // transparent.
    EXPECT_EQ(photo->targetTexture->GetPixel(2, 2).a, 0);

    data.colors.assign(3, Colors::Blue);
    // The mesh has already been drawn once, so the new colours show only if changed data reaches
    // the device again.
    mesh->SetData(data);
    photo->Render();
    ASSERT_TRUE(photo->targetTexture->SavePng(scratchDir() / "photo.png"));
    const auto loaded = Texture::LoadPng(scratchDir() / "photo.png");
    EXPECT_THAT(loaded->GetPixel(32, 32), LooksLike(Colors::Blue));
    EXPECT_TRUE(std::ranges::equal(loaded->pixels(), photo->targetTexture->pixels()));
}

TEST_F(DrawingTest, ScreenPointsAndRaysAgreeForBothProjections) {
    Screen::Resize({1080, 2400});
    const Vector3 point(1.5f, 0.5f, 2);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        const Vector4 clip = camera->projectionMatrix() * camera->viewMatrix() * Vector4(point, 1);
        // Clip coordinates from -1 to 1 become pixels by adding 1 and multiplying by half the
        // screen, so 0 lands on (540, 1200). This checks the camera against its own matrices.
        EXPECT_THAT(Vector2(onScreen), IsNear((Vector2(clip) / clip.w + 1.0f) * Vector2(540, 1200), 0.1f));
        // The screen point's z carries the depth, without which the way back to one world point
        // would be open.
        EXPECT_THAT(camera->ScreenToWorldPoint(onScreen), IsNear(point, 1e-3f));
        const Ray ray = camera->ScreenPointToRay(onScreen);
        // Going the measured distance along the ray meets the point only if the ray's direction
        // has length 1.
        EXPECT_THAT(ray.GetPoint(glm::distance(ray.origin, point)), IsNear(point, 1e-3f));
    }
}

}
