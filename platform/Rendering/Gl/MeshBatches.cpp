/*
 * Groups the meshes of a picture into batches and draws each batch as one instanced call. `Build`
 * runs first: it sorts the queue's draws, then fills `_instances` and `_batches` in that order.
 * `Draw` then uploads one range of a batch's instances and draws them, in whichever pass calls it.
 * Batches keep pointers to the queue's draws, so the queue must stay unchanged until the last
 * `Draw` of the picture.
 */
#include "Rendering/Gl/MeshBatches.h"

#include "Rendering/Camera.h"
#include "Scene/Transform.h"

// A vertex more than 0.001 from the mesh's centre along an axis counts as wholly on that side, so
// stretching moves the sides apart without scaling what lies on them. Upwards the half is added
// back: with a stretch of 2 in y, the bottom stays, the middle rises by 1 and the top by 2. With 2
// in x, each side moves out by 1.
const char* const MeshBatches::ShaderInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aPaint; // how much it takes of the tint and of the accent
layout(location = 4) in vec4 aRow0;
layout(location = 5) in vec4 aRow1;
layout(location = 6) in vec4 aRow2;
layout(location = 7) in vec3 aStretch;
layout(location = 8) in vec4 aInstanceColor;
layout(location = 9) in vec4 aTint;
layout(location = 10) in vec4 aAccent;
uniform vec3 uMeshCenter;

vec3 worldPosition() {
    vec3 side = clamp((aPosition - uMeshCenter) * 500.0, -0.5, 0.5);
    vec4 local = vec4(aPosition + aStretch * (side + vec3(0.0, 0.5, 0.0)), 1.0);
    return vec3(dot(aRow0, local), dot(aRow1, local), dot(aRow2, local));
}
)";

namespace {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Pixel color;
    Pixel paint;
};

// Falls back only for a list that is wholly empty; one with anything in it must reach `index`.
template <class T>
T AtOr(const std::vector<T>& list, std::size_t index, T fallback) {
    return list.empty() ? fallback : list[index];
}

// An estimate that leaves out rotation and scale. It only orders draws and batches.
float HeightOf(const MeshDraw& draw) {
    return draw.matrix[3].y + draw.mesh->bounds().max().y + draw.stretch.y;
}

// The first instance included sets the start, later ones only count: 4, 5 and 6 give first 4 and
// count 3. A range knows no gaps, so those included must follow one another.
void Include(MeshBatches::Range& range, int instance) {
    range.first = range.count++ == 0 ? instance : range.first;
}

}

void GlMesh::Update(const Mesh& mesh, int) {
    const MeshData& data = mesh.data();
    std::vector<MeshVertex> packed;
    for (std::size_t i = 0; i < data.vertices.size(); ++i) {
        const PaintSlot slot = AtOr(data.paintSlots, i, PaintSlot::None);
        // A tinted vertex gets paint (1, 0), an accented one (0, 1) and others (0, 0), which the
        // shader uses as mixing weights.
        packed.push_back({data.vertices[i], AtOr(data.normals, i, Vectors::Up),
                          Pixel::From(AtOr(data.colors, i, Colors::White)),
                          Pixel::From({float(slot == PaintSlot::Tint), float(slot == PaintSlot::Accent)})});
    }
    // Sub-meshes of 6 and 12 indexes give 0, 6, 18. The extra last entry lets `Draw` take a count
    // as the difference of two neighbours.
    starts = {0};
    for (const std::vector<int>& subMesh : data.subMeshes) {
        starts.push_back(starts.back() + static_cast<int>(subMesh.size()));
    }

    // A vertex array stores the index buffer bound while it is bound itself, so the layout has to
    // come before the uploads.
    glBindVertexArray(layout);
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indexes, mesh.triangles(), GL_STATIC_DRAW);
    Gl::Upload(GL_ARRAY_BUFFER, vertices, packed, GL_STATIC_DRAW);
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    Gl::Attribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    Gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, paint));
}

void MeshBatches::Build(const DrawQueue& queue) {
    _meshes.DropOrphans();
    SortEntries(queue);
    _instances.clear();
    _batches.clear();

    Entry::Key open;
    for (const Entry& entry : _entries) {
        const MeshDraw* draw = entry.draw;
        Entry::Key key = entry.key;
        // Distance orders see-through entries but must not split them. Panes of mesh A at 9 and 8,
        // B at 7 and A at 6 make three batches: the first two A share one, while the last cannot
        // join without being drawn too early.
        key.nearness = 0;
        if (_batches.empty() || key != open) {
            _batches.push_back({.draw = draw, .seeThrough = key.seeThrough, .mirrored = key.mirrored});
            open = key;
        }
        Batch& batch = _batches.back();
        batch.highest = std::max(batch.highest, HeightOf(*draw));
        if (draw->inView) {
            Include(batch.inView, static_cast<int>(_instances.size()));
        }
        if (draw->castsShadow) {
            Include(batch.casters, static_cast<int>(_instances.size()));
        }
        // GLM stores columns, so the transpose gives rows. The fourth is (0, 0, 0, 1) for a placed
        // object and need not be sent.
        const Matrix4 rows = glm::transpose(draw->matrix);
        _instances.push_back({{rows[0], rows[1], rows[2]},
                              draw->stretch,
                              Pixel::From(draw->color),
                              Pixel::From(draw->tint),
                              Pixel::From(draw->accent)});
    }
    // Only batches move here; their ranges index `_instances`, which keeps its order. Solid
    // batches go from highest to lowest, while see-through ones tie on height and follow their
    // first instance in view, which is far to near.
    std::ranges::sort(_batches, {}, [](const Batch& batch) {
        return std::tuple(batch.seeThrough, batch.seeThrough ? 0 : -batch.highest, batch.inView.first);
    });
}

