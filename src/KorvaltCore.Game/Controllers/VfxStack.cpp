/*
 * Searches the injected pools in order, so the first one with a matching id wins, and lets it
 * spawn the effect at the position.
 */
#include "KorvaltCore.Game/Controllers/VfxStack.h"

namespace KorvaltCore::Game {

VfxStack::Pool* VfxStack::GetPool(std::string_view id) const {
    const auto found = std::ranges::find_if(all, [id](const Ref<Pool>& pool) { return pool->id == id; });
    return found == all.end() ? nullptr : found->get();
}

ParticleSystemMemoryPoolItem* VfxStack::Spawn(std::string_view id, Vector3 position) {
    Pool* pool = GetPool(id);
    return pool ? pool->Spawn(position) : nullptr;
}

}
