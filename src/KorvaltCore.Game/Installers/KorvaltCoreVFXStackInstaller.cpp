/*
 * Binds the effect stack and, if the content asks for it, one memory pool per effect found in the
 * resources.
 */
#include "KorvaltCore.Game/Installers/KorvaltCoreVFXStackInstaller.h"

#include "Content/Resources.h"
#include "KorvaltCore.Game/Controllers/VfxStack.h"
#include "KorvaltCore.Game/Misc/KCStr.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(KorvaltCoreVFXStackInstaller);

void KorvaltCoreVFXStackInstaller::Describe(Fields& fields) {
    Installer::Describe(fields);
    fields("_bindAllFromResources", _bindAllFromResources);
}

void KorvaltCoreVFXStackInstaller::InstallBindings() {
    container->Bind<VfxStack>().AsSelfAndInterfaces();
    // The stack is already bound here, so with the flag off it exists without pools from this
    // installer.
    if (!_bindAllFromResources) {
        return;
    }
    for (ParticleSystemMemoryPoolItem* effect : Resources::LoadAll<ParticleSystemMemoryPoolItem>(KCStr::VFX)) {
        const PoolSource source{.original = effect, .groupName = std::string(KCStr::VFX), .itemName = effect->name()};
        // Every pool has the same type, so the effect's name goes along to tell them apart, and
        // only VfxStack can receive them.
        container->Bind<VfxStack::Pool>(source, effect->name()).WhenInjectedInto<VfxStack>();
    }
}

}
