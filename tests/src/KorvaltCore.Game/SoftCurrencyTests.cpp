/*
 * Follows money through its whole course: dropped or scattered pick-ups, the player who collects
 * them, the bills carried on the back, and the balance on screen. BootWithPlayer sets up the scene
 * and must run before the helpers that look up the player, the carrier or the display. The total
 * changes when money is collected or spent, whereas the display may lag behind it while icons are
 * in flight, so tests read the model and the shown text separately. Distances matter: the player
 * stands at the origin with a magnet of radius 3, and drops are placed inside or outside it on
 * purpose.
 */
#include "KorvaltCore.Game/Controllers/SoftCurrencyConsumersController.h"
#include "KorvaltCore.Game/Controllers/SoftCurrencyScatterController.h"
#include "KorvaltCore.Game/Factories/SoftCurrencyFactory.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Presenters/FlyingBunchIconsAnimationPresenter.h"
#include "KorvaltCore.Game/Presenters/SoftCurrencyPresenter.h"
#include "KorvaltCore.Game/Views/SoftCurrencyConsumer.h"
#include "KorvaltCore.Game/Views/UI/Containers.h"
#include "KorvaltCore.Game/Views/UI/FlyingBunchIconsAnimationArea.h"
#include "KorvaltCore.Game/Views/UI/SoftCurrencyDisplay.h"
#include "LevelSupport/LevelTest.h"
#include "Rendering/Screen.h"

namespace KorvaltCore::Game {
namespace {

class SoftCurrencyTest : public LevelTest {
protected:
    /// A floor, the balance display, and at the origin a player who carries at most `maxCarried` bills.
    void BootWithPlayer(std::string_view pickUpType, int balance = 0, int maxCarried = -1) {
        // Assigned before Boot so the level starts with these values. The balance is captured by
        // value, so the stored function does not depend on this call's parameter staying alive.
        configure = [balance](GameCoreSettings& settings) {
            settings.softCurrency.startAmount.SetRuntimeValue(balance);
            settings.softCurrency.enableMagnet = true;
            settings.softCurrency.scatter = {
                .enable = true, .maxCount = 5, .radius = 1, .force = {1, 4, 1}, .forceAbsY = true, .torque = 5};
        };
        // The floor is 1 thick and centred at -0.5, which puts its top at height 0. The player has
        // two colliders on one body, so a pick-up can touch it twice and must still be earned
        // once.
        Boot(fmt::format(R"("children": [
            {{"name": "Floor", "position": [0, -0.5, 0], "components": {{"BoxCollider": {{"size": [60, 1, 60]}}}}}},
            {{"name": "Player", "layer": "Character", "components": {{
                "Rigidbody": {{"isKinematic": true}}, "CapsuleCollider": {{}}, "SphereCollider": {{}},
                "PlayerSoftCurrencyConsumer": {{"_pickUpType": "{}", "_carrierContainer": "@Player/Back"}},
                "SoftCurrencyMagnetUser": {{"active": true, "radius": 3, "force": 4}}}},
             "children": [{{"name": "Back", "position": [0, 1, -1], "components": {{
                "StraightBoundsMBArrangeChildren": {{"_axis": [0, 1, 0]}},
                "StackingSoftCurrencyCarrierContainer": {{"_maxAmount": {}, "_arrangeChildrenContainer": "@."}}}}}}]}}])",
                         pickUpType, maxCarried));
        // Added after Boot, because the canvas it hangs under has to exist first.
        display = container().Instantiate(Resources::Load<SoftCurrencyDisplay>("Templates/UI/Balance"),
                                          Find<MainCanvas>()->transform()->Find("Hud"));
    }

    // Without a position the bill lands at the origin, right on the player, and is collected
    // within a few frames if the consumer is able to.
    SoftCurrencyView* Drop(int capacity, Vector3 position = {}) const {
        SoftCurrencyView* view = Resolve<SoftCurrencyView::Pool>()->Spawn();
        view->SetCapacity(capacity);
        view->transform()->SetPosition(position);
        return view;
    }

