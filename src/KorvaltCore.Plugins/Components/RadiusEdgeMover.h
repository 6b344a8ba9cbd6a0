#pragma once

#include "Scene/Transform.h"

namespace KorvaltCore::Tools {

/// Places its object on a horizontal circle.
class RadiusEdgeMover final : public Component {
public:
    void Describe(Fields& fields) override;
    void Set();

    float angle = 0;
    float radius = 0;
    Vector3 offset;
};

}
