#pragma once

#include "Core/Fields.h"
#include "Rendering/Mesh.h"

/// The colour of a part: any colour, or "tint" or "accent" for those of the renderer; "oak*0.8" is a darker shade.
struct Paint {
    Color color;
    PaintSlot slot = PaintSlot::None;
};

template <>
struct FieldCodec<Paint> {
    static void Read(Paint& paint, const Source& source);
    static Data Write(const Paint& paint) { return ToData(paint.color); }
};

/// A primitive, another model or a group of parts, with its place and its copies.
struct ModelPart {
    // Exactly one of these says what it is.
    std::optional<Vector3> box;
    /// Diameter and height.
    std::optional<Vector2> cylinder;
    std::optional<Vector3> sphere;
    std::optional<Vector3> dome;
    /// Diameter and thickness.
    std::optional<Vector2> torus;
    std::vector<Vector2> lathe;
    std::vector<Vector2> prism;
    Ref<Mesh> model;
    std::vector<ModelPart> parts;

    float bevel = 0.025f;
    /// The width of a box's or a cylinder's top as a share of its bottom's.
    float taper = 1;
    int sides = 10;
    /// Of a prism; 0 makes a flat plate.
    float depth = 0.1f;

    /// Where its middle goes; `on` gives the middle of its underside instead. Lathes, prisms, models and groups are
    /// placed by their own origin.
    Vector3 at;
    std::optional<Vector3> on;
    Quaternion rotate;
    Vector3 scale = Vectors::One;

    /// Passed down to a group's parts that have none, and put in place of a model's tint.
    std::optional<Paint> color;
    /// Taken in turn by its repeats.
    std::vector<Paint> colors;
    /// Which of the renderer's materials it takes.
    int material = 0;

    /// So many in all, each moved by `step` and turned by `turn` about its parent's origin from the one before.
    int repeat = 1;
    Vector3 step;
    Quaternion turn;
    /// The axes, such as "xz", across which it is also mirrored.
    std::string mirror;
    /// False for a detail that lies within the shadow of the rest, which the model's shadow then leaves out.
    bool castShadows = true;

    void Describe(Fields& fields);
};

/// A mesh that content composes of coloured primitives, merged when it is loaded. Its shadow is cast by a coarser mesh
/// of the same parts, made at the same time.
///
///     { "type": "Model", "parts": [
///       { "box": [1.2, 0.08, 0.7], "on": [0, 0.4, 0], "color": "tint" },
///       { "cylinder": [0.08, 0.4], "on": [0.5, 0, 0.25], "mirror": "xz", "color": "walnut" } ] }
class Model final : public Mesh {
public:
    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;

    std::vector<ModelPart> _parts;
};
