#include "Player.h"

#include "Core/Time.h"
#include "GameCore.GameScene/LevelItems/CashierDesk/CashierDeskView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "Injection/Context.h"
#include "Input/Input.h"
#include "KorvaltCore.Game/Controllers/UpgradesController.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/Views/UI/RVOfferPanel.h"
#include "KorvaltCore.Game/Views/UI/Upgrades/UpgradePropertyView.h"
#include "KorvaltCore.Game/Views/UI/Upgrades/UpgradePropertyViewElements.h"
#include "KorvaltCore.Game/Views/UI/Windows/OverlayScreens/OverlayScreens.h"
#include "KorvaltCore.Game/Views/UI/Windows/UIDialogWindow.h"
#include "KorvaltCore.Game/Views/UI/Windows/UpgradesDialog.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/GraduallyPayingController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractSpot.h"
#include "KorvaltCore.IdleArcade/LevelItems/Money/MoneyStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/MoneySuitcase/MoneySuitcase.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySpot.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ArrangedCarriers.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/LimitedProductStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Upgrades/UpgradesInteractItem.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "KorvaltCore.IdleArcade/UI/ButtonDropAll.h"
#include "Navigation/Pathfinder.h"
#include "Progress.h"
#include "Rendering/Screen.h"
#include "Scene/Scene.h"
#include "Services/Advertising.h"
#include "TutorialGuide.h"
#include "UI/Button.h"
#include "UI/EventSystem.h"

