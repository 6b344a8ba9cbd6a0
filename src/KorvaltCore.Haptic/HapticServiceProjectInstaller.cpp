/*
 * Binds the haptic service under its interface, eagerly, and holds a method that is not meant to
 * run: it vibrates, then throws.
 */
#include "KorvaltCore.Haptic/HapticServiceProjectInstaller.h"

#include "KorvaltCore.Haptic/HapticService.h"

namespace KorvaltCore::Haptic {

CONTENT_TYPE(HapticServiceProjectInstaller);

void HapticServiceProjectInstaller::InstallBindings() {
    container->Bind<HapticService>().As<IHapticService>().Eager();
}

void HapticServiceProjectInstaller::ReferenceVibration() {
    Haptics::Get().Vibrate();
    throw std::logic_error("Never call this method!");
}

}
