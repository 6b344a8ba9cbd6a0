#pragma once

#include "Scene/Transform.h"

namespace KorvaltCore::Game {

/// Builds something round out of copies of one piece, turned evenly about an axis.
class RoundCollidersCreator final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Replaces its children.
    void Create();

private:
    Ref<Transform> _template;
    int _amount = 0;
    Vector3 _axis = Vectors::Right;
};

}
