/*
 * Compiles a tree of parts into a single mesh when the model is loaded. Every part goes through
 * two builders, one for the visible mesh and one for its shadow. A builder multiplies a part out
 * by its mirrors and repeats, descends into groups with the accumulated matrix and paint, and ends
 * in triangles whose equal vertices are merged. The code relies on the limits that
 * `ModelPart::Describe` sets, such as one kind per part and mirror letters from x to z.
 */
#include "Rendering/Model.h"

#include "Rendering/Primitives.h"

#include <charconv>

CONTENT_TYPE(Model);

namespace {

constexpr int MaxMaterials = 8;
constexpr int MaxRepeats = 256;
constexpr int MaxSides = 64;
/// In metres: how far the outline of a round part's shadow may stray from the round, about half a texel of the blurred
/// shadow map at the store camera's distance.
constexpr float ShadowTolerance = 0.04f;
constexpr int MinSides = 3;

/// The full mesh, or the coarser one that casts its shadow: no bevels, no more sides than the outline needs, and none
/// of the parts that say they cast none.
enum class Detail : std::uint8_t { Full, Shadow };

// Heights run from -height / 2 to height / 2, which maps to 0 at the bottom and 1 at the top. With
// a taper of 0.5 the bottom keeps its full width and the top gets half. The height must not be 0.
Solid Tapered(Solid solid, float height, float taper) {
    for (Solid::Point& point : solid.points) {
        const float width = Math::Lerp(1.0f, taper, point.position.y / height + 0.5f);
        point.position *= Vector3(width, 1, width);
    }
    return solid;
}

// Takes the first kind that is set and ends with the prism, so models and groups have to be dealt
// with before this is called.
Solid SolidOf(const ModelPart& part, float bevel, int sides) {
    if (part.box) {
        return Tapered(Primitives::Box(*part.box, bevel), part.box->y, part.taper);
    }
    if (part.cylinder) {
        return Primitives::Cylinder(part.cylinder->x, part.cylinder->y, part.taper, bevel, sides);
    }
    if (part.sphere || part.dome) {
        return part.sphere ? Primitives::Sphere(sides) : Primitives::Dome(sides);
    }
    if (part.torus) {
        return Primitives::Torus(part.torus->x, part.torus->y, sides);
    }
    return part.lathe.empty() ? Primitives::Prism(part.prism, part.depth) : Primitives::Lathe(part.lathe, sides);
}

/// The fewest sides, up to the part's own, whose outline stays within `ShadowTolerance` of the round once placed.
int ShadowSides(const Solid& solid, const Matrix4& matrix, int sides) {
    // Without the translation, this measures the radius at its placed scale. Only x and z count,
    // as the round runs about the y axis.
    const glm::mat3 linear(matrix);
    float radius = 0;
    for (const Solid::Point& point : solid.points) {
        radius = std::max(radius, glm::length(linear * Vector3(point.position.x, 0, point.position.z)));
    }
    int fewest = MinSides;
    // The middle of a side lies this far inside the circle. At a radius of 0.5, 7 sides leave a
    // gap of 0.05 and 8 leave 0.038, so 8 are enough; at a radius of 0.05 even 3 sides pass.
    while (fewest < sides && radius * (1 - std::cos(Math::Pi / float(fewest))) > ShadowTolerance) {
        ++fewest;
    }
    return fewest;
}

Solid SolidOf(const ModelPart& part, const Matrix4& matrix, Detail detail) {
    Solid solid = SolidOf(part, part.bevel, part.sides);
    if (detail == Detail::Full) {
        return solid;
    }
    // The sides of boxes and prisms do not approximate a round, so theirs are not reduced. The
    // full solid built above serves here only to measure the radius.
    const bool round = !part.box && part.prism.empty();
    return SolidOf(part, 0, round ? ShadowSides(solid, matrix, part.sides) : part.sides);
}

/// From the part's solid to its parent's space.
Matrix4 PlacementOf(const ModelPart& part) {
    // Sphere and dome solids are built from a side count alone, so their size enters here as a
    // scale.
    const Vector3 size = part.sphere.value_or(part.dome.value_or(Vectors::One));
    // Stays 0 for lathes, prisms, models and groups, which makes `on` and `at` mean the same for
    // them.
    const float height = part.box                   ? part.box->y
                         : part.sphere || part.dome ? size.y
                                                    : part.cylinder.value_or(part.torus.value_or(Vector2())).y;
    // The lift comes before the part's own scale and rotation, so a turned part pivots on the
    // middle of its underside. A box 0.08 high with `on` at y = 0.4 has its middle at 0.44.
    return Math::Compose(part.on.value_or(part.at), part.rotate, part.scale) *
           Math::Compose({0, part.on ? height / 2 : 0, 0}, {}, size);
}

std::vector<Matrix4> MirrorsOf(const ModelPart& part) {
    std::vector<Matrix4> mirrors{Matrix4(1)};
    for (const char axis : part.mirror) {
        Matrix4 flip(1);
        flip[axis - 'x'][axis - 'x'] = -1;
        // Each axis doubles the list: "xz" gives the original, its x mirror, its z mirror and the
        // one across both. The count is taken beforehand because the loop appends to the list it
        // reads.
        for (std::size_t i = 0, count = mirrors.size(); i < count; ++i) {
            mirrors.push_back(flip * mirrors[i]);
        }
    }
    return mirrors;
}

class Builder {
public:
    explicit Builder(Detail detail) : _detail(detail) {}

