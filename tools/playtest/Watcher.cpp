/*
 * Turns the game's signals and state into the figures of the shared tally. Attach has to come
 * first, with a level running: it hooks the callbacks and takes the starting values of the desk's
 * money, the balance and the upgrade levels. Update compares later values with those, while sales,
 * payments and adverts arrive through callbacks. Paid sections and newly found upgrade levels both
 * end in Purchased, which keeps the time between purchases.
 */
#include "Watcher.h"

#include "GameCore.GameScene/LevelItems/CashierDesk/CashierDeskView.h"
#include "GameCore.GameScene/Misc/GCSgnl.h"
#include "Injection/Context.h"
#include "KorvaltCore.Game/Controllers/UpgradesController.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.IdleArcade/LevelItems/Money/MoneyStorage.h"
#include "Progress.h"
#include "Scene/Scene.h"
#include "Services/Advertising.h"

namespace Playtest {

using namespace GameCore::GameScene;
using KorvaltCore::Game::LevelManager;

bool Watcher::Attach() {
    const Ref level = LevelManager::instance().level();
    // Makes repeated calls harmless: on the same level nothing is hooked twice, so nothing is
    // counted twice.
    if (_attachedTo == level) {
        return false;
    }
    _attachedTo = level;
    auto& hub = *LevelManager::instance().sceneContext()->container().Resolve<KorvaltSignals::SignalHub>();
    hub.Get<GCSgnl::CashierDeskSignals::CashOut>().On(this, &Watcher::OnCashOut);
    hub.Get<GCSgnl::VisitorSignals::WaitAtCashierDesk>().On(this, [this] { ++_waitingToPay; });
    _waitingToPay = 0;
    for (auto* section : Scenes::Get().FindComponents<KorvaltCore::IdleArcade::PaySection>(true)) {
        section->onPayed.On(this, &Watcher::OnPayed);
    }
    // The advertising service lasts as long as the app, and is watched once in each.
    if (_adsWatchedIn != _tally.restarts) {
        _adsWatchedIn = _tally.restarts;
        Advertising& ads = Advertising::Get();
        ads.onInterstitialClosed.Add(this, [this] { ++_tally.interstitialsClosed; });
        ads.onRewarded.Add(this, [this](int) { _rewarded = true; });
        // The reward has to arrive before the close, as its flag picks the counter. The exchange
        // also clears the flag, so the next video starts as unrewarded.
        ads.onRewardedClosed.Add(
            this, [this] { ++(std::exchange(_rewarded, false) ? _tally.videosWatched : _tally.videosSkipped); });
    }
    // The player's upgrades last as long as the app, and are watched once in each.
    if (auto* upgrades = Upgrades(); upgrades && _upgradesWatched != upgrades) {
        _upgradesWatched = upgrades;
        for (const auto& model : upgrades->models()) {
            model->onChange.On(this, [this, model = model.get()](unsigned change) {
                // This only names the level for the frame's list; Update does the counting.
                if (change == KorvaltCore::Game::UpgradePropertyModel::LevelUp) {
                    _tally.levelsBought.push_back(LevelName(*model, model->level()));
                }
            });
        }
    }
    // Starting from what the save already holds keeps old money and levels from passing for new
    // ones.
    _deskMoney = DeskMoney();
    _balance = Balance();
    _upgradeLevels = MatUpgradeLevels();
    return true;
}

KorvaltCore::Game::UpgradesController* Watcher::Upgrades() {
    return LevelManager::instance().sceneContext()->container().TryResolve<KorvaltCore::Game::UpgradesController>();
}

std::string Watcher::LevelName(const KorvaltCore::Game::UpgradePropertyModel& model, int level) {
    return fmt::format("upgrade {} level {}", model.id(), level);
}

bool Watcher::Update() {
    const int deskMoney = DeskMoney();
    const double balance = Balance();
    // Both must change between two calls: the desk going from 30 to 0 while the balance goes from
    // 100 to 130 is a collection. Once set, the flag stays set.
    if (_tally.sales > 0 && deskMoney < _deskMoney && balance > _balance) {
        _collectedSale = true;
    }
    _deskMoney = deskMoney;
    _balance = balance;
    // A level bought in the upgrades dialog is a purchase too. The mats are looked over twice a second, which is
    // soon enough for the gaps between purchases and spares a search of the whole scene every frame.
    if (Time::frameCount() % 30 == 0) {
        // One purchase for each level: going from 3 to 5 calls Purchased twice, and the second
        // adds a gap of 0.
        for (const int levels = MatUpgradeLevels(); _upgradeLevels < levels; ++_upgradeLevels) {
            Purchased("an upgrade level", 0);
        }
    }
    return _collectedSale;
}

int Watcher::DeskMoney() {
    // The search of the scene is made only while no desk is held.
    if (!_desk) {
        _desk = Scenes::Get().FindComponent<CashierDeskView>();
    }
    const auto* money = _desk ? _desk->moneyStorageModule()->moneyStorage() : nullptr;
    return money && money->amountCollectedSaveProperty ? money->amountCollected() : 0;
}

void Watcher::OnPayed(KorvaltCore::IdleArcade::PaySection* section) {
    _tally.bought.emplace_back(section);
    const Transform* owner = section->transform()->parent();
    Purchased(owner ? owner->name() : section->name(), section->price());
}

void Watcher::Purchased(std::string_view what, double price) {
    ++_tally.purchases;
    const double now = _clock.now();
    if (_trace) {
        fmt::print(stderr, "{:7.1f}s bought {} for {} after {:.0f}s\n", now, what, price, now - _tally.lastPurchaseAt);
    }
    // Must come before the time of the last purchase moves on: purchases at 40 s and 100 s make a
    // gap of 60, and the other order would always give 0.
    _tally.longestGap = std::max(_tally.longestGap, now - _tally.lastPurchaseAt);
    _tally.lastPurchaseAt = now;
}

}
