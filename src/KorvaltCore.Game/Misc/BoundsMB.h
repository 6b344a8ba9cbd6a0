#pragma once

#include "Scene/Transform.h"

namespace KorvaltCore::Game {

/// Declares how much room its object takes, in the object's own space, for whoever stacks it.
class BoundsMB final : public Component {
public:
    void Describe(Fields& fields) override;

    Bounds ToBounds() const { return {center, size}; }
    operator Bounds() const { return ToBounds(); }

    Vector3 center;
    Vector3 size;
};

}