    PlayerSoftCurrencyCollectModel* money() const { return Resolve<PlayerSoftCurrencyCollectModel>(); }
    // Refers to the container's own list, so a later call sees what spending or collecting has
    // changed.
    const std::vector<Ref<SoftCurrencyView>>& carried() const { return Find<SoftCurrencyCarrierContainer>()->items(); }
    std::string shown() const { return display->GetComponentInChildren<Text>()->text(); }

    Ref<SoftCurrencyDisplay> display;
};

// A limit is exclusive: with limits 2, 5 and 20, an amount of 1 is below 2 and gives a Bill, 2 and
// 4 are below 5 and give a Wad, and 5 gives a Heap. 100 is above every limit and keeps the last
// variant.
TEST_F(SoftCurrencyTest, APickUpLooksLikeItsAmount) {
    BootWithPlayer("None");
    GameCoreSettings::def()->softCurrency.variantsMaxCapacity = {2, 5, 20};
    SoftCurrencyView* view = Drop(1, {9, 0, 0});
    for (const auto& [capacity, variant] :
         std::map<int, std::string>{{1, "Bill"}, {2, "Wad"}, {4, "Wad"}, {5, "Heap"}, {100, "Heap"}}) {
        view->SetCapacity(capacity);
        // No frame runs after SetCapacity, so the previous variant has to be gone within the call;
        // otherwise two would be counted.
        ASSERT_EQ(view->GetComponentsInChildren<SC3DVariant>().size(), 1u);
        EXPECT_EQ(view->GetComponentInChildren<SC3DVariant>()->name(), variant);
    }
    EXPECT_NEAR(view->bounds().size.y, 0.23f, 0.01f);

    // One limit no longer matches the three variants. The view logs the mismatch and shows the
    // last variant, although 1 would have been a Bill under the full list.
    GameCoreSettings::def()->softCurrency.variantsMaxCapacity = {2};
    ExpectError("Amount of items should be equal.");
    view->SetCapacity(1);
    EXPECT_EQ(view->activeVariant()->name(), "Heap");
}

// One bill lies at 2.5, inside the magnet's radius of 3, and one at 6, outside it. A balance of
// exactly 7 shows that the near one was counted once and the far one not at all. The collected
// view is switched off and not destroyed, so its pointer can still be read.
TEST_F(SoftCurrencyTest, TheMagnetBringsInMoneyThatIsEarnedOnce) {
    BootWithPlayer("PopUp");
    const SoftCurrencyView* near = Drop(7, {2.5f, 0, 0});
    const SoftCurrencyView* far = Drop(100, {6, 0, 0});
    RunFor(1s);
    EXPECT_EQ(shown(), "7");
    EXPECT_FALSE(near->sceneObject()->activeSelf());
    EXPECT_NEAR(far->transform()->position().x, 6, 0.01f);
}

TEST_F(SoftCurrencyTest, OwnDropsAndBusyConsumersPickNothing) {
    BootWithPlayer("PopUp");
    // A consumer ignores money that it dropped itself; without this rule it would take back at
    // once what it has just let go.
    Drop(1)->spawnedBy = Find<SoftCurrencyConsumer>();
    Step(5);
    Find<SoftCurrencyConsumer>()->canPickUp = false;
    Drop(1);
    Step(5);
    EXPECT_EQ(money()->total(), 0);

    // A destroyed consumer must leave the controller's list, which would otherwise keep a dead
    // entry.
    Find<SoftCurrencyConsumer>()->Destroy();
    Step(10);
    EXPECT_THAT(Resolve<SoftCurrencyConsumersController>()->consumers(), testing::IsEmpty());
}

