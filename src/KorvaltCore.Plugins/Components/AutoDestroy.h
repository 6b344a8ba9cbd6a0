#pragma once

#include "Scene/SceneObject.h"
#include "Tweening/Ease.h"

namespace KorvaltCore::Tools {

/// Destroys its object after a random delay, shrinking it away first if asked.
class AutoDestroy final : public Component {
public:
    void Describe(Fields& fields) override;

    Vector2 destroyDelayMinMax{1, 3};
    bool scaleDown = true;
    float scaleDownDuration = 0.35f;
    Ease scaleDownEase = Ease::InBack;

private:
    void Start() override;
};

}
