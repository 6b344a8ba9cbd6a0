#pragma once

#include "KorvaltCore.Game/Tiny/TinyBehaviour.h"

namespace KorvaltCore::Game {

/// A list of world points, such as where visitors wait or stroll.
class PointsCollector : public TinyBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Built on first use, and kept.
    const std::vector<Vector3>& GetPoints();

protected:
    void ValidateInternal(bool animate) override;

    bool _reverse = false;
    Vector2 _jiggleRadius; // along x and z
    Vector2 _center;       // along x and z
    std::vector<Vector3> _points;
};

/// The centres of the cells of a rectangle round its object, along the world axes and z first.
class GridPoints final : public PointsCollector {
public:
    void Describe(Fields& fields) override;

private:
    void ValidateInternal(bool animate) override;

    Vector2 _size;        // along x and z
    Vector2Int _rowsCols; // cells along x and z
};

/// Authored points, with the arcs that they were drawn along.
class ArcPoints final : public PointsCollector {
public:
    struct Arc {
        float center = 0;
        float radius = 0;
        Vector3 normal = Vectors::Up;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

private:
    std::vector<Arc> _arcs;
};

}
