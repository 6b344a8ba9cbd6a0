#include "Rendering/Gl/FlatPass.h"

namespace {

constexpr int ReducedCopies = 3;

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
    const Vector2Int rows = texture.RowsChangedSince(oldVersion);
    const std::size_t width = texture.width();
    const auto changed = texture.pixels().subspan(rows.x * width, (rows.y - rows.x) * width);
    std::vector<Pixel> pixels(changed.begin(), changed.end());
    for (Pixel& pixel : pixels) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>(*channel * pixel.a / 255);
        }
    }

    Gl::BindSmooth(name, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, ReducedCopies);
    if (pixels.size() == texture.pixels().size()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, texture.width(), rows.y - rows.x, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
    }
    glGenerateMipmap(GL_TEXTURE_2D);
}

FlatPass::FlatPass() : _program(VertexSource, FragmentSource) {
    using Vertex = DrawList2D::Vertex;
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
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
    glBindVertexArray(_layout);
    Gl::Upload(GL_ARRAY_BUFFER, _vertexBuffer, _vertices, GL_STREAM_DRAW);
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indexes, GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::size_t first = 0;
    for (const auto& [run, onTop] : _calls) {
        (onTop ? glDisable : glEnable)(GL_DEPTH_TEST);
        glBindTexture(GL_TEXTURE_2D, run.texture ? GLuint(_textures.Get(*run.texture).name) : 0);
        glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT, Gl::Offset(first * sizeof(std::uint32_t)));
        first += run.indexCount;
        stats.triangles += run.indexCount / 3;
        ++stats.drawCalls;
    }
}

void FlatPass::Gather(const DrawQueue::FlatDraw& draw) {
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (DrawList2D::Vertex vertex : draw.list->vertices()) {
        vertex.position = draw.placement.matrix * Vector4(vertex.position, 1);
        _vertices.push_back(vertex);
    }
    for (const std::uint32_t index : draw.list->indexes()) {
        _indexes.push_back(base + index);
    }
    for (const DrawList2D::Run& run : draw.list->runs()) {
        if (_calls.empty() || _calls.back().onTop != draw.placement.onTop || !_calls.back().run.Accepts(run.texture)) {
            _calls.push_back({.onTop = draw.placement.onTop});
        }
        _calls.back().run.Extend(run);
    }
}
