#pragma once

#include "Core/Math.h"

#include <vector>

class Fields;

/// A smooth function through authored points, flat beyond its ends, that never overshoots a point.
///
///     Curve _height{{{0, 0}, {0.5f, 1}, {1, 0}}};
///     fields("_height", _height); // "_height": [[0, 0], [0.5, 1], [1, 0]]
///     const float y = _height.Evaluate(t);
struct Curve {
    /// Time and value, by ascending time.
    std::vector<Vector2> keys;
    /// Straight lines between the points.
    bool linear = false;

    /// 0 if there are no points.
    float Evaluate(float time) const;

    void Describe(Fields& fields);
    std::vector<Vector2>& shorthand() { return keys; }
};
