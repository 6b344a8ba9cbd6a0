/*
 * Draws lists of flat shapes, pictures and letters with one shader and as few calls as their order
 * allows. Draw first gathers the lists into shared vertex and index arrays, moving vertices by
 * their list's matrix and merging neighbouring runs, then uploads both arrays once and issues the
 * calls in order. Textures are fetched through the cache during that loop, which may make
 * GlPicture upload changed rows and rebuild the same rows of the reduced copies. Colours are
 * premultiplied throughout: in the textures, in the shaders and in the blending.
 */
#include "Rendering/Gl/FlatPass.h"

namespace {

constexpr int ReducedCopies = 3;

/// A band of rows of one copy of a picture as the device keeps it, premultiplied.
struct Band {
    Vector2Int size;
    Vector2Int rows; // from x up to but not including y
    std::vector<Pixel> pixels;
};

Band Premultiplied(const Texture& texture, Vector2Int rows) {
    Band band{texture.size(), rows, {}};
    const auto source =
        texture.pixels().subspan(std::size_t(rows.x) * band.size.x, std::size_t(rows.y - rows.x) * band.size.x);
    band.pixels.reserve(source.size());
    for (const Pixel& pixel : source) {
        // The division rounds down, so no channel exceeds its alpha: 200 at alpha 128 becomes 100.
        const auto times = [&](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * pixel.a / 255); };
        band.pixels.push_back({times(pixel.r), times(pixel.g), times(pixel.b), pixel.a});
    }
    return band;
}

/// The next smaller copy: each pixel the mean of four, as far as the band reaches. The band starts on an even row.
Band Halved(const Band& larger) {
    Band band{glm::max(larger.size / 2, 1), {larger.rows.x / 2, 0}, {}};
    // Sizes halve downwards, as OpenGL expects, so an odd last row has no pixel of its own: a
    // picture 5 rows high gives 2 rows, not 3.
    band.rows.y = std::min((larger.rows.y + 1) / 2, band.size.y);
    band.pixels.reserve(std::size_t(band.size.x) * (band.rows.y - band.rows.x));
    for (int y = band.rows.x; y < band.rows.y; ++y) {
        // A copy one pixel high has no second row, so its only row counts twice; the columns below
        // are treated alike.
        const int top = std::min(2 * y + 1, larger.rows.y - 1) - larger.rows.x;
        const std::span lower(&larger.pixels[std::size_t(2 * y - larger.rows.x) * larger.size.x], larger.size.x);
        const std::span upper(&larger.pixels[std::size_t(top) * larger.size.x], larger.size.x);
        for (int x = 0; x < band.size.x; ++x) {
            const int left = std::min(2 * x, larger.size.x - 1);
            const int right = std::min(2 * x + 1, larger.size.x - 1);
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                // Adding 2 before dividing by 4 rounds to the nearest value: 0, 0, 1 and 1 give 1
                // rather than 0.
                return static_cast<std::uint8_t>(
                    (lower[left].*channel + lower[right].*channel + upper[left].*channel + upper[right].*channel + 2) /
                    4);
            };
            band.pixels.push_back({mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)});
        }
    }
    return band;
}

// The flat outputs come from a single vertex of each triangle, so the vertices of a shape must
// agree on them.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aPlace; // in the texture, and from the middle of the box
layout(location = 2) in vec4 aBox;   // half size, radius, border
layout(location = 3) in vec4 aStyle; // blur, field range, textured, grayscale
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aBorderColor;
uniform mat4 uViewProjection;
out vec4 vPlace, vColor;
flat out vec4 vBox, vStyle, vBorderColor;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vPlace = aPlace;
    vBox = aBox;
    vStyle = aStyle;
    vColor = vec4(aColor.rgb, 1.0) * aColor.a;
    vBorderColor = aBox.w > 0.0 ? vec4(aBorderColor.rgb, 1.0) * aBorderColor.a : vec4(0.0);
}
)";

// The value outside is a signed distance to the edge, negative within. Letters take it from the
// texture's alpha, other shapes from a rounded box: with half size (10, 5) and radius 2, the point
// (10, 0) gives a corner of (2, -3), a length of 2 and, less the radius, 0. The edge fades over
// the blur or about one and a half pixels, whichever is wider; the derivatives keep that so at any
// scale. cover.x includes the border and cover.y leaves it out.
constexpr const char* FragmentSource = R"(
uniform sampler2D uTexture;
in vec4 vPlace, vColor;
flat in vec4 vBox, vStyle, vBorderColor;
out vec4 color;

void main() {
    vec4 texel = texture(uTexture, vPlace.xy, -0.3);
    bool letter = vStyle.y > 0.0;
    vec2 corner = abs(vPlace.zw) - vBox.xy + vBox.z;
    float toBox = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0);
    float outside = (letter ? (0.5 - texel.a) * vStyle.y : toBox) - vBox.z;

    vec4 slopes = vec4(dFdx(vPlace.zw), dFdy(vPlace.zw));
    float sharpness = inversesqrt(max(dot(slopes, slopes) * 0.7, vStyle.x * vStyle.x + 1e-12));
    vec2 cover = smoothstep(0.0, 1.0, 0.5 - vec2(outside, outside + vBox.w) * sharpness * 0.8);

    vec4 fill = vStyle.z > 0.0 && !letter ? vColor * texel : vColor;
    color = fill * cover.y + vBorderColor * (cover.x - cover.y);
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), vStyle.w);
}
)";

}

