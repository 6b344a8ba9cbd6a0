#pragma once

#include "Core/Math.h"
#include "Core/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace GameCore::GameScene {
class AssistantCharacterView;
}
namespace KorvaltCore::IdleArcade {
class VisitorCharacterView;
}

namespace Playtest {

/// The money the player holds in the level that is running.
double Balance();
/// What is still for sale in the store, read from the scene, by kind: rooms, exhibitions, slots of the shown tiers (a
/// hidden tier's slots count as bought), tiers short of the last, pay spots still up (storages, their upgrades, hire
/// spots) and levels of the player's upgrades. Empty once the player owns everything.
std::map<std::string, int> LeftToBuy();
std::string Describe(const std::map<std::string, int>& left);
/// The levels bought so far of the upgrades sold in the upgrades dialogs of the store's mats, all together.
int MatUpgradeLevels();

/// Watches the people that the game walks: counts the crates each hired assistant delivers, finds assistants that
/// bring nothing though they have work, and visitors who have stood in one place for a long time.
class PeopleWatch {
public:
    /// A visitor who has not moved for this long, while the store had furniture to choose, is stuck; waiting in a
    /// line or at a slot takes far less.
    static constexpr double StuckSeconds = 120;
    /// An assistant that has had work this long without delivering a crate is stalled. It has work while its room has
    /// an open empty slot and a crate for it is in its hands or in a storage; a room whose slots are all full or not
    /// bought, or whose storages are empty, leaves it idle with good reason.
    static constexpr double DeliverWithinSeconds = 120;

    void Update(double now);
    /// Prints where each assistant stands and goes, what it holds and how long ago it last delivered.
    void TraceAssistants(double now) const;

    /// Crates delivered by each assistant, in the order they were hired.
    std::vector<int> deliveries() const;
    /// Assistants that have had work for a while and delivered nothing meanwhile, or held a crate that none of their
    /// room's slots takes; each counts once.
    int stalledAssistants() const;
    /// Assistants still in the store that have work and have delivered nothing yet, however recently hired.
    int waitingForFirstDelivery() const;
    int stuckVisitors() const { return _stuckVisitors; }

private:
    struct Assistant {
        Ref<GameCore::GameScene::AssistantCharacterView> view;
        int carried = 0;
        int delivered = 0;
        double deliveredAt = 0;
        bool hasWork = false;
        /// Time with work to do since the last delivery.
        double workingSeconds = 0;
        /// Time spent holding a crate that fits none of its room's slots.
        double strayCrateSeconds = 0;
        bool stalled = false;
    };
    struct Visitor {
        Vector3 at;
        double stoodSeconds = 0;
        bool stuck = false;
    };

    std::vector<Assistant> _assistants;
    double _updatedAt = 0;
    std::map<const KorvaltCore::IdleArcade::VisitorCharacterView*, Visitor> _visitors;
    int _stuckVisitors = 0;
};

}