namespace Playtest {

using namespace GameCore::GameScene;

namespace {

/// How far the finger goes from where it was pressed, as a share of the screen's width.
constexpr float DragShare = 0.12f;
/// Close enough to count as standing on a spot.
constexpr float ArrivedMetres = 0.3f;
constexpr float DecideSeconds = 0.25f;
/// Time to stand on a spot that fills before it fires.
constexpr float StandSeconds = 1.5f;
constexpr float StuckSeconds = 2.5f;
/// How long a dialog stays up before the player closes it, or between two taps on its buttons.
constexpr float ReadSeconds = 1.2f;
/// How long a purchase that the pocket covers may wait for the desk and the crates.
constexpr float PutOffPurchaseSeconds = 30;
/// How far the player walks off a mat before it counts as stepping onto it again.
constexpr float StepOffMetres = 2.5f;
/// A finger that moves the character no more than a step starts nothing where it stops. A player who finds itself
/// this near a spot, but not on it, steps back to the second distance first and walks onto the spot from there.
constexpr float NudgeMetres = 0.8f;
constexpr float StepBackMetres = 1.2f;

MainCharacterView* FindPlayer() {
    return Scenes::Get().FindComponent<MainCharacterView>();
}

/// Where a character stands to use an item: its spot, or the item itself.
Vector3 SpotOf(const InteractItem& item) {
    if (item.UseSpots() && !item.spots().empty() && item.spots().front()) {
        const InteractSpot& spot = *item.spots().front();
        return (spot.spot() ? spot.spot() : spot.transform())->position();
    }
    if (const InteractSpot* spot = item.attractSpot.get()) {
        return (spot->spot() ? spot->spot() : spot->transform())->position();
    }
    return item.transform()->position();
}

int CarriedCount(const MainCharacterView& player) {
    const auto* hands = player.GetComponentInChildren<InteractorCharacterHandsProductsCarrier>();
    return hands ? static_cast<int>(hands->products().size()) : 0;
}

int CarryCapacity(const MainCharacterView& player) {
    const auto* hands = player.GetComponentInChildren<InteractorCharacterHandsProductsCarrier>();
    return hands ? hands->capacity() : 0;
}

/// Money flows into a spot: the player keeps still, wherever the payment has stepped it to, until it ends.
bool Paying() {
    auto* paying = KorvaltCore::Game::LevelManager::instance()
                       .sceneContext()
                       ->container()
                       .Resolve<KorvaltCore::IdleArcade::GraduallyPayingController>();
    return paying && paying->isRunning();
}

/// The price of the cheapest next level of the mat's upgrades that the pocket covers now.
std::optional<double> CheapestUpgrade(const UpgradesInteractItem& mat, double balance) {
    const UpgradesGroupDataConfig* group = mat.upgradesGroup();
    auto* upgrades = KorvaltCore::Game::LevelManager::instance()
                         .sceneContext()
                         ->container()
                         .Resolve<KorvaltCore::Game::UpgradesController>();
    if (!group || !upgrades) {
        return std::nullopt;
    }
    std::optional<double> cheapest;
    for (const auto& config : group->propertyConfigs) {
        const KorvaltCore::Game::UpgradePropertyModel* model = upgrades->GetModel(config);
        if (model && !model->isMaxLevel() && !model->locked() && model->price() <= balance &&
            (!cheapest || model->price() < *cheapest)) {
            cheapest = model->price();
        }
    }
    return cheapest;
}

template <class Candidates, class Score>
auto Nearest(Vector3 from, const Candidates& candidates, Score position) {
    using Item = std::ranges::range_value_t<Candidates>;
    std::optional<Item> best;
    float bestDistance = 0;
    for (const auto& candidate : candidates) {
        const float distance = FlatDistance(from, position(candidate));
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

}

float FlatDistance(Vector3 a, Vector3 b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

std::string_view NameOf(Errand::Kind kind) {
    switch (kind) {
    case Errand::Kind::None:
        return "none";
    case Errand::Kind::Collect:
        return "collect";
    case Errand::Kind::Serve:
        return "serve";
    case Errand::Kind::Fill:
        return "fill";
    case Errand::Kind::Load:
        return "load";
    case Errand::Kind::Buy:
        return "buy";
    case Errand::Kind::Upgrade:
        return "upgrade";
    case Errand::Kind::Wait:
        return "wait";
    case Errand::Kind::Follow:
        return "follow";
    }
    return "?";
}

Player::Player(std::uint64_t seed, bool chaos, bool fetchesCrates)
    : _tutorial(std::make_unique<TutorialGuide>()), _random(seed), _chaos(chaos), _fetchesCrates(fetchesCrates) {}

Player::~Player() = default;

Errand Player::Choose(float gameSeconds, int waitingToPay) {
    MainCharacterView* player = _player;
    if (!player) {
        return {};
    }
    const Vector3 at = player->transform()->position();
    if (TutorialGuide::Running()) {
        return _tutorial->Choose(gameSeconds, at);
    }
    const int carried = CarriedCount(*player);
    CashierDeskView* desk = Scenes::Get().FindComponent<CashierDeskView>();

    // A player who has set off to buy something goes on until it is bought, however busy the desk is meanwhile. Only
    // empty hands pay, so crates picked up on the way, walking over a pallet, are put down again.
    const std::optional<Errand> purchase = CheapestPurchase();
    const bool buying = _errand.kind == Errand::Kind::Buy || _errand.kind == Errand::Kind::Upgrade;
    if (purchase && buying && FlatDistance(purchase->spot, _errand.spot) < 0.05f) {
        if (carried > 0) {
            TapDropAll();
        }
        return *purchase;
    }

    // Whoever waits at the desk is served first; then the money on its pile goes into the pocket.
    if (desk && waitingToPay > 0) {
        return {Errand::Kind::Serve, SpotOf(*desk->interactItem()), true};
    }
    const MoneyStorage* deskMoney = desk ? desk->moneyStorageModule()->moneyStorage() : nullptr;
    if (deskMoney && deskMoney->amountCollectedSaveProperty && deskMoney->amountCollected() > 0) {
        return {Errand::Kind::Collect, desk->moneyStorageModule()->moneyStorage()->transform()->position(), false};
    }

    // A steady player does not put off for long what the pocket covers: once the desk is served, after a while of
    // carrying crates about, they go down and the player goes to buy it.
    if (!purchase) {
        _affordableSince = -1;
    } else if (_affordableSince < 0) {
        _affordableSince = gameSeconds;
    } else if (gameSeconds - _affordableSince > PutOffPurchaseSeconds) {
        if (carried > 0) {
            TapDropAll();
        }
        return *purchase;
    }

    // Crates in hand go to the nearest open, empty slot that takes one of them: each room takes its own crates.
    std::vector<ExhibitionSlotUnitView*> emptySlots;
    std::vector<ExhibitionSlotUnitView*> fillable;
    const auto* hands = player->GetComponentInChildren<InteractorCharacterHandsProductsCarrier>();
    for (auto* slot : Scenes::Get().FindComponents<ExhibitionSlotUnitView>()) {
        if (slot->isActive && slot->model && !slot->model->IsFilled() && slot->spot() &&
            slot->spot()->sceneObject()->activeInHierarchy()) {
            emptySlots.push_back(slot);
            const auto* takes = slot->GetComponentInChildren<ProductsCarrier>(true);
            if (hands && takes && std::ranges::any_of(hands->products(), [&](const auto& product) {
                    return takes->IsAccepting(product->dataConfig());
                })) {
                fillable.push_back(slot);
            }
        }
    }
    const auto slotSpot = [](ExhibitionSlotUnitView* slot) { return slot->spot()->transform()->position(); };
    if (const auto nearest = Nearest(at, fillable, slotSpot)) {
        return {Errand::Kind::Fill, slotSpot(*nearest), false};
    }
    // Crates that no slot takes now keep the hands from paying: with something to buy, put them all down.
    if (carried > 0 && purchase && TapDropAll()) {
        return {};
    }

    if (purchase && carried == 0) {
        return *purchase;
    }

    // Room in the hands and empty slots: fetch as many of their crates as there are slots for, and no more, for
    // crates that no slot takes would keep the hands from paying.
    std::vector<LimitedProductStorage*> stocked;
    for (auto* storage : Scenes::Get().FindComponents<LimitedProductStorage>()) {
        const auto wanted = std::ranges::count_if(emptySlots, [&](ExhibitionSlotUnitView* slot) {
            const auto* takes = slot->GetComponentInChildren<ProductsCarrier>(true);
            return takes && takes->IsAccepting(storage->dataConfig());
        });
        const auto inHand = hands ? std::ranges::count_if(hands->products(),
                                                          [&](const auto& product) {
                                                              return product->dataConfig() == storage->dataConfig();
                                                          })
                                  : 0;
        if (storage->Has() && storage->interactItem() && wanted > inHand) {
            stocked.push_back(storage);
        }
    }
    const auto storageSpot = [](LimitedProductStorage* storage) { return SpotOf(*storage->interactItem()); };
    if (const auto nearest = Nearest(at, stocked, storageSpot);
        nearest && _fetchesCrates && carried < CarryCapacity(*player) && !emptySlots.empty()) {
        return {Errand::Kind::Load, storageSpot(*nearest), true};
    }

    // Nothing to do: wait by the desk for the next visitor.
    if (desk) {
        return {Errand::Kind::Wait, SpotOf(*desk->interactItem()), true};
    }
    return {};
}

std::optional<Errand> Player::CheapestPurchase() const {
    // Something to buy that the pocket covers, the cheapest first: a pay spot, or the next level on an upgrades mat.
    const double balance = Balance();
    std::optional<Errand> purchase;
    double cheapest = 0;
    const auto consider = [&](Errand errand, double price) {
        if (!purchase || price < cheapest) {
            purchase = errand;
            cheapest = price;
        }
    };
    for (auto* section : Scenes::Get().FindComponents<PaySection>()) {
        if (section->state() == PaySectionState::Unlocked && !section->isRv() && section->leftToPay() > 0 &&
            section->leftToPay() <= balance && section->interactItem() &&
            section->interactItem()->isActiveAndEnabled()) {
            consider({Errand::Kind::Buy, section->transform()->position(), true}, section->leftToPay());
        }
    }
    for (auto* mat : Scenes::Get().FindComponents<UpgradesInteractItem>()) {
        const Vector3 spot = SpotOf(*mat);
        if (_stepOffFrom && FlatDistance(spot, *_stepOffFrom) < 1.0f) {
            continue;
        }
        if (const auto price = CheapestUpgrade(*mat, balance)) {
            consider({Errand::Kind::Upgrade, spot, true}, *price);
        }
    }
    return purchase;
}

bool Player::ScreenBusy() {
    // With nothing up, the screen is looked over a few times a second, as a player would notice a window opening; while
    // something is up, every frame.
    constexpr int LookEveryFrames = 6;
    if (!_screenBusy && ++_framesSinceLook < LookEveryFrames) {
        return false;
    }
    _framesSinceLook = 0;
    _screenBusy = HandleAdvert() || CloseDialog();
    return _screenBusy;
}

const Errand& Player::Step(float gameSeconds, int waitingToPay) {
    if (!_player) {
        _player = FindPlayer();
    }
    MainCharacterView* player = _player;
    if (!player) {
        Lift();
        return _errand;
    }
    if (ScreenBusy() || (_chaos && TakeVideoOffer())) {
        return _errand;
    }
    if (_stepOffFrom && FlatDistance(player->transform()->position(), *_stepOffFrom) > StepOffMetres) {
        _stepOffFrom.reset();
    }
    if (gameSeconds < _wanderUntil) {
        Wander(gameSeconds);
        return _errand;
    }
    if (Paying()) {
        // A restless player walks off a spot while it is still taking the money, and comes back.
        if (_chaos && Chance(0.01f)) {
            StartWander(gameSeconds);
            return _errand;
        }
        Lift();
        _progressAt = gameSeconds;
        return _errand;
    }
    if (_chaos && Wander(gameSeconds)) {
        return _errand;
    }
    if (gameSeconds - _decidedAt >= DecideSeconds) {
        Errand next = Choose(gameSeconds, waitingToPay);
        if (_chaos) {
            next = SuitcaseErrand(gameSeconds).value_or(next);
        }
        if (next.kind != _errand.kind || FlatDistance(next.spot, _errand.spot) > 0.05f) {
            _standingSince = -1;
            _progressAt = gameSeconds;
        }
        _errand = next;
        _decidedAt = gameSeconds;
    }
    if (_errand.kind == Errand::Kind::None) {
        Lift();
        return _errand;
    }

    const Vector3 at = player->transform()->position();
    if (FlatDistance(at, _lastPosition) > 0.2f) {
        _lastPosition = at;
        _progressAt = gameSeconds;
    }
    if (FlatDistance(at, _errand.spot) <= ArrivedMetres) {
        Lift();
        if (_standingSince < 0) {
            _standingSince = gameSeconds;
        }
        // A spot that is only passed over is left again once its item has had time to fire.
        if (!_errand.stand && gameSeconds - _standingSince > StandSeconds) {
            _decidedAt = -1;
        }
        // A pay spot takes money only from a player who has walked onto it: one who bought its last level standing
        // there steps off and comes back for the next.
        if (_errand.kind == Errand::Kind::Buy && gameSeconds - _standingSince > 2 * StandSeconds) {
            _standingSince = -1;
            StartWander(gameSeconds);
        }
        return _errand;
    }
    if (!_down && FlatDistance(at, _errand.spot) < NudgeMetres) {
        _stepBackFrom = _errand.spot;
    }
    if (_stepBackFrom &&
        (FlatDistance(*_stepBackFrom, _errand.spot) > 0.05f || FlatDistance(at, *_stepBackFrom) >= StepBackMetres)) {
        _stepBackFrom.reset();
    }
    if (gameSeconds - _progressAt > StuckSeconds) {
        // Something is in the way that the grid does not know of, or the player is wedged where the grid has no way
        // out: lift, step off in some direction, and try again from there.
        _progressAt = gameSeconds;
        StartWander(gameSeconds);
        return _errand;
    }

    // The way is planned again a few times a second, and whenever the errand's spot moves.
    constexpr int PlanEveryFrames = 10;
    if (++_framesSincePlan >= PlanEveryFrames || FlatDistance(_plannedFor, _errand.spot) > 0.05f) {
        _framesSincePlan = 0;
        _plannedFor = _errand.spot;
        _corners.clear();
        if (Pathfinder* pathfinder = Pathfinder::active()) {
            if (GridGraph* grid = pathfinder->FindGraph("Main"); grid && grid->isScanned()) {
                grid->FindPath(at, _errand.spot, _corners);
            }
        }
    }
    if (_stepBackFrom) {
        SteerTowards(*_stepBackFrom, at);
        return _errand;
    }
    Vector3 waypoint = _errand.spot;
    for (const Vector3& corner : _corners) {
        if (FlatDistance(at, corner) > 0.35f) {
            waypoint = corner;
            break;
        }
    }
    SteerTowards(at, waypoint);
    return _errand;
}

const Button* Player::CheapestBuyButton(const KorvaltCore::Game::UIDialogWindow& dialog) {
    const auto* upgrades = dynamic_cast<const KorvaltCore::Game::UpgradesDialog*>(&dialog);
    if (!upgrades) {
        return nullptr;
    }
    const Button* cheapest = nullptr;
    double cheapestPrice = 0;
    for (const auto& row : upgrades->propertyViews()) {
        Transform* buy = row ? row->transform()->Find("Buy") : nullptr;
        const Button* button = buy ? buy->GetComponent<Button>() : nullptr;
        // A button is pressable only while its upgrade is affordable.
        if (!button || !button->isActiveAndEnabled() || !button->interactable) {
            continue;
        }
        const double price = row->model()->price();
        if (!cheapest || price < cheapestPrice) {
            cheapest = button;
            cheapestPrice = price;
        }
    }
    return cheapest;
}

bool Player::TapDropAll() {
    const auto* dropAll = Scenes::Get().FindComponent<KorvaltCore::IdleArcade::ButtonDropAll>();
    const Button* button = dropAll ? dropAll->GetComponent<Button>() : nullptr;
    if (!button || !button->isActiveAndEnabled() || !button->interactable) {
        return false;
    }
    const auto point = EventSystem::FindTouchPoint(*button->sceneObject());
    if (!point) {
        return false;
    }
    Lift();
    Input::Get().Press(*point);
    Input::Get().Release(*point);
    return true;
}

bool Player::CloseDialog() {
    const float now = Time::unscaledTime();
    for (const auto* dialog : Scenes::Get().FindComponents<KorvaltCore::Game::UIDialogWindow>()) {
        const Button* close = dialog->btnClose();
        if (!close || !close->isActiveAndEnabled()) {
            continue;
        }
        Lift();
        // A player reads it for a moment, then taps what it wants, and last its close button.
        if (_dialogSince < 0) {
            _dialogSince = now;
        }
        if (now - _dialogSince >= ReadSeconds) {
            const Button* buy = CheapestBuyButton(*dialog);
            if (!buy && dynamic_cast<const KorvaltCore::Game::UpgradesDialog*>(dialog)) {
                // The mat under the player opens its dialog again only once the player has stepped off it.
                if (const MainCharacterView* player = FindPlayer()) {
                    _stepOffFrom = player->transform()->position();
                }
            }
            if (const auto point = EventSystem::FindTouchPoint(*(buy ? buy : close)->sceneObject())) {
                Input::Get().Press(*point);
                Input::Get().Release(*point);
                _dialogSince = -1;
            }
        }
        return true;
    }
    _dialogSince = -1;
    return false;
}

bool Player::HandleAdvert() {
    Advertising& ads = Advertising::Get();
    if (!ads.isShowing() && !Scenes::Get().FindComponent<KorvaltCore::Game::InterstitialOverlayScreen>()) {
        _advertSince = -1;
        return false;
    }
    Lift();
    const Button* dismiss = ads.dismissButton();
    if (!dismiss) {
        return true;
    }
    const float now = Time::unscaledTime();
    if (_advertSince < 0) {
        _advertSince = now;
        _watchVideo = ads.isShowingVideo() && _chaos && Chance(0.5f);
    }
    if (!_watchVideo && now - _advertSince >= ReadSeconds) {
        if (const auto point = EventSystem::FindTouchPoint(*dismiss->sceneObject())) {
            Input::Get().Press(*point);
            Input::Get().Release(*point);
        }
    }
    return true;
}

bool Player::TakeVideoOffer() {
    std::vector<const Button*> keys;
    const auto offer = [&keys](const Button* key) {
        if (key && key->interactable && key->isActiveAndEnabled()) {
            keys.push_back(key);
        }
    };
    for (const auto* panel : Scenes::Get().FindComponents<KorvaltCore::Game::RVOfferPanel>()) {
        offer(panel->btnRV());
    }
    for (const auto* row : Scenes::Get().FindComponents<KorvaltCore::Game::RvBuyButtonElementUpv>()) {
        offer(row->button());
    }
    if (keys.empty() || !Chance(0.03f)) {
        return false;
    }
    const auto* key = keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(_random)];
    const auto point = EventSystem::FindTouchPoint(*key->sceneObject());
    if (!point) {
        return false;
    }
    Lift();
    Input::Get().Press(*point);
    Input::Get().Release(*point);
    return true;
}

std::optional<Errand> Player::SuitcaseErrand(float gameSeconds) {
    constexpr float GiveUpSeconds = 8;
    constexpr float ThinkAgainSeconds = 40;
    const auto* suitcase = Scenes::Get().FindComponent<KorvaltCore::IdleArcade::MoneySuitcaseView>();
    if (!suitcase || !suitcase->isActive) {
        _suitcaseDecidedAt = -1;
        return std::nullopt;
    }
    if (_suitcaseDecidedAt < 0 || (!_goForSuitcase && gameSeconds - _suitcaseDecidedAt > ThinkAgainSeconds)) {
        _suitcaseDecidedAt = gameSeconds;
        _goForSuitcase = Chance(0.5f);
    }
    if (_goForSuitcase && _errand.kind == Errand::Kind::Buy && _standingSince >= 0 &&
        gameSeconds - _standingSince > GiveUpSeconds) {
        _goForSuitcase = false;
    }
    if (!_goForSuitcase) {
        return std::nullopt;
    }
    return Errand{Errand::Kind::Buy, suitcase->transform()->position(), true};
}

void Player::SteerTowards(Vector3 from, Vector3 to) {
    Vector2 direction(to.x - from.x, to.z - from.z);
    if (glm::length(direction) < 1e-4f) {
        return;
    }
    direction = glm::normalize(direction);
    Input& input = Input::Get();
    if (!_down) {
        // Low on the screen, where a thumb rests, so that the joystick does not cover the character; but above the
        // banner, which a thumb that means to walk does not press.
        const float low = std::max(Screen::size().y * 0.18f, Screen::openArea().min().y + Screen::size().y * 0.1f);
        _anchor = Vector2(Screen::size().x * 0.5f, low);
        input.Press(_anchor);
        _down = true;
    }
    // The camera looks along +z without turning, so the world's x and z are the screen's x and y.
    input.Move(_anchor + direction * (Screen::size().x * DragShare));
}

void Player::Lift() {
    if (_down) {
        Input::Get().Release();
        _down = false;
    }
}

bool Player::Chance(float share) {
    return std::uniform_real_distribution<float>(0, 1)(_random) < share;
}

bool Player::Wander(float gameSeconds) {
    if (gameSeconds < _wanderUntil) {
        SteerTowards({0, 0, 0}, Vector3(_wanderDirection.x, 0, _wanderDirection.y));
        return true;
    }
    std::uniform_real_distribution<float> unit(0, 1);
    if (_wanderUntil >= 0 && gameSeconds - _wanderUntil < 4) {
        return false;
    }
    if (!_down && unit(_random) < 0.005f) {
        // A stray tap somewhere on the screen.
        const Vector2 point(unit(_random) * Screen::size().x, unit(_random) * Screen::size().y);
        Input::Get().Press(point);
        Input::Get().Release(point);
        return true;
    }
    if (unit(_random) < 0.01f) {
        StartWander(gameSeconds);
        return true;
    }
    return false;
}

void Player::StartWander(float gameSeconds) {
    std::uniform_real_distribution<float> unit(0, 1);
    const float angle = unit(_random) * 6.2831853f;
    _wanderDirection = {std::cos(angle), std::sin(angle)};
    _wanderUntil = gameSeconds + 0.4f + unit(_random);
    Lift();
}

}
