/*
 * Runs a pop-up's own animations with the durations and eases of the module's settings, adding
 * them to the sequence it is given.
 */
#include "KorvaltCore.IdleArcade/Misc/PopUpExtensions.h"

#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"

namespace KorvaltCore::IdleArcade {

Sequence PopUpExtensions::AppearAnimation(PopUpView* popUp, Sequence sequence) {
    // Read at each call, so an animation uses the settings as they are when it is requested.
    const auto& settings = *IdleArcadeSettings::def();
    return popUp->AppearAnimation(settings.popUpAppearDuration, settings.popUpAppearEase, std::move(sequence));
}

Sequence PopUpExtensions::DisappearAnimation(PopUpView* popUp, Sequence sequence) {
    const auto& settings = *IdleArcadeSettings::def();
    return popUp->DisappearAnimation(settings.popUpDisappearDuration, settings.popUpDisappearEase, std::move(sequence));
}

}