    void Add(const ModelPart& part, const Matrix4& parent, std::optional<Paint> paint) {
        if (_detail == Detail::Shadow && !part.castShadows) {
            return;
        }
        // A part's own colour wins over the inherited one, and `colors` wins over both. Two
        // colours over five repeats go 0, 1, 0, 1, 0, starting again for each mirror.
        paint = part.color ? part.color : paint;
        for (const Matrix4& mirror : MirrorsOf(part)) {
            // Each mirror starts again from the first placement. The mirror is applied after the
            // steps and turns, so the whole row is reflected across the parent's origin.
            Matrix4 placement = PlacementOf(part);
            for (int i = 0; i < part.repeat; ++i) {
                AddCopy(part, parent * mirror * placement,
                        part.colors.empty() ? paint : part.colors[i % part.colors.size()]);
                // Multiplying from the left turns the copy about the parent's origin, not about
                // itself: a turn of 90 degrees without a step sets 4 repeats in a ring.
                placement = Math::Compose(part.step, part.turn, Vectors::One) * placement;
            }
        }
    }

    // Ends the builder's use, since `_known` still holds indexes into the data that is moved out.
    MeshData Take() { return std::move(_data); }

private:
    void AddCopy(const ModelPart& part, const Matrix4& matrix, const std::optional<Paint>& paint) {
        if (part.model) {
            const Mesh& mesh = _detail == Detail::Shadow ? part.model->shadowCaster() : *part.model;
            AddMesh(mesh.data(), matrix, paint, part.material);
        } else if (!part.parts.empty()) {
            for (const ModelPart& child : part.parts) {
                // Only the matrix and the paint go down to the children; each takes its material
                // slot from its own field.
                Add(child, matrix, paint);
            }
        } else {
            const Solid solid = SolidOf(part, matrix, _detail);
            AddTriangles(solid.indexes, matrix, part.material,
                         [&](int i) { return std::pair(solid.points[i], paint.value_or(Paint())); });
        }
    }

    // Reads normals, colours and paint slots by vertex index, so the mesh must have all three
    // lists, as those built here do. Its slots follow on from `firstMaterial`: with 2, sub-meshes
    // 0 and 1 land in slots 2 and 3.
    void AddMesh(const MeshData& mesh, const Matrix4& matrix, const std::optional<Paint>& tint, int firstMaterial) {
        for (int slot = 0; slot < std::ssize(mesh.subMeshes); ++slot) {
            AddTriangles(mesh.subMeshes[slot], matrix, firstMaterial + slot, [&](int i) {
                Paint paint{mesh.colors[i], mesh.paintSlots[i]};
                // Only the parts left open as tint are repainted. Taking over the slot of the new
                // paint lets a "tint" or "accent" stay open for the renderer, while a plain colour
                // settles it.
                if (tint && paint.slot == PaintSlot::Tint) {
                    paint = {paint.color * tint->color, tint->slot};
                }
                return std::pair(Solid::Point{mesh.vertices[i], mesh.normals[i]}, paint);
            });
        }
    }

    template <class VertexAt>
    void AddTriangles(std::span<const int> indexes, const Matrix4& matrix, int material, VertexAt vertexAt) {
        const float determinant = glm::determinant(glm::mat3(matrix));
        // A matrix that flattens everything has no inverse for the normals, so such a copy adds
        // nothing.
        if (determinant == 0) {
            return;
        }
        // The inverse transpose keeps normals at right angles to their surface under uneven
        // scaling.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
        // Slots that are skipped stay as empty lists, so that a sub-mesh's index remains its
        // material slot.
        _data.subMeshes.resize(std::max<std::size_t>(_data.subMeshes.size(), material + 1));
        for (std::size_t i = 0; i < indexes.size(); ++i) {
            // Reading a mirrored copy backwards keeps its triangles clockwise.
            const auto [point, paint] = vertexAt(indexes[determinant > 0 ? i : indexes.size() - 1 - i]);
            _data.subMeshes[material].push_back(
                IndexOf(matrix * Vector4(point.position, 1), Math::Normalized(normalMatrix * point.normal), paint));
        }
    }

