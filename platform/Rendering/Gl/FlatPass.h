#pragma once

#include "Rendering/Gl/GlCache.h"
#include "Rendering/Gl/GlObjects.h"
#include "Rendering/Graphics.h"

/// A texture in the device's memory, premultiplied, with a few reduced copies.
struct GlPicture {
    void Update(const Texture& texture, int oldVersion);

    GlTexture name;

private:
    /// Gives the bound texture transparent copies of that size; the framebuffer bound before stays so.
    void AllocateCleared(Vector2Int size) const;
    static Vector2Int RowsHoldingAnything(const Texture& texture);
};

/// Draws flat lists, in the world or over it, joining neighbours that can share a draw call.
class FlatPass {
public:
    FlatPass();

    /// Lists that are not `onTop` are hidden by what the depth buffer holds, if there is one.
    void Draw(std::span<const DrawQueue::FlatDraw> lists, const Matrix4& viewProjection, FrameStats& stats);

private:
    struct Call {
        DrawList2D::Run run;
        bool onTop = false;
    };

    void Gather(const DrawQueue::FlatDraw& draw);

    GlProgram _program;
    GlVertexArray _layout;
    GlBuffer _vertexBuffer;
    GlBuffer _indexBuffer;
    GlCache<Texture, GlPicture> _textures;
    std::vector<DrawList2D::Vertex> _vertices;
    std::vector<std::uint32_t> _indexes;
    std::vector<Call> _calls;
};
