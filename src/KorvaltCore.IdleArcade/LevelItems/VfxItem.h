#pragma once

#include "KorvaltCore.Game/Controllers/VfxStack.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "Scene/Component.h"

namespace KorvaltCore::IdleArcade {

/// A component that plays an effect.
class VfxItem : public Component, public Injectable {
public:
    void Inject(Injector& inject) override;

    virtual void Play() = 0;

protected:
    Ref<VfxStack> vfxStack;
};

/// An effect item that shows nothing.
class PuffVfxItem final : public VfxItem {
public:
    void Play() override {}
};

}