TEST_F(SoftCurrencyTest, ACarrierShowsTheBalanceAndShrinksWithSpending) {
    // The starting balance of 40 is already on the player's back. Bills may hold 1 to 3 each, but
    // together they must come to exactly 40.
    BootWithPlayer("Carrier", 40);
    int sum = 0;
    for (const auto& bill : carried()) {
        EXPECT_NEAR(bill->capacity(), 2, 1);
        sum += bill->capacity();
    }
    EXPECT_EQ(sum, 40);

    const double held = static_cast<double>(carried().size());
    money()->Use(20);
    // The number of bills follows the share of money left: 20 of 40 keeps half of them, to the
    // nearest whole bill.
    EXPECT_NEAR(static_cast<double>(carried().size()), held / 2, 0.5);
    money()->Use(19);
    // With 1 of 40 left the share is below one bill, yet one stays so that the carrier does not
    // look empty while there is money. It goes when the balance reaches 0.
    EXPECT_EQ(carried().size(), 1u);
    money()->Use(1);
    EXPECT_THAT(carried(), testing::IsEmpty());
}

// Subtracting -25 would raise the balance to 65, and subtracting NaN would turn it into NaN, so
// neither may reach the arithmetic.
TEST_F(SoftCurrencyTest, APriceBelowNothingOrNoNumberCostsNothingAndGivesNothing) {
    BootWithPlayer("Carrier", 40);
    for (const double price : {-25.0, std::nan("")}) {
        money()->Use(price);
        EXPECT_EQ(money()->earned(), 40) << price;
    }
}

// Three bills of 10 meet a carrier with room for two. All 30 is earned, so a full carrier limits
// what is shown and not what is collected. The second bill rests one bill's height above the
// first.
TEST_F(SoftCurrencyTest, CarriedBillsStayStackedAndAFullCarrierEarnsOnce) {
    BootWithPlayer("Carrier", 0, 2);
    for (int i = 0; i < 3; ++i) {
        Drop(10);
    }
    RunFor(2s);
    EXPECT_EQ(money()->total(), 30);
    ASSERT_EQ(carried().size(), 2u);
    EXPECT_THAT(carried()[0]->transform()->position(), IsAt(0, 1, -1, 0.01f));
    EXPECT_THAT(carried()[1]->transform()->position(), IsAt(0, 1 + carried()[0]->bounds().size.y, -1, 0.01f));
}

TEST_F(SoftCurrencyTest, ScatteredMoneyAddsUpAndLands) {
    BootWithPlayer("None");
    // At most 5 pieces are thrown, so 4 can go out as single units, while 10 has to average 2 or
    // more per piece, with up to 3 in one. An amount of 0 produces no pieces, and the sum of
    // nothing is 0.
    for (const auto& [amount, largest] : std::map<int, int>{{0, 0}, {4, 1}, {10, 3}, {1003, 302}}) {
        std::vector<SoftCurrencyView*> views;
        // Thrown at x = 15, far beyond the magnet, so that nothing is collected before it is
        // counted.
        Resolve<SoftCurrencyScatterController>()->Scatter({15, 1, 0}, amount,
                                                          [&](auto* view) { views.push_back(view); });
        RunFor(3s);
        int sum = 0;
        for (const SoftCurrencyView* view : views) {
            EXPECT_THAT(view->capacity(), testing::AllOf(testing::Ge(1), testing::Le(largest)));
            EXPECT_NEAR(view->transform()->position().y, 0.15f, 0.3f);
            sum += view->capacity();
        }
        EXPECT_EQ(sum, amount);
    }
}

TEST_F(SoftCurrencyTest, TheFactoryUsesARequestOnceAndALevelItemIsDestroyedOnce) {
    BootWithPlayer("None");
    auto* requests = Resolve<SoftCurrencyFactoryRequestProvider>();
    // The request lasts for one creation: Create uses it up, and asking again gives null, so a
    // later view falls back to the usual template.
    requests->SetOnce(GameCoreSettings::def()->softCurrency.template3D);
    SoftCurrencyView* view = container().Create<SoftCurrencyFactory>()->Create();
    EXPECT_EQ(view->transform()->parent()->name(), "SC");
    EXPECT_EQ(requests->GetOnce(), nullptr);

    int destroyed = 0;
    hub().Get<KCSgnl::LevelItemSignals::Destroy>().On(this, [&] { ++destroyed; });
    view->Destroy();
    // The expected error is announced before the call that logs it. The second Destroy may log but
    // must not raise the signal again, or listeners would count the item twice.
    ExpectError("This Level Item has been already destroyed.");
    view->Destroy();
    EXPECT_EQ(destroyed, 1);
}

