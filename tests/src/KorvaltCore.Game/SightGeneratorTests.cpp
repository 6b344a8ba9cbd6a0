/*
 * Checks the fan-shaped view mesh by generating it in a small scene and comparing its vertices
 * with angles and distances worked out by hand. Vertex 0 is the viewer's position and the rest are
 * the ends of rays, ordered from left to right. Colliders are spawned and a frame is run before
 * Generate, so that its rays can meet them.
 */
#include "KorvaltCore.Game/Tiny/SightGenerator.h"
#include "TestSupport/AppTest.h"

namespace KorvaltCore::Game {
namespace {

class SightGeneratorTest : public AppTest {};

// The aperture is 45 degrees in 12 steps of 3.75, which takes 13 rays and, with the centre, 14
// vertices. Vertex 7 is the middle ray, 5 units straight ahead: z is 2 + 5 = 7.
TEST_F(SightGeneratorTest, TheFanHasARayForEachStepAcrossTheAperture) {
    auto* sight =
        Spawn(R"({"position": [1, 0, 2], "components": {"SightGenerator": {}}})")->GetComponent<SightGenerator>();
    Step();
    sight->Generate();
    const MeshData& data = sight->mesh().data();
    ASSERT_EQ(data.vertices.size(), 14);
    EXPECT_EQ(sight->mesh().triangleCount(), 12);
    EXPECT_THAT(data.vertices[0], IsAt(1, 0, 2));
    const float half = glm::radians(22.5f);
    EXPECT_THAT(data.vertices[1], IsAt(1 - 5 * std::sin(half), 0, 2 + 5 * std::cos(half)));
    EXPECT_THAT(data.vertices[7], IsAt(1, 0, 7));
    EXPECT_THAT(data.vertices[13], IsAt(1 + 5 * std::sin(half), 0, 2 + 5 * std::cos(half)));
    EXPECT_NEAR(data.uv[7].y, 1, 1e-4f);
    const auto renderers = Scenes::Get().FindComponents<MeshRenderer>();
    ASSERT_EQ(renderers.size(), 1);
    EXPECT_EQ(renderers[0]->sceneObject()->name(), "Sight");
    EXPECT_EQ(renderers[0]->mesh(), &sight->mesh());
}

TEST_F(SightGeneratorTest, HollowLayersCutTheFanShortAndEveryHitIsSeenOnce) {
    auto* sight =
        Spawn(R"({"components": {"SightGenerator": {"hollowMask": ["Ground"]}}})")->GetComponent<SightGenerator>();
    Spawn(R"({"name": "Wall", "layer": "Ground", "position": [0, 0, 3],
        "components": {"BoxCollider": {"size": [0.5, 1, 0.2]}}})");
    Spawn(R"({"name": "Crate", "position": [-1.4, 0, 3.5], "components": {"BoxCollider": {"size": [0.5, 1, 0.5]}}})");
    Step();
    std::vector<Ref<Collider>> seen;
    sight->Generate(&seen);
    // Several neighbouring rays strike the wall, and more than one strikes the crate, yet each
    // collider is listed once.
    ASSERT_EQ(seen.size(), 2);
    const MeshData& data = sight->mesh().data();
    // The wall is centred at 3 and is 0.2 deep, so its near face stops the middle ray at 2.9.
    EXPECT_NEAR(glm::length(data.vertices[7]), 2.9f, 1e-3f);
    // The crate is seen, but the view goes on past it.
    float longest = 0;
    for (const Vector3& vertex : data.vertices) {
        longest = std::max(longest, glm::length(vertex));
    }
    EXPECT_FLOAT_EQ(longest, 5);
    // Ray 4 leaves at 11.25 degrees to the left and passes between the wall and the crate, so it
    // keeps its full length.
    EXPECT_NEAR(glm::length(data.vertices[4]), 5, 1e-3f);
}

}
}