    /// Vertices that look the same are shared.
    int IndexOf(Vector3 position, Vector3 normal, const Paint& paint) {
        // Positions are compared to a tenth of a millimetre, normals to a hundredth and colours to
        // one step in 255. As the normal is part of the key, the faces at a hard edge keep
        // separate vertices.
        const Vector3Int place(glm::round(position * 1e4f));
        const Vector3Int facing(glm::round(normal * 100.0f));
        const Vector3Int shade(glm::round(Vector3(paint.color.r, paint.color.g, paint.color.b) * 255.0f));
        const std::array key{place.x,  place.y, place.z, facing.x, facing.y,
                             facing.z, shade.x, shade.y, shade.z,  static_cast<int>(paint.slot)};
        // The index offered is the one a new vertex would get; for a known key it is ignored and
        // the earlier index returned.
        const auto [entry, isNew] = _known.try_emplace(key, static_cast<int>(_data.vertices.size()));
        if (isNew) {
            _data.vertices.push_back(position);
            _data.normals.push_back(normal);
            _data.colors.push_back(paint.color);
            _data.paintSlots.push_back(paint.slot);
        }
        return entry->second;
    }

    Detail _detail;
    MeshData _data;
    std::map<std::array<int, 10>, int> _known;
};

}

void FieldCodec<Paint>::Read(Paint& paint, const Source& source) {
    source.Expect(Data::Kind::Text);
    std::string_view name = source.data.text();
    float shade = 1;
    if (const std::size_t star = name.find('*'); star != name.npos) {
        const char* end = name.data() + name.size();
        const auto read = std::from_chars(name.data() + star + 1, end, shade);
        // The number must fill the rest of the text, so "oak*0.8x" fails. The range test is
        // written as a negation so that it also rejects NaN.
        if (read.ec != std::errc() || read.ptr != end || !(shade >= 0 && shade <= 1)) {
            source.Fail("a shade is a number from 0 to 1");
        }
        name = name.substr(0, star);
    }
    paint = {.slot = name == "tint" ? PaintSlot::Tint : name == "accent" ? PaintSlot::Accent : PaintSlot::None};
    if (paint.slot == PaintSlot::None) {
        PlainField::Read(paint.color, Source{Data(name), source.where, source.links});
    }
    paint.color = paint.color * Color{shade, shade, shade};
}

void ModelPart::Describe(Fields& fields) {
    fields("box", box);
    fields("cylinder", cylinder);
    fields("sphere", sphere);
    fields("dome", dome);
    fields("torus", torus);
    fields("lathe", lathe);
    fields("prism", prism);
    fields("model", model);
    fields("parts", parts);
    fields("bevel", bevel);
    fields("taper", taper);
    fields("sides", sides);
    fields("depth", depth);
    fields("at", at);
    fields("on", on);
    fields("rotate", rotate);
    fields("scale", scale);
    fields("color", color);
    fields("colors", colors);
    fields("material", material);
    fields("repeat", repeat);
    fields("step", step);
    fields("turn", turn);
    fields("mirror", mirror);
    fields("castShadows", castShadows);

    // A lathe of fewer than two points or a prism of fewer than three counts as absent.
    const std::array kinds{box.has_value(),   cylinder.has_value(), sphere.has_value(),
                           dome.has_value(),  torus.has_value(),    lathe.size() >= 2,
                           prism.size() >= 3, model != nullptr,     !parts.empty()};
    fields.Require(std::ranges::count(kinds, true) == 1,
                   "a part is one of box, cylinder, sphere, dome, torus, lathe, prism, model and parts");
    fields.Require(!box || (box->x > 0 && box->y > 0 && box->z > 0), "a box's size must be above 0");
    fields.Require(sides >= 3 && sides <= MaxSides, "sides must be from 3 to 64");
    fields.Require(repeat >= 1 && repeat <= MaxRepeats, "repeat must be from 1 to 256");
    fields.Require(material >= 0 && material < MaxMaterials, "material must be from 0 to 7");
    // `MirrorsOf` uses these letters as matrix indexes, so any other would reach outside the
    // matrix. Three letters mean at most eight copies.
    fields.Require(mirror.size() <= 3 && mirror.find_first_not_of("xyz") == mirror.npos, "mirror takes x, y and z");
}

void Model::Describe(Fields& fields) {
    fields("parts", _parts);
}

void Model::OnLoaded() {
    Builder full(Detail::Full);
    Builder shadow(Detail::Shadow);
    // Takes the parts out of the model, so they are freed once the loop ends.
    for (const ModelPart& part : std::exchange(_parts, {})) {
        full.Add(part, Matrix4(1), {});
        shadow.Add(part, Matrix4(1), {});
    }
    SetData(full.Take());
    auto caster = std::make_shared<Mesh>(fmt::format("{} shadow", name()));
    caster->SetData(shadow.Take());
    // A caster that saves no triangles is dropped, and the mesh casts its own shadow. One left
    // empty because no part casts a shadow is kept, so the model casts none. It has to be set
    // after `SetData`, which clears it.
    if (caster->triangleCount() < triangleCount()) {
        SetShadowCaster(std::move(caster));
    }
}
