#pragma once

#include "Core/Describable.h"
#include "Core/Math.h"

/// Laid over a surface by its place on the ground plan, so that it keeps its scale on a floor of any size.
enum class SurfacePattern { None, Checker, Tiles, Planks };

/// How a surface takes its colour. Without one, a mesh shows its own colours, lit. As the sky, only `color` counts.
///
///     "materials": [ { "color": "sky/0.4", "unlit": true } ]
///     "materials": [ "Materials/Planks" ]
///     renderer->SetMaterial(_matOn);
class Material final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Multiplies the surface's colours; with an alpha below 1 the surface is see-through.
    Color color;
    bool unlit = false;
    /// Drains the colour out, as for something locked.
    bool grayscale = false;
    SurfacePattern pattern = SurfacePattern::None;
    /// Of one tile or plank, in metres along x and z.
    Vector2 patternSize{1, 1};
    /// How much darker the pattern's dark parts are.
    float patternStrength = 0.06f;
};