void GlPicture::Update(const Texture& texture, int oldVersion) {
    Vector2Int changed = texture.RowsChangedSince(oldVersion);
    Gl::BindSmooth(name, GL_LINEAR_MIPMAP_NEAREST);
    // Without this limit OpenGL would expect copies down to a single pixel and treat the texture
    // as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, ReducedCopies);
    if (changed == Vector2Int(0, texture.height())) {
        // A new sheet of letters and icons is empty but for its first rows: the device clears its copies, and only the
        // rows that hold anything are sent.
        AllocateCleared(texture.size());
        changed = RowsHoldingAnything(texture);
    }
    // The reduced copies are made here rather than by the device, where software OpenGL compiles a shader to make them
    // and fills them pixel by pixel. The band starts and ends where it covers whole pixels of the smallest copy.
    constexpr int Smallest = 1 << ReducedCopies;
    // Rows 10 to 13 widen to 8 to 16, which become 4 to 8, 2 to 4 and 1 to 2 in the copies.
    Band band = Premultiplied(texture, {changed.x / Smallest * Smallest,
                                        std::min((changed.y + Smallest - 1) / Smallest * Smallest, texture.height())});
    for (int level = 0; level <= ReducedCopies; ++level) {
        if (level > 0) {
            band = Halved(band);
        }
        // The band can run out: in a picture 20 rows high, rows 16 to 20 become 8 to 10, then 4 to
        // 5, then none, as the smallest copy has just 2 rows.
        if (band.rows.y > band.rows.x) {
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, band.rows.x, band.size.x, band.rows.y - band.rows.x, GL_RGBA,
                            GL_UNSIGNED_BYTE, band.pixels.data());
        }
    }
}

void GlPicture::AllocateCleared(Vector2Int size) const {
    // Update can run in the middle of FlatPass::Draw, whose remaining calls must still reach the
    // framebuffer they started in.
    GLint drawingInto = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawingInto);
    const GlFramebuffer clearing;
    glBindFramebuffer(GL_FRAMEBUFFER, clearing);
    glClearColor(0, 0, 0, 0);
    for (int level = 0; level <= ReducedCopies; ++level) {
        const Vector2Int copy = glm::max(size >> level, 1);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, copy.x, copy.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, level);
        // Storage allocated from a null pointer has undefined contents, and Update sends no rows
        // that are blank.
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawingInto));
}

Vector2Int GlPicture::RowsHoldingAnything(const Texture& texture) {
    const auto holdsAnything = [&](int row) {
        return std::ranges::any_of(texture.pixels().subspan(std::size_t(row) * texture.width(), texture.width()),
                                   [](Pixel pixel) { return pixel != Pixel{}; });
    };
    // For a blank picture both ends meet at its height, which makes an empty range.
    int first = 0;
    while (first < texture.height() && !holdsAnything(first)) {
        ++first;
    }
    int end = texture.height();
    while (end > first && !holdsAnything(end - 1)) {
        --end;
    }
    return {first, end};
}

FlatPass::FlatPass() : _program(VertexSource, FragmentSource) {
    using Vertex = DrawList2D::Vertex;
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Inputs 1 to 3 each read four floats on from the member named, so the order of the members in
    // Vertex must match the shader's.
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::Attribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, halfSize));
    Gl::Attribute(3, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, blur));
    Gl::Attribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Gl::Attribute(5, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, borderColor));
}

void FlatPass::Draw(std::span<const DrawQueue::FlatDraw> lists, const Matrix4& viewProjection, FrameStats& stats) {
    _textures.DropOrphans();
    _vertices.clear();
    _indexes.clear();
    _calls.clear();
    for (const DrawQueue::FlatDraw& draw : lists) {
        Gather(draw);
    }

    _program.Use();
    _program.Set("uViewProjection", viewProjection);
    // The index buffer's binding belongs to the vertex array, so this comes before the uploads.
    glBindVertexArray(_layout);
    Gl::Upload(GL_ARRAY_BUFFER, _vertexBuffer, _vertices, GL_STREAM_DRAW);
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indexes, GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    // Flat shapes are tested against depth but leave none, so they cover one another by drawing
    // order alone.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::size_t first = 0;
    for (const auto& [run, onTop] : _calls) {
        (onTop ? glDisable : glEnable)(GL_DEPTH_TEST);
        // Get binds a texture only when it updates it, so it is bound here in either case.
        glBindTexture(GL_TEXTURE_2D, run.texture ? GLuint(_textures.Get(*run.texture).name) : 0);
        glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT, Gl::Offset(first * sizeof(std::uint32_t)));
        first += run.indexCount;
        stats.triangles += run.indexCount / 3;
        ++stats.drawCalls;
    }
}

void FlatPass::Gather(const DrawQueue::FlatDraw& draw) {
    // A list's indexes count from its own first vertex: after 4 gathered vertices, its index 0
    // becomes 4.
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (DrawList2D::Vertex vertex : draw.list->vertices()) {
        vertex.position = draw.placement.matrix * Vector4(vertex.position, 1);
        _vertices.push_back(vertex);
    }
    for (const std::uint32_t index : draw.list->indexes()) {
        _indexes.push_back(base + index);
    }
    for (const DrawList2D::Run& run : draw.list->runs()) {
        // Only the latest call may take the run, as joining an earlier one would change what lies
        // on top.
        if (_calls.empty() || _calls.back().onTop != draw.placement.onTop || !_calls.back().run.Accepts(run.texture)) {
            _calls.push_back({.onTop = draw.placement.onTop});
        }
        _calls.back().run.Extend(run);
    }
}
