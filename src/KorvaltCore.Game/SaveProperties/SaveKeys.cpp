/*
 * Supplies the defaults that are looked up when asked for, from the app's version and the
 * settings, not fixed in a constructor.
 */
#include "KorvaltCore.Game/SaveProperties/SaveKeys.h"

#include "KorvaltCore.Game/Misc/AppVersion.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"

namespace KorvaltCore::Game {

std::string LastRunAppVersionSaveProperty::defaultValue() const {
    return AppVersion::version();
}

int SoftCurrencyAmountSaveProperty::defaultValue() const {
    return GameCoreSettings::def()->softCurrency.startAmount.value();
}

}
