#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Models/FlyingBunchIconsAnimationModel.h"

namespace KorvaltCore::Game {

/// Spreads a burst's icons out, then flies each to the end.
class FlyingBunchIconsAnimationController final : public CoreController {
public:
    void Animate(const FlyingBunchIconsAnimationModelPtr& model);

private:
    void FlyToEnd(const FlyingBunchIconsAnimationModelPtr& model);
};

}