// Earning raises the total while the shown text waits. The pop-ups fly for 0.5 s, so the text is
// unchanged at 0.45 s and new at 0.55 s: 60 after the first round, 110 after the second. The three
// changes per round match the three pop-ups.
TEST_F(SoftCurrencyTest, TheBalanceWaitsForFlyingMoneyToLand) {
    BootWithPlayer("PopUp", 10);
    int changes = 0;
    money()->onChange.On(this, [&] { ++changes; });
    for (int round = 1; round <= 2; ++round) { // the second on pooled pop-ups
        const std::string before = shown();
        money()->Earn(50, false);
        Resolve<SoftCurrencyPresenter>()->SpawnPopUps({}, 3, 0.5f);
        RunFor(0.45s);
        EXPECT_EQ(shown(), before);
        RunFor(0.1s);
        EXPECT_EQ(shown(), std::to_string(10 + 50 * round));
        EXPECT_EQ(changes, 3 * round);
    }

    display->Destroy();
    Step();
    // With no display there is nowhere to fly to, so the change is raised within the call itself:
    // 6 from the two rounds plus 1.
    Resolve<SoftCurrencyPresenter>()->SpawnPopUps({});
    EXPECT_EQ(changes, 7);
}

TEST_F(SoftCurrencyTest, WithoutPopUpsPickedMoneyShowsAtOnce) {
    GameCoreSettings::def()->popUps.enable = false;
    BootWithPlayer("PopUp", 10);
    Drop(5, {0, 0.5f, 0});
    ASSERT_TRUE(RunUntil([&] { return money()->total() == 15; }, 1s));
    // The display follows the model a frame later, so one more frame runs before the text is read.
    Step();
    EXPECT_EQ(shown(), "15");
}

TEST_F(SoftCurrencyTest, ABurstOfIconsFliesToTheBalance) {
    BootWithPlayer("None");
    auto* presenter = Resolve<FlyingBunchIconsAnimationPresenter>();
    const Vector3 start(Screen::size() / 2.0f, 0);
    ASSERT_TRUE(Screen::safeArea().Contains(display->GetIconPosition()));
    auto burst = presenter->Spawn("Default", 20, start, display->GetIconPosition());
    // A copy of the list, because the burst itself is given up below while the icons are still
    // being watched.
    const auto icons = burst->items;
    std::map<unsigned, int> codes;
    burst->onChange.On(this, [&](unsigned code) { ++codes[code]; });
    // The exchange empties the test's own pointer, and the temporary is gone when the statement
    // ends. From here the running animation alone keeps the burst alive, and the weak pointer
    // tells when it has let go.
    const std::weak_ptr alive = std::exchange(burst, nullptr);

    RunFor(0.1s);
    for (const auto& icon : icons) {
        EXPECT_GT(glm::distance(icon->transform()->position(), start), 10);
    }
    // The icon is tested before it is used, since it disappears on arrival and the condition is
    // evaluated again on later frames.
    ASSERT_TRUE(RunUntil(
        [&] { return icons[0] && glm::distance(icons[0]->transform()->position(), display->GetIconPosition()) < 5; }));
    RunFor(2s);
    // Each of the 20 icons reports its arrival, and the burst reports its completion a single
    // time.
    EXPECT_EQ(codes, (std::map<unsigned, int>{{FlyingBunchIconsAnimationModel::Complete, 1},
                                              {FlyingBunchIconsAnimationModel::ItemComplete, 20}}));
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(presenter->GetArea("Default")->transform()->childCount(), 0);

    // Once the area is gone, Spawn has nowhere to put icons for that name and throws. The frame in
    // between lets the destruction take effect.
    presenter->GetArea("Default")->Destroy();
    Step();
    EXPECT_THROW(presenter->Spawn("Default", 1, {}, {}), std::invalid_argument);
}

}
}
