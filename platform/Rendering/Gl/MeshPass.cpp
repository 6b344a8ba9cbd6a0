/*
 * Draws the batches in view, either the solid or the see-through ones, with sun, sky and ground
 * light. It needs batches that are already built and a shadow map that is already drawn, whose
 * place and slant `ShadowPass::Bind` hands to the program. See-through batches are tested against
 * the depth that solid ones wrote, so the solid call belongs first.
 */
#include "Rendering/Gl/MeshPass.h"

#include "Rendering/Camera.h"

namespace {

// Dividing the normal by the squared length of each matrix column, then multiplying by the matrix,
// leaves it divided by the scale once, as a normal needs. With a scale of 2 in x, (1, 1, 0)
// becomes (0.25, 1, 0) and then (0.5, 1, 0). This holds for rotation and scale without shear. An
// upright face is 14% darker in its fill light at the floor and not at all from a height of 0.5.
constexpr const char* Vertex = R"(
uniform mat4 uViewProjection;
uniform vec3 uToSun, uSun, uSky, uGround;
uniform vec3 uGrade; // saturation, exposure, and 1 if it is lit
out vec4 vLit;
out vec3 vSunShare; // what a shadow takes away
out vec3 vShadowPlace;
uniform vec2 uPatternSize;
out vec2 vCell;

void main() {
    vec3 world = worldPosition();
    gl_Position = uViewProjection * vec4(world, 1.0);

    vec3 squaredScale = aRow0.xyz * aRow0.xyz + aRow1.xyz * aRow1.xyz + aRow2.xyz * aRow2.xyz;
    vec3 scaled = aNormal / squaredScale;
    vec3 normal = normalize(vec3(dot(aRow0.xyz, scaled), dot(aRow1.xyz, scaled), dot(aRow2.xyz, scaled)));

    vec3 paint = aColor.rgb * aInstanceColor.rgb * mix(mix(vec3(1.0), aTint.rgb, aPaint.x), aAccent.rgb, aPaint.y);
    paint = mix(vec3(dot(paint, vec3(0.3, 0.59, 0.11))), paint, uGrade.x) * uGrade.y;

    // Upright faces darken towards the floor, which seats things on it.
    float seated = 1.0 - 0.14 * (1.0 - max(normal.y, 0.0)) * clamp(1.0 - world.y * 2.0, 0.0, 1.0);
    vec3 fill = mix(uGround, uSky, normal.y * 0.5 + 0.5) * seated;
    vec3 sun = uSun * max(dot(normal, uToSun), 0.0) * uGrade.z;
    vLit = vec4(paint * mix(vec3(1.0), fill + sun, uGrade.z), aInstanceColor.a);

    // Only what faces up takes shadows, and only from well above it: a blurred map would have things shade themselves.
    vSunShare = paint * sun * smoothstep(0.3, 0.9, normal.y);
    vShadowPlace = shadowPlace(world);
    vShadowPlace.z += clamp(world.y * 0.6, 0.02, 0.2) / TallestCaster;
    vCell = world.xz / uPatternSize;
}
)";

// The map's green is cover times height, so the point's height is multiplied by the cover before
// comparing. Full shade is reached when the caster is 1/36 of the tallest height, about 0.17,
// above the point, and never exceeds the cover. Within half a pixel of a cell's edge the checker
// fades to its mean, which keeps distant cells from flickering; joints fade out over 1.25 pixels.
constexpr const char* Fragment = R"(
uniform sampler2D uShadowMap;
in vec4 vLit;
in vec3 vSunShare;
in vec3 vShadowPlace;
out vec4 color;
// How far rows are staggered; the darkness of every other cell, of odd cells, and of the joints. A plain surface has
// no darkness, which costs a pixel a few sums rather than the driver a second program.
uniform vec4 uPattern;
in vec2 vCell;

void main() {
    vec2 map = texture(uShadowMap, vShadowPlace.xy).rg;
    float shade = clamp((map.g - vShadowPlace.z * map.r) * 36.0, 0.0, map.r);
    color = vec4(vLit.rgb - vSunShare * shade, vLit.a);

    vec2 cell = vec2(vCell.x + floor(vCell.y) * uPattern.x, vCell.y);
    vec2 index = floor(cell);
    // A face that runs along a cell's side has no slope across it; that side is then as far as can be.
    vec2 pixelsIn = (0.5 - abs(cell - index - 0.5)) / max(fwidth(vCell), 1e-6);
    float inside = min(pixelsIn.x, pixelsIn.y);
    float checker = mix(0.5, fract((index.x + index.y) * 0.5) * 2.0, min(inside * 2.0, 1.0));
    float odd = fract(dot(index, vec2(0.618, 0.414)));
    color.rgb *= 1.0 - dot(uPattern.yzw, vec3(checker, odd, max(1.0 - inside * 0.8, 0.0)));
}
)";

Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

Vector4 PatternOf(const Material& material) {
    const float dark = material.patternStrength;
    switch (material.pattern) {
    case SurfacePattern::Checker:
        return {0, dark, 0, 0};
    case SurfacePattern::Tiles:
        return {0, 0, dark * 0.4f, dark * 2};
    case SurfacePattern::Planks:
        return {0.37f, 0, dark, dark * 1.6f};
    case SurfacePattern::None:
        break;
    }
    return {};
}

}

// GLSL needs a function declared before its use, so the two shared parts, with `worldPosition` and
// `shadowPlace`, go ahead of `main`.
MeshPass::MeshPass() : _program(std::string(MeshBatches::ShaderInputs) + ShadowPass::ShaderPlace + Vertex, Fragment) {}

void MeshPass::Draw(const DrawQueue& queue, MeshBatches& batches, const ShadowPass& shadows, bool seeThrough,
                    FrameStats& stats) const {
    _program.Use();
    _program.Set("uViewProjection", queue.camera->projectionMatrix() * queue.camera->viewMatrix());
    _program.Set("uToSun", -Math::Normalized(queue.lighting.direction));
    _program.Set("uSun", Rgb(queue.lighting.color));
    _program.Set("uSky", Rgb(queue.lighting.skyColor));
    _program.Set("uGround", Rgb(queue.lighting.groundColor));
    shadows.Bind(_program);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // See-through surfaces must not hide each other through the depth buffer. The mask stays off
    // after such a call, and while it is off a clear leaves depth untouched too.
    glDepthMask(!seeThrough);
    (seeThrough ? glEnable : glDisable)(GL_BLEND);
    // Alpha is added up as cover: 0.5 over 0.5 gives 0.75, where the colour's factors would give
    // 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const Material standard;
    for (const MeshBatches::Batch& batch : batches.batches()) {
        if (batch.seeThrough != seeThrough || batch.inView.count == 0) {
            continue;
        }
        const Material& material = batch.draw->material ? *batch.draw->material : standard;
        // A saturation of 0 leaves only the brightness of the paint. A last value of 0 removes the
        // sun's share, and with it the shadow.
        _program.Set("uGrade",
                     Vector3(material.grayscale ? 0 : queue.saturation, queue.exposure, material.unlit ? 0 : 1));
        _program.Set("uPattern", PatternOf(material));
        _program.Set("uPatternSize", material.patternSize);
        const int triangles = batches.Draw(batch, batch.inView, _program, *batch.draw->mesh);
        stats.triangles += triangles;
        stats.drawCalls += triangles > 0 ? 1 : 0;
    }
}
