#pragma once

#include "Core/Math.h"
#include "Scene/Component.h"

namespace KorvaltCore::Tools {

/// Turns its object to this rotation in the world whenever it is enabled, however its parents are turned, so that a
/// mark on the floor of something placed at an angle still reads the right way up.
///
///     "KeepWorldRotation": { "eulerAngles": [0, 0, 0] }
class KeepWorldRotation final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Degrees.
    Vector3 eulerAngles{0};

private:
    void OnEnable() override;
};

}
