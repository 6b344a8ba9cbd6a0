#pragma once

#include "Rendering/Gl/GlCache.h"
#include "Rendering/Gl/GlObjects.h"
#include "Rendering/Graphics.h"

/// A mesh in the device's memory.
struct GlMesh {
    void Update(const Mesh& mesh, int);

    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indexes;
    /// Where each sub-mesh's indexes start, and then where the last one's end.
    std::vector<int> starts;
    /// From its first draw on, the layout reads instances from the start of the batches' instance buffer.
    bool readsInstances = false;
};

/// The meshes of one picture, grouped so that all copies of a mesh and material are one draw call.
class MeshBatches {
public:
    /// The inputs of a vertex shader, and its function `worldPosition()`.
    static const char* const ShaderInputs;

    /// A run of instances.
    struct Range {
        int first = 0;
        int count = 0;
    };

    struct Batch {
        /// Stands for all of them.
        const MeshDraw* draw = nullptr;
        Range inView;
        Range casters;
        bool seeThrough = false;
        bool mirrored = false;
        float highest = 0;
    };

    void Build(const DrawQueue& queue);

    /// Solid ones first, with the ground last so that little of it is shaded, then see-through ones from far to near.
    const std::vector<Batch>& batches() const { return _batches; }
    /// With the program in use, the batch's sub-mesh of `shape`: its mesh itself, or one that stands in for it with the
    /// same bounds. Returns how many triangles that was; with none it draws nothing.
    int Draw(const Batch& batch, Range range, const GlProgram& program, const Mesh& shape);

private:
    struct Instance {
        std::array<Vector4, 3> rows;
        Vector3 stretch;
        Pixel color;
        Pixel tint;
        Pixel accent;
    };

    struct Entry {
        /// Entries with equal keys can share a batch.
        struct Key {
            bool seeThrough = false;
            float nearness = 0; // of see-through ones only
            int mesh = 0;
            int subMesh = 0;
            int material = 0;
            bool mirrored = false;

            auto operator<=>(const Key&) const = default;
        };

        Key key;
        const MeshDraw* draw = nullptr;
        std::size_t serial = 0;
    };

    /// Points the bound layout's instance inputs at the start of the instance buffer, which is bound.
    static void FeedInstances();
    void SortEntries(const DrawQueue& queue);
    /// Numbers meshes and materials in the order they are met.
    int NumberOf(const Asset* asset);

    GlCache<Mesh, GlMesh> _meshes;
    GlBuffer _instanceBuffer;
    std::vector<const Asset*> _met;
    std::vector<Entry> _entries;
    std::vector<Instance> _instances;
    std::vector<Batch> _batches;
};