int MeshBatches::Draw(const Batch& batch, Range range, const GlProgram& program, const Mesh& shape) {
    const int subMesh = batch.draw->subMesh;
    // `shape` may have fewer sub-meshes than the batch's own mesh. Zero tells the callers that no
    // draw call was made.
    if (subMesh >= std::ssize(shape.data().subMeshes) || shape.data().subMeshes[subMesh].empty()) {
        return 0;
    }
    GlMesh& mesh = _meshes.Get(shape);
    glBindVertexArray(mesh.layout);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // An attribute remembers the buffer that was bound when it was set, so this is needed once for
    // each layout. Later draws refill that same buffer object.
    if (!mesh.readsInstances) {
        FeedInstances();
        mesh.readsInstances = true;
    }
    // Each draw sends its own instances to the start of the buffer, so that no mesh's vertex layout ever changes: a
    // driver may take a layout that keeps changing for a new one, and build its vertex stage for it once more.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(range.count * sizeof(Instance)), &_instances[range.first],
                 GL_STREAM_DRAW);

    // A stand-in is stretched about the centre of the mesh it stands for.
    program.Set("uMeshCenter", batch.draw->mesh->bounds().center);
    // Mirroring turns the winding of triangles round, so the front face has to turn with it or
    // culling would remove the visible side.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    const int first = mesh.starts[subMesh];
    // With starts of 0, 6, 18, sub-mesh 1 begins at index 6 and has 12. Those are 4 triangles, or
    // 40 for 10 instances.
    const int count = mesh.starts[subMesh + 1] - first;
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, Gl::Offset(first * sizeof(int)), range.count);
    return count / 3 * range.count;
}

void MeshBatches::FeedInstances() {
    const auto feed = [&](GLuint location, int count, GLenum type, std::size_t offset) {
        Gl::Attribute(location, count, type, sizeof(Instance), offset, true);
    };
    for (GLuint row = 0; row < 3; ++row) {
        feed(4 + row, 4, GL_FLOAT, offsetof(Instance, rows) + row * sizeof(Vector4));
    }
    feed(7, 3, GL_FLOAT, offsetof(Instance, stretch));
    feed(8, 4, GL_UNSIGNED_BYTE, offsetof(Instance, color));
    feed(9, 4, GL_UNSIGNED_BYTE, offsetof(Instance, tint));
    feed(10, 4, GL_UNSIGNED_BYTE, offsetof(Instance, accent));
}

void MeshBatches::SortEntries(const DrawQueue& queue) {
    _met.clear();
    _entries.clear();
    for (const MeshDraw& draw : queue.meshes()) {
        if (draw.subMesh >= std::ssize(draw.mesh->data().subMeshes)) {
            continue;
        }
        const bool seeThrough = draw.color.a < 1;
        // The distance along the view, negated so that ascending order is far to near: 9 away
        // gives -9, before -4. The camera's own position would shift all values alike, so it is
        // left out. Solid draws get 0 and are grouped by mesh and material alone.
        const float nearness =
            seeThrough ? -glm::dot(Vector3(draw.matrix[3]), queue.camera->transform()->forward()) : 0;
        const bool mirrored = glm::determinant(glm::mat3(draw.matrix)) < 0;
        _entries.push_back(
            {{seeThrough, nearness, NumberOf(draw.mesh), draw.subMesh, NumberOf(draw.material), mirrored},
             &draw,
             _entries.size()});
    }
    // Within a batch those in view come first and those that cast a shadow last, so that each pass draws one range.
    std::ranges::sort(_entries, {}, [](const Entry& entry) {
        // `false` sorts before `true`, hence the negated `inView`. The serial settles ties, as
        // this sort is not stable and equal draws could otherwise swap places between pictures.
        return std::tuple(entry.key, !entry.draw->inView, entry.draw->castsShadow, -HeightOf(*entry.draw),
                          entry.serial);
    });
}

// Meshes and materials share one numbering, which holds until `SortEntries` clears `_met`. A
// missing material gets a number like any other, so draws without one can share a batch.
int MeshBatches::NumberOf(const Asset* asset) {
    const auto number = std::ranges::find(_met, asset) - _met.begin();
    if (number == std::ssize(_met)) {
        _met.push_back(asset);
    }
    return static_cast<int>(number);
}
