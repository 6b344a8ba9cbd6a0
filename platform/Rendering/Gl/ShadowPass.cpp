/*
 * Draws shadow casters into a map of the ground, each point slid along the sunlight to where its
 * shadow falls, and keeps the greatest height for each texel. `Draw` first frames the ground in
 * view, then casts, then blurs if shadows are soft. `Bind` passes on the area, slant and map that
 * the last `Draw` left, so it has to come after it.
 */
#include "Rendering/Gl/ShadowPass.h"

#include "Rendering/Camera.h"

// A caster and the ground it shades land on the same spot. With a slant of 0.5 in x, a point at x
// 3 and height 2 falls on x 4.
const char* const ShadowPass::ShaderPlace = R"(
uniform vec4 uShadowArea;
uniform vec2 uShadowSlant;
const float TallestCaster = 6.0;

vec3 shadowPlace(vec3 world) {
    return vec3((world.xz + uShadowSlant * world.y - uShadowArea.xy) * uShadowArea.zw, world.y / TallestCaster);
}
)";

namespace {

constexpr int SharpSize = 512;
constexpr int SoftSize = SharpSize / 2;
/// In metres. Shadows reach this far from the camera, and the map grows in steps so that it does not shimmer.
constexpr float MaxDistance = 60;
constexpr float SizeStep = 2;
constexpr float Margin = 1.5f;

constexpr const char* CastVertex = R"(
out float vHeight;
void main() {
    vec3 place = shadowPlace(worldPosition());
    vHeight = place.z;
    gl_Position = vec4(place.xy * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* CastFragment = R"(
in float vHeight;
out vec4 color;
void main() { color = vec4(1.0, vHeight, 0.0, 0.0); }
)";

// Vertices 0, 1 and 2 get the places (0, 0), (2, 0) and (0, 2): one triangle that covers the whole
// map without a vertex buffer.
constexpr const char* BlurVertex = R"(
out vec2 vPlace;
void main() {
    vPlace = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vPlace * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Averages cover and height-times-cover alike, so that they still fit together: two of four reads
// covered at height 0.5 give 0.5 and 0.25.
constexpr const char* BlurFragment = R"(
uniform sampler2D uMap;
uniform vec2 uReach;
in vec2 vPlace;
out vec4 color;
void main() {
    vec2 across = vec2(uReach.x, -uReach.y);
    color = 0.25 * (texture(uMap, vPlace + uReach) + texture(uMap, vPlace - uReach) +
                    texture(uMap, vPlace + across) + texture(uMap, vPlace - across));
}
)";

}

ShadowPass::ShadowPass()
    : _cast(std::string(MeshBatches::ShaderInputs) + ShaderPlace + CastVertex, CastFragment),
      _blur(BlurVertex, BlurFragment),
      _sharp(SharpSize),

      _soft(SoftSize) {}

void ShadowPass::Draw(const DrawQueue& queue, MeshBatches& batches, FrameStats& stats) {
    Frame(queue);
    _sharp.DrawInto();
    _result = &_sharp;
    _cast.Use();
    _cast.Set("uShadowArea", _area);
    _cast.Set("uShadowSlant", _slant);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The maximum keeps the highest caster in whatever order they come, which is why no depth test
    // is needed.
    glBlendEquation(GL_MAX);
    for (const MeshBatches::Batch& batch : batches.batches()) {
        const int triangles =
            batch.casters.count > 0 ? batches.Draw(batch, batch.casters, _cast, batch.draw->mesh->shadowCaster()) : 0;
        stats.shadowTriangles += triangles;
        stats.drawCalls += triangles > 0 ? 1 : 0;
    }
    // `MeshPass` sets blend factors but no equation, so it relies on addition being restored here.
    glBlendEquation(GL_FUNC_ADD);
    glDisable(GL_BLEND);
    // The blur's triangle runs anticlockwise, which culling would drop while clockwise faces are
    // the front.
    glDisable(GL_CULL_FACE);

    if (queue.lighting.shadows == LightShadows::Soft) {
        Blur();
        ++stats.drawCalls;
        _result = &_soft;
    }
}

void ShadowPass::Bind(const GlProgram& program) const {
    glBindTexture(GL_TEXTURE_2D, _result->texture());
    program.Set("uShadowArea", _area);
    program.Set("uShadowSlant", _slant);
}

void ShadowPass::Frame(const DrawQueue& queue) {
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        const Ray ray = queue.camera->ViewportPointToRay(corner);
        // A ray that looks down meets the ground at height over slope: from 10 up with a slope of
        // -0.5, after 20. Level and rising rays never meet it and take the greatest distance.
        const float toGround = ray.direction.y < 0 ? -ray.origin.y / ray.direction.y : MaxDistance;
        const Vector3 point = ray.GetPoint(Math::Clamp(toGround, 0, MaxDistance));
        min = glm::min(min, Vector2(point.x, point.z));
        max = glm::max(max, Vector2(point.x, point.z));
    }
    // An extent of 17.2 grows by the margin on both sides to 20.2, then to the next step, 22.
    const Vector2 size = glm::ceil((max - min + 2 * Margin) / SizeStep) * SizeStep;
    const Vector2 texel = size / float(SoftSize);
    // The corner snaps to whole texels of the soft map, so shadow edges do not crawl as the camera
    // moves.
    _area = {glm::floor((min + max - size) / 2.0f / texel) * texel, 1.0f / size};
    const Vector3 offset = queue.lighting.ShadowOffset(1);
    _slant = {offset.x, offset.z};
}

void ShadowPass::Blur() const {
    _soft.DrawInto();
    _blur.Use();
    _blur.Set("uReach", Vector2(1.0f / SharpSize));
    glBindTexture(GL_TEXTURE_2D, _sharp.texture());
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}
