#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Plugins/InjectionAddons/ParticleSystemMemoryPoolItem.h"

namespace KorvaltCore::Game {

/// Hands out pooled particle effects by the name of their template. An unknown id gives null, and no error.
class VfxStack final : public CoreController {
public:
    using Pool = ParticleSystemMemoryPoolItem::Pool<>;

    void Inject(Injector& inject) override { inject(all); }

    Pool* GetPool(std::string_view id) const;
    ParticleSystemMemoryPoolItem* Spawn(std::string_view id, Vector3 position);

private:
    std::vector<Ref<Pool>> all;
};

}
