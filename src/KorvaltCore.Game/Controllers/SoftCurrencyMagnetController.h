/*
 * Holds the magnet users, each with the money it has caught, and the one result buffer that their
 * queries share.
 */
#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/LevelItems/SoftCurrencyMagnetUser.h"

namespace KorvaltCore::Game {

class SoftCurrencyView;

/// Pulls loose money towards the magnet users near it.
class SoftCurrencyMagnetController final : public Implements<ControllerInternal, IFixedTickable> {
public:
    void Add(SoftCurrencyMagnetUser* user) { pairs.push_back({user}); }
    void FixedTick() override;

private:
    // Caps the colliders that one query can return, several of which may belong to the same view.
    static constexpr std::size_t MaxOverlaps = 50;

    struct Pair {
        Ref<SoftCurrencyMagnetUser> user;
        // Replaced at each catch, and read by each pull until the next.
        std::vector<Ref<SoftCurrencyView>> caughtObjects;
    };

    void Catch(Pair& pair);
    static void Pull(const Pair& pair);

    std::array<Collider*, MaxOverlaps> overlapResult{};
    float overlapCooldown = 0; // shared by all users
    std::vector<Pair> pairs;
};

}
