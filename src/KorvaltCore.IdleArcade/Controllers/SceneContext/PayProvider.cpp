/*
 * Evaluates the default payment formula from the settings at `modifier`, which yields a whole
 * number.
 */
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/PayProvider.h"

#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"

namespace KorvaltCore::IdleArcade {

int DefaultPayProvider::GetPayment(int modifier) {
    return IdleArcadeSettings::def()->defaultPaymentConfig->valueConfig.CalculateToInt(modifier);
}

}
