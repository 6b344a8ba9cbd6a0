#pragma once

#include "KorvaltCore.IdleArcade/Module.h"
#include "Physics/Rigidbody.h"
#include "Scene/Component.h"

namespace KorvaltCore::IdleArcade {

/// A door that physics swings, unless it is held shut.
class HingedDoor final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLocked(bool value);

private:
    void Start() override;

    std::vector<Ref<Rigidbody>> _doorRigidbodies;
    bool _lockedAtStart = true;
    bool _hasBeenSet = false;
};

}
