#pragma once

#include "KorvaltCore.Game/ValueProviders/ValueProvider.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "Rendering/ShapeRenderer.h"

namespace KorvaltCore::IdleArcade {

/// Draws its value as a sector of a disc; by default clockwise from the top, and full at 1.
class FillDiscShapeSetValueProvider final : public SetFloatValueProvider {
public:
    void Describe(Fields& fields) override;

    void SetValue(float value) override;

private:
    Ref<Disc> _disc;
    float _angleStart = 90;
    float _angleEnd = -270;
};

}
