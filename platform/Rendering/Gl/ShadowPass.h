#pragma once

#include "Rendering/Gl/MeshBatches.h"

/// Makes a map of the ground in view that tells, for each ray of sunlight, how high the highest thing in its way is.
/// Unlike a depth map it can be blurred, so a soft shadow costs a pixel one texture read.
class ShadowPass {
public:
    /// The function `vec3 shadowPlace(vec3 world)` for a vertex shader: a point's place on the map, and its height.
    static const char* const ShaderPlace;

    ShadowPass();

    void Draw(const DrawQueue& queue, MeshBatches& batches, FrameStats& stats);
    /// Lets the program in use read the map. Red is how much is covered; green is that times the height.
    void Bind(const GlProgram& program) const;

private:
    void Frame(const DrawQueue& queue);
    void Blur() const;

    GlProgram _cast;
    GlProgram _blur;
    GlCanvas _sharp;
    GlCanvas _soft;
    GlVertexArray _noVertices;
    const GlCanvas* _result = &_sharp;
    Vector4 _area; // the map's corner on the ground, and the inverse of its size
    Vector2 _slant;
};
