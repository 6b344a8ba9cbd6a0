/*
 * Offers one call that throws money as pooled pick-ups, with an effect if the settings name one.
 */
#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/LevelItems/SoftCurrencyView.h"

namespace KorvaltCore::Game {

/// Throws an amount of money about as several pick-ups.
class SoftCurrencyScatterController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;

    // An amount of zero or less throws none. The callback runs once for each pick-up, after its
    // toss.
    void Scatter(Vector3 point, int amount, const std::function<void(SoftCurrencyView*)>& onSpawned = {});

private:
    static void Toss(SoftCurrencyView* view, Vector3 point);

    Ref<SoftCurrencyView::Pool> pool3D;
    Ref<VfxStack> vfxStack;
};

}
