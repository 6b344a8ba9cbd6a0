/*
 * Maps the fever meter's tuning values to the field names in its settings file and refuses an
 * empty or reversed amount range.
 */
#include "KorvaltCore.Game/Settings/FeverSettings.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(FeverSettings);

void FeverSettings::Describe(Fields& fields) {
    fields("coolingTime", coolingTime);
    fields("gainFactor", gainFactor);
    fields("loseFactorPerSec", loseFactorPerSec);
    fields("amountMin", amountMin);
    fields("amountMax", amountMax);
    // Equal bounds fail too; the initial 0 and 1 pass.
    fields.Require(amountMin < amountMax, "amountMin must be below amountMax");
}

}
