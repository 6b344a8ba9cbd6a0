#pragma once

#include "Core/Math.h"
#include "Scene/Component.h"

/// An authored box, in its object's own space, within which the grids can be scanned again.
///
///     "GraphUpdateScene": { "center": [0, 1, 0], "size": [6, 2, 4] }
///     podium->GetComponent<GraphUpdateScene>()->Apply();
class GraphUpdateScene final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Works on an inactive object too. Does nothing in a scene with no `Pathfinder`.
    void Apply() const;

private:
    Bounds _box{Vectors::Zero, Vectors::One};
};
