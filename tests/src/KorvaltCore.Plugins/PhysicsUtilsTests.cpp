/*
 * Checks the point-in-collider test for a box, a sphere and a mesh, with and without a layer mask.
 */
#include "KorvaltCore.Plugins/Utils/PhysicsUtils.h"
#include "TestSupport/AppTest.h"

namespace KorvaltCore::Tools {

using PhysicsUtilsTest = AppTest;

TEST_F(PhysicsUtilsTest, APointIsInsideOnlyWhatEnclosesIt) {
    Spawn(R"({"children": [
        {"components": {"BoxCollider": {}}},
        {"position": [0, 3, 0], "layer": 4, "components": {"SphereCollider": {}}},
        {"position": [5, 0, 0], "components": {"MeshCollider": {
            "vertices": [[0, 0, 0], [2, 0, 0], [0, 2, 0], [0, 0, 2]], "triangles": [0, 1, 3, 0, 2, 1, 0, 3, 2, 1, 2, 3]}}}]})");
    EXPECT_TRUE(PhysicsUtils::IsInsideCollider({0.2f, 0.1f, 0}));
    EXPECT_TRUE(PhysicsUtils::IsInsideCollider({0.2f, 3, 0}));
    EXPECT_TRUE(PhysicsUtils::IsInsideCollider({5.3f, 0.3f, 0.3f}));
    EXPECT_FALSE(PhysicsUtils::IsInsideCollider({0, 1.5f, 0}));
    // This point lies within the tetrahedron's bounding box but beyond its slanted face: the local
    // coordinates add up to 2.7, and the face is where they add up to 2. The point at 0.3 adds up
    // to 0.9.
    EXPECT_FALSE(PhysicsUtils::IsInsideCollider({5.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(PhysicsUtils::IsInsideCollider({0.2f, 3, 0}, LayerMask::Only({0})));
}

}
