#pragma once

#include "Core/Math.h"

#include <string_view>
#include <vector>

/// Flat contours made of straight pieces.
///
///     Outline outline = *Outline::Parse("M0 0 L10 0 Q10 10 0 10 Z");
///     const std::vector<float> field = outline.Distances({16, 16}, 2, true);
struct Outline {
    /// A closed one ends with its first point.
    std::vector<std::vector<Vector2>> contours;

    /// Reads SVG path data with the commands M, L, H, V, Q, C and Z. Nothing if it is malformed.
    static std::optional<Outline> Parse(std::string_view path);

    void MoveTo(Vector2 point) { contours.push_back({point}); }
    void LineTo(Vector2 point);
    void CurveTo(Vector2 control, Vector2 end);
    void CurveTo(Vector2 firstControl, Vector2 secondControl, Vector2 end);
    /// Goes on along an ellipse, between angles in degrees clockwise from the top of a sheet with y down.
    void Arc(Vector2 center, Vector2 radii, float from, float to);
    void Close();

    /// For each pixel, row by row, how far its middle is from the nearest contour, up to `reach`. With `signedInside`
    /// the distance is negative wherever the contours wind round the pixel.
    std::vector<float> Distances(Vector2Int size, float reach, bool signedInside) const;
};
