#pragma once

#include "Rendering/Gl/ShadowPass.h"

/// Draws the batches, lit, with one program. Light is worked out for each vertex; a pixel only adds its shadow and its
/// pattern.
class MeshPass {
public:
    MeshPass();

    void Draw(const DrawQueue& queue, MeshBatches& batches, const ShadowPass& shadows, bool seeThrough,
              FrameStats& stats) const;

private:
    GlProgram _program;
};
