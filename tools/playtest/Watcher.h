#pragma once

#include "Core/Object.h"
#include "Core/Ref.h"
#include "Tally.h"

#include <string>
#include <string_view>
#include <utility>

namespace KorvaltCore::Game {
class Level;
class UpgradePropertyModel;
class UpgradesController;
}
namespace GameCore::GameScene {
class CashierDeskView;
}

namespace Playtest {

/// Watches the game for what counts: sales at the desk, purchases on pay spots, money that reached the pocket.
class Watcher final : public Object {
public:
    Watcher(Tally& tally, const GameClock& clock, bool trace) : _tally(tally), _clock(clock), _trace(trace) {}

    /// Hooks into the level once it runs; again after a reload. True if it has just done so.
    bool Attach();

    static KorvaltCore::Game::UpgradesController* Upgrades();
    /// A level of one of the player's upgrades as bought, from the second on: the first comes free.
    static std::string LevelName(const KorvaltCore::Game::UpgradePropertyModel& model, int level);

    /// Visitors in the desk's line who have not paid yet.
    int waitingToPay() const { return _waitingToPay; }

    /// True once money from a sale has been collected from the desk into the pocket.
    bool Update();

private:
    int DeskMoney();

    /// The desk serves everyone who has reached their place in its line.
    void OnCashOut() { _tally.sales += std::exchange(_waitingToPay, 0); }

    void OnPayed(KorvaltCore::IdleArcade::PaySection* section);
    void Purchased(std::string_view what, double price);

    Tally& _tally;
    const GameClock& _clock;
    bool _trace = false;
    Ref<KorvaltCore::Game::Level> _attachedTo;
    Ref<GameCore::GameScene::CashierDeskView> _desk;
    Ref<KorvaltCore::Game::UpgradesController> _upgradesWatched;
    int _adsWatchedIn = -1;
    bool _rewarded = false;
    int _deskMoney = 0;
    double _balance = 0;
    bool _collectedSale = false;
    int _waitingToPay = 0;
    int _upgradeLevels = 0;
};

}
