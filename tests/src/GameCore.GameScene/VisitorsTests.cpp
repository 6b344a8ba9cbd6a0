#include "GameCore.GameScene/Controllers/SceneContext/ExhibitionSlotSelectController.h"
#include "GameCore.GameScene/Controllers/SceneContext/PackingGoodsAnimationController.h"
#include "GameCore.GameScene/Controllers/SceneContext/VisitorStrollingPointProvider.h"
#include "GameCore.GameScene/Controllers/SlotContext/ExhibitionSlotCollectingUnitController.h"
#include "GameCore.GameScene/Controllers/StageContext/ExhibitionSlotsOpeningController.h"
#include "GameCore.GameScene/LevelItems/CashierDesk/CashierDeskView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"
#include "GameCore.GameScene/LevelItems/Products/PackProduct.h"
#include "GameCore.GameScene/LevelItems/VisitorEntrances/VisitorEntrance.h"
#include "GameCore.GameScene/LevelItems/Visitors/VisitorsHandsProductsCarrier.h"
#include "GameCore.GameScene/Misc/GCSgnl.h"
#include "GameCore.GameScene/Misc/GCStr.h"
#include "KorvaltCore.Game/Views/UI/PopUps/PopUpViews.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsCollection.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsSpawnController.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"
#include "LevelSupport/LevelTest.h"

namespace GameCore::GameScene {

namespace {

constexpr std::string_view Stages = "Rooms/LivingRoom/Exhibitions/Sofas/Work/Stages";
const Vector3 Street{0, 0, -8};

/// The fixture store: its living room with one exhibition and six stroll points, a sliding door on the way in from the
/// street, and the desk with a line of ten places. Visitors come in only when a test lets them.
class VisitorsTest : public LevelTest {
protected:
    VisitorsTest() : LevelTest({"src/GameCore.GameScene/content"}) {}

    /// Boots the store with its living room open, as the rooms' opening does on a first run.
    void Open() {
        Boot();
        room()->Activate();
    }

    Room* room() const { return Find<Room>("Rooms/LivingRoom"); }
    ExhibitionSlotUnitView* slot(int tier, int index) const {
        return Ref(Find<ExhibitionStage>(fmt::format("{}/Tier{}", Stages, tier)))->slots().at(index);
    }
    VisitorsSpawnController* spawner() const { return Resolve<VisitorsSpawnController>(); }
    VisitorsCollection* visitors() const { return Resolve<VisitorsCollection>(); }
    ExhibitionSlotSelectController* selection() const { return Resolve<ExhibitionSlotSelectController>(); }
    CashierDeskView* desk() const { return Find<CashierDeskView>("CashierDesk"); }
    int deskMoney() const { return Ref(desk()->moneyStorageModule())->moneyStorage()->amountCollected(); }
    int deskBills() const { return Ref(level()->transform()->Find("CashierDesk/Money/Pile"))->childCount(); }
    static PackProduct* PackOf(const VisitorPtr& visitor) {
        return visitor->view->GetComponentInChildren<PackProduct>();
    }

    /// A visitor standing in the street, which nobody has taken over yet.
    VisitorPtr Stranger() const {
        VisitorPtr visitor = spawner()->Spawn();
        visitor->view->transform()->SetPosition(Street);
        return visitor;
    }

    /// Drops a crate into the slot and waits until it has become the furniture.
    void Fill(ExhibitionSlotUnitView* into) {
        ExhibitionSlotCollectingUnitController& collecting = *into->collectingController;
        PackProduct* crate = collecting.SpawnPackProduct();
        ASSERT_NE(crate, nullptr);
        ASSERT_TRUE(collecting.TryCollect(crate, false));
        ASSERT_TRUE(RunUntil([&] { return into->item()->sceneObject()->activeSelf(); }, 5s));
    }

    void Buy(PaySection* section) { section->Pay(section->leftToPay()); }
    /// Without the furniture presenter, which would hold the tier's news back until it is closed.
    void Buy(ExhibitionSlotUnitView* unit) {
        unit->openingController->allowShowPresenter = false;
        Buy(unit->paySection());
    }

    /// Buys the second slot of the first tier, then the second tier, which shows with its first two slots open.
    void BuyUpToTheSecondTier() {
        Buy(slot(0, 1));
        UpgradePaySection* tierSpot = Ref(Find<ExhibitionStages>(Stages))->upgradePaySection();
        ASSERT_TRUE(RunUntil([&] { return tierSpot->sceneObject()->activeSelf(); }, 15s));
        Buy(tierSpot);
        ASSERT_TRUE(RunUntil([&] { return slot(1, 1)->isActive; }, 5s));
    }

    /// Hands the visitor a pack of that price and sends it to the desk, as packing does.
    VisitorPtr Buyer(int price) {
        VisitorPtr visitor = Stranger();
        const Ref<PackProduct> pack = slot(0, 0)->collectingController->SpawnPackProduct();
        pack->price = price;
        visitor->view->GetComponentInChildren<VisitorsHandsProductsCarrier>()->Add(pack, false);
        hub().Get<IASgnl::VisitorSignals::Operate>().Dispatch(visitor);
        return visitor;
    }

    std::vector<TextPopUpView*> ShownPopUps(std::string_view id) const {
        std::vector<TextPopUpView*> shown;
        for (TextPopUpView* popUp : Scenes::Get().FindComponents<TextPopUpView>(false)) {
            if (popUp->id() == id) {
                shown.push_back(popUp);
            }
        }
        return shown;
    }
};

TEST_F(VisitorsTest, AVisitorComesInBuysTheFilledSlotPaysAtTheDeskAndLeaves) {
    Open();
    ExhibitionSlotUnitView* sofa = slot(0, 0);
    Fill(sofa);
    int doorOpenings = 0;
    Find<VisitorEntrance>("Entrance")->onOpenComplete.On(this, [&] { ++doorOpenings; });
    std::vector<VisitorPtr> inLine;
    hub().Get<GCSgnl::VisitorSignals::WaitAtCashierDesk>().On(this, [&](const VisitorPtr& v) { inLine.push_back(v); });
    int cashOuts = 0;
    hub().Get<GCSgnl::CashierDeskSignals::CashOut>().On(this, [&] { ++cashOuts; });

    const VisitorPtr visitor = spawner()->SpawnAndDispatch();
    EXPECT_THAT(visitor->view->transform()->position(), IsAt(Street.x, Street.y, Street.z));

    ASSERT_TRUE(RunUntil([&] { return !sofa->model->IsFilled(); }, 20s));
    EXPECT_EQ(doorOpenings, 1);
    ASSERT_NE(PackOf(visitor), nullptr);
    EXPECT_EQ(PackOf(visitor)->price, 10); // the first tier of the first room
    EXPECT_FALSE(sofa->item()->sceneObject()->activeSelf());
    EXPECT_FALSE(selection()->IsThereSlotThatCanBeSelected());

    ASSERT_TRUE(RunUntil([&] { return !inLine.empty(); }, 20s));
    EXPECT_EQ(inLine, std::vector{visitor});
    EXPECT_EQ(deskMoney(), 0);
    Ref(desk()->interactItem())->Interact(nullptr);
    EXPECT_EQ(deskMoney(), 10);
    EXPECT_EQ(cashOuts, 1);

    ASSERT_TRUE(RunUntil([&] { return !visitors()->Has(visitor); }, 20s));
    EXPECT_TRUE(visitors()->models.empty());
    // Each step hands the visitor over once its own routine has ended, so none is cut short.
    EXPECT_EQ(CountLogged("declared to be single"), 0);

    // The money waits on the desk's pile, also after a restart.
    Reboot();
    EXPECT_EQ(deskMoney(), 10);
    EXPECT_EQ(deskBills(), 1);
}

TEST_F(VisitorsTest, ATierSwapWhileAVisitorWalksToItsSlotSendsItToTheNewTiersSlotAtItsPrice) {
    Open();
    Buy(slot(0, 1));
    Fill(slot(0, 0));
    ExhibitionSlotUnitModel* sofa = slot(0, 0)->model.get();
    ASSERT_TRUE(RunUntil([&] { return selection()->IsSlotMeetsSelectConditions(sofa); }, 3s));
    const VisitorPtr visitor = spawner()->SpawnAndDispatch();
    ASSERT_TRUE(RunUntil([&] { return !selection()->IsSlotMeetsSelectConditions(sofa); }, 10s)); // claimed
    const Vector3 oldStand = slot(0, 0)->visitorSelectPoints().front()->position();
    ASSERT_GT(glm::distance(visitor->view->transform()->position(), oldStand), 1);

    Buy(Ref(Find<ExhibitionStages>(Stages))->upgradePaySection());
    // The second tier's first slot shares the first one's filling, so its item is on show at once.
    ASSERT_TRUE(RunUntil([&] { return PackOf(visitor) && !slot(1, 0)->model->IsFilled(); }, 20s));
    EXPECT_EQ(PackOf(visitor)->price, 20); // the second tier of the first room
    EXPECT_THAT(visitor->view->transform()->position(),
                IsNear(slot(1, 0)->visitorSelectPoints().front()->position(), 0.3f));
}

TEST_F(VisitorsTest, AVisitorTakenOffItsWayToASlotGivesTheSlotBackToOthers) {
    Open();
    Fill(slot(0, 0));
    ExhibitionSlotUnitModel* sofa = slot(0, 0)->model.get();
    ASSERT_TRUE(RunUntil([&] { return selection()->IsSlotMeetsSelectConditions(sofa); }, 3s));
    for (const bool removed : {false, true}) {
        const VisitorPtr visitor = spawner()->SpawnAndDispatch();
        ASSERT_TRUE(RunUntil([&] { return !selection()->IsSlotMeetsSelectConditions(sofa); }, 10s)) << removed;
        if (removed) {
            visitors()->Remove(visitor);
        } else {
            visitor->StopRoutines(); // as when the player picks it up
        }
        EXPECT_TRUE(RunUntil([&] { return selection()->IsSlotMeetsSelectConditions(sofa); }, 0.5s)) << removed;
        EXPECT_TRUE(sofa->IsFilled());
    }
}

// Two visitors who see the one item on show at the same moment both go to choose it. The one who loses it stands where
// it stopped, asking again and again, until another item is put out, however long that takes.
TEST_F(VisitorsTest, AVisitorWhoseItemIsTakenFirstWaitsForTheNextOneHoweverLongItTakes) {
    Open();
    Fill(slot(0, 0));
    ExhibitionSlotUnitModel* sofa = slot(0, 0)->model.get();
    ASSERT_TRUE(RunUntil([&] { return selection()->IsSlotMeetsSelectConditions(sofa); }, 3s));
    const VisitorPtr first = spawner()->SpawnAndDispatch();
    const VisitorPtr second = spawner()->SpawnAndDispatch();
    ASSERT_TRUE(RunUntil([&] { return PackOf(first) || PackOf(second); }, 20s));
    const VisitorPtr loser = PackOf(first) ? second : first;

    // Nothing is put out for a long while: it neither gives up nor leaves.
    RunFor(60s);
    EXPECT_TRUE(visitors()->Has(loser));
    EXPECT_TRUE(ShownPopUps(GCStr::NothingToBuy).empty());
    EXPECT_FALSE(PackOf(loser));

    // The next item on show is its.
    Fill(slot(0, 0));
    EXPECT_TRUE(RunUntil([&] { return PackOf(loser) != nullptr; }, 20s));
}

TEST_F(VisitorsTest, AnItemPackedAsTheTierIsSwappedLeavesTheNewTiersSlotReadyForACrate) {
    Open();
    Buy(slot(0, 1));
    UpgradePaySection* tierSpot = Ref(Find<ExhibitionStages>(Stages))->upgradePaySection();
    ASSERT_TRUE(RunUntil([&] { return tierSpot->sceneObject()->activeSelf(); }, 15s));
    Fill(slot(0, 0));
    const VisitorPtr visitor = Stranger();
    bool packed = false;
    Resolve<PackingGoodsAnimationController>()->Pack(slot(0, 0)->model.get(), visitor, 10,
                                                     {this, [&] { packed = true; }});

    Buy(tierSpot);
    ASSERT_TRUE(RunUntil([&] { return packed && !slot(0, 0)->sceneObject()->activeSelf(); }, 5s));
    ExhibitionSlotUnitView* next = slot(1, 0);
    EXPECT_FALSE(next->model->IsFilled());
    EXPECT_FALSE(next->item()->sceneObject()->activeSelf());
    EXPECT_TRUE(next->collectingController->allowToCollect);
    EXPECT_TRUE(Ref(next->spot())->sceneObject()->activeSelf());
}

TEST_F(VisitorsTest, EveryShopperLookWalksAndHasHandsForItsPack) {
    Boot();
    const auto* shoppers = Resources::Load<VisitorTemplatesDataConfig>("Configs/Visitors/Shoppers");
    ASSERT_NE(shoppers, nullptr);
    EXPECT_EQ(shoppers->visitorTemplates.size(), 6u);
    for (const Ref<VisitorCharacterView>& shopper : shoppers->visitorTemplates) {
        EXPECT_NE(shopper->GetComponent<PathAgent>(), nullptr) << shopper->name();
        EXPECT_NE(shopper->GetComponentInChildren<VisitorsHandsProductsCarrier>(), nullptr) << shopper->name();
    }
}

TEST_F(VisitorsTest, ServingTheDeskTakesTheMoneyOfThoseInLineAndTheLateOnesAtTheNextServe) {
    Open();
    std::vector<VisitorPtr> inLine;
    hub().Get<GCSgnl::VisitorSignals::WaitAtCashierDesk>().On(this, [&](const VisitorPtr& v) { inLine.push_back(v); });
    const std::vector buyers{Buyer(3), Buyer(20), Buyer(50)};
    ASSERT_TRUE(RunUntil([&] { return inLine.size() == 3; }, 20s));
    const VisitorPtr late = Buyer(7);

    Ref(desk()->interactItem())->Interact(nullptr);
    EXPECT_EQ(deskMoney(), 73);
    EXPECT_EQ(deskBills(), 3 + 5 + 5); // one bill a coin, at most five a visitor
    RunFor(0.3s);
    std::vector<std::string> earned;
    for (TextPopUpView* popUp : ShownPopUps("EarnAmount")) {
        earned.emplace_back(Ref(popUp->text())->text());
    }
    EXPECT_THAT(earned, testing::UnorderedElementsAre(testing::EndsWith("+3"), testing::EndsWith("+20"),
                                                      testing::EndsWith("+50")));

    ASSERT_TRUE(RunUntil([&] { return inLine.size() == 4; }, 20s));
    Ref(desk()->interactItem())->Interact(nullptr);
    EXPECT_EQ(deskMoney(), 80);
    ASSERT_TRUE(RunUntil([&] { return visitors()->models.empty(); }, 30s));

    // An empty line gives nothing, and says so all the same.
    int cashOuts = 0;
    hub().Get<GCSgnl::CashierDeskSignals::CashOut>().On(this, [&] { ++cashOuts; });
    Ref(desk()->interactItem())->Interact(nullptr);
    EXPECT_EQ(cashOuts, 1);
    EXPECT_EQ(deskMoney(), 80);
}

// A visitor walking past, whose item fires at once, used to take the place of the desk as the player stopped there:
// the player stood on the desk and the line was never served.
TEST_F(VisitorsTest, APlayerStoppingAtTheDeskServesItWithAVisitorPassingBy) {
    Open();
    std::vector<VisitorPtr> inLine;
    hub().Get<GCSgnl::VisitorSignals::WaitAtCashierDesk>().On(this, [&](const VisitorPtr& v) { inLine.push_back(v); });
    Buyer(10);
    ASSERT_TRUE(RunUntil([&] { return inLine.size() == 1; }, 20s));

    const Vector3 spot = Ref(desk()->interactItem()->attractSpot)->transform()->position();
    const VisitorPtr passing = Stranger();
    passing->view->transform()->SetPosition(spot + Vector3(0.6f, 0, 0));
    const Ref walker = Resolve<InteractorCharactersCollection>()->mainCharacterView();
    walker->transform()->SetPosition(spot + Vector3(-3, 0, 0));
    walker->StartMoving();
    Step();
    walker->transform()->SetPosition(spot);
    Step();
    walker->StopMoving();
    RunFor(1s);
    EXPECT_EQ(deskMoney(), 10);
    EXPECT_TRUE(visitors()->Has(passing)) << "nobody picks a visitor up without a shoulder to carry it on";
}

TEST_F(VisitorsTest, OnlyThePlayerServesTheDesk) {
    Open();
    const Ref player = Spawn(R"({"components": {"Animator": {}, "SphereCollider": {"isTrigger": true},
        "MainCharacterView": {"_animator": "@:Animator", "_surroundSensor": "@:SphereCollider"}}})")
                           ->GetComponent<InteractorCharacterView>();
    const Ref assistant = Spawn(R"({"components": {"Animator": {}, "SphereCollider": {"isTrigger": true},
        "InteractorCharacterView": {"_animator": "@:Animator", "_surroundSensor": "@:SphereCollider"}}})")
                              ->GetComponent<InteractorCharacterView>();
    for (const auto& [view, serves] : {std::pair{player, true}, std::pair{assistant, false}}) {
        InteractorCharacterModel character;
        character.view = view;
        EXPECT_EQ(Ref(desk()->interactItem())->CanInteract(&character), serves) << view->name();
    }
}

TEST_F(VisitorsTest, StrollPointsGoRoundAndAreNeverTakenTwice) {
    Open();
    VisitorStrollingPointProvider& provider = *Resolve<VisitorStrollingPointProvider>();
    const VisitorPtr visitor = Stranger();

    // Six points: a point comes round again only after the five others.
    std::vector<Vector3> handedOut;
    for (int i = 0; i < 12; ++i) {
        VisitorStrollingPointProvider::StrollPoint* point = provider.GetPointAndOccupy(visitor);
        ASSERT_NE(point, nullptr);
        handedOut.push_back(point->position);
        point->visitorModel = nullptr;
    }
    for (std::size_t i = 0; i + 6 <= handedOut.size(); ++i) {
        std::vector<Vector3> window(handedOut.begin() + i, handedOut.begin() + i + 6);
        std::ranges::sort(window, [](Vector3 a, Vector3 b) { return std::tie(a.x, a.z) < std::tie(b.x, b.z); });
        EXPECT_EQ(std::ranges::adjacent_find(window), window.end()) << "from hand-out " << i;
    }

    // The visitor looks from its point towards the exhibition's slots.
    VisitorStrollingPointProvider::StrollPoint* point = provider.GetPointAndOccupy(visitor);
    EXPECT_NEAR(glm::length(point->lookDirection), 1, 1e-4f);
    EXPECT_GT(point->lookDirection.z, 0);

    // With all held there is none to give; the last free one is given even to a visitor standing on it.
    std::vector<VisitorStrollingPointProvider::StrollPoint*> held{point};
    for (int i = 0; i < 5; ++i) {
        held.push_back(provider.GetPointAndOccupy(visitor));
    }
    EXPECT_EQ(provider.GetPointAndOccupy(visitor), nullptr);
    held.back()->visitorModel = nullptr;
    visitor->view->transform()->SetPosition(held.back()->position);
    EXPECT_EQ(provider.GetPointAndOccupy(visitor), held.back());
}

TEST_F(VisitorsTest, AVisitorLooksFromItsPointToTheNearestFilledOpenSlotElseTheNearestOpenOne) {
    Open();
    Buy(slot(0, 1));
    ASSERT_TRUE(RunUntil([&] { return slot(0, 1)->isActive; }, 5s));
    VisitorStrollingPointProvider& provider = *Resolve<VisitorStrollingPointProvider>();
    const VisitorPtr visitor = Stranger();
    // The slots of every tier count, the hidden ones too: they share their places' opening and filling.
    std::vector<ExhibitionSlotUnitView*> slots;
    for (const ExhibitionStage* tier : *Ref(Find<ExhibitionStages>(Stages))) {
        std::ranges::copy(tier->slots(), std::back_inserter(slots));
    }
    const auto nearest = [&](Vector3 from, bool filledOnly) {
        ExhibitionSlotUnitView* best = nullptr;
        for (ExhibitionSlotUnitView* each : slots) {
            const float distance = glm::distance(each->transform()->position(), from);
            if (each->isActive && (!filledOnly || each->model->IsFilled()) &&
                (!best || distance < glm::distance(best->transform()->position(), from))) {
                best = each;
            }
        }
        return best;
    };
    const auto lookOfNextPoint = [&] {
        VisitorStrollingPointProvider::StrollPoint* point = provider.GetPointAndOccupy(visitor);
        point->visitorModel = nullptr;
        return std::pair{point->position, point->lookDirection};
    };
    const auto towards = [](Vector3 from, const ExhibitionSlotUnitView* slot) {
        return glm::normalize(slot->transform()->position() - from);
    };

    // Nothing on show: the nearest open slot.
    for (int i = 0; i < 6; ++i) {
        const auto [position, look] = lookOfNextPoint();
        EXPECT_THAT(look, IsNear(towards(position, nearest(position, false)), 1e-4f));
    }
    // One on show: the nearest of its places, though an empty one is nearer to some points.
    Fill(slot(0, 1));
    bool passedANearerSlot = false;
    for (int i = 0; i < 6; ++i) {
        const auto [position, look] = lookOfNextPoint();
        ExhibitionSlotUnitView* filled = nearest(position, true);
        ASSERT_NE(filled, nullptr);
        passedANearerSlot |= nearest(position, false) != filled;
        EXPECT_THAT(look, IsNear(towards(position, filled), 1e-4f));
    }
    EXPECT_TRUE(passedANearerSlot);
}

TEST_F(VisitorsTest, AVisitorWaitsForAFreePointAndWithNothingToBuyLeavesUnderABubble) {
    Open();
    VisitorStrollingPointProvider& provider = *Resolve<VisitorStrollingPointProvider>();
    const VisitorPtr holder = Stranger();
    std::vector<VisitorStrollingPointProvider::StrollPoint*> held(6);
    for (auto& point : held) {
        point = provider.GetPointAndOccupy(holder);
    }

    const VisitorPtr visitor = spawner()->SpawnAndDispatch();
    RunFor(1.5s);
    EXPECT_THAT(visitor->view->transform()->position(), IsAt(Street.x, Street.y, Street.z));

    held.front()->visitorModel = nullptr;
    const Vector3 freed = held.front()->position;
    ASSERT_TRUE(RunUntil([&] { return glm::distance(visitor->view->transform()->position(), freed) < 0.2f; }, 10s));

    // It looks round for up to five seconds before it gives up.
    RunFor(4s);
    EXPECT_TRUE(ShownPopUps(GCStr::NothingToBuy).empty());
    ASSERT_TRUE(RunUntil([&] { return !ShownPopUps(GCStr::NothingToBuy).empty(); }, 3s));
    const TextPopUpView* bubble = ShownPopUps(GCStr::NothingToBuy).front();
    EXPECT_FALSE(Ref(bubble->text())->sceneObject()->activeSelf());
    EXPECT_EQ(bubble->worldSpace()->offsetWorld, Vector3(0, 2.15f, 0));
    ASSERT_TRUE(RunUntil([&] { return !visitors()->Has(visitor); }, 20s));
    EXPECT_THAT(held.front()->visitorModel.get(), nullptr);
}

TEST_F(VisitorsTest, AVisitorTakenOffItsWayToAStrollPointFreesThePoint) {
    Open();
    VisitorStrollingPointProvider& provider = *Resolve<VisitorStrollingPointProvider>();
    const VisitorPtr visitor = spawner()->SpawnAndDispatch();
    RunFor(0.5s); // on its way to a point
    visitor->StopRoutines();
    RunFor(0.1s);

    // All six points are free for others.
    const VisitorPtr other = Stranger();
    for (int i = 0; i < 6; ++i) {
        EXPECT_NE(provider.GetPointAndOccupy(other), nullptr) << i;
    }
}

TEST_F(VisitorsTest, NobodyComesInBeforeARoomIsOpenAndMoreComeAsSlotsAreBought) {
    Open();
    // One room with the first slot of both tiers paid lets one visitor wait.
    EXPECT_EQ(selection()->GetPayedSlotsCount(), 2);
    EXPECT_EQ(selection()->GetVisitorsSpawnMaxAmount(), 1);

    room()->isActive = false;
    EXPECT_EQ(selection()->GetVisitorsSpawnMaxAmount(), 0);
    EXPECT_FALSE(spawner()->IsAbleToSpawn());

    room()->isActive = true;
    // Past two paid slots a room, three visitors may wait for every four paid slots, halves to even.
    Buy(slot(0, 1));
    ASSERT_TRUE(RunUntil([&] { return selection()->GetPayedSlotsCount() == 3; }, 3s));
    EXPECT_EQ(selection()->GetVisitorsSpawnMaxAmount(), 2);
    Buy(Ref(Find<ExhibitionStages>(Stages))->upgradePaySection());
    ASSERT_TRUE(RunUntil([&] { return selection()->GetPayedSlotsCount() == 4; }, 5s));
    EXPECT_EQ(selection()->GetVisitorsSpawnMaxAmount(), 3);
    Buy(slot(1, 2));
    ASSERT_TRUE(RunUntil([&] { return selection()->GetPayedSlotsCount() == 5; }, 3s));
    EXPECT_EQ(selection()->GetVisitorsSpawnMaxAmount(), 4);
}

TEST_F(VisitorsTest, AFreshItemStaysOnShowForItsHoldTimeAndIsClaimedByOneVisitorAtATime) {
    Open();
    ExhibitionSlotUnitView* sofa = slot(0, 0);
    ExhibitionSlotSelectController& select = *selection();
    EXPECT_EQ(select.GetSlotHoldTime(sofa->model.get()), 1); // at most three slots paid in the store
    Fill(sofa);
    const float filledAt = sofa->model->GetFillTime();

    ASSERT_TRUE(RunUntil([&] { return Time::time() - filledAt >= 0.9f; }));
    EXPECT_FALSE(select.IsThereSlotThatCanBeSelected());
    ASSERT_TRUE(RunUntil([&] { return Time::time() - filledAt >= 1.0f; }));
    EXPECT_TRUE(select.IsSlotMeetsSelectConditions(sofa->model.get()));

    EXPECT_EQ(select.GetFilledSlotAndMarkBusy(), sofa->model.get());
    EXPECT_EQ(select.GetFilledSlotAndMarkBusy(), nullptr);
    hub().Get<GCSgnl::ExhibitionSlotSignals::SetFill>().Dispatch(sofa->model.get(), false);
    EXPECT_EQ(select.GetFilledSlotAndMarkBusy(), sofa->model.get());

    // Past three paid slots an item stays as many seconds as its tier has paid slots.
    BuyUpToTheSecondTier();
    ASSERT_EQ(select.GetPayedSlotsCount(), 4);
    EXPECT_EQ(select.GetSlotHoldTime(slot(1, 0)->model.get()), 2);
    Buy(slot(1, 2));
    ASSERT_TRUE(RunUntil([&] { return select.GetPayedSlotsCount() == 5; }, 3s));
    EXPECT_EQ(select.GetSlotHoldTime(slot(1, 0)->model.get()), 3);
}

TEST_F(VisitorsTest, TheDoorOpensOnceForAStreamOfVisitorsAndClosesTwoSecondsAfterTheLast) {
    Open();
    auto& door = *Find<VisitorEntrance>("Entrance");
    const Ref leaf = level()->transform()->Find("Entrance/Left");
    int openings = 0;
    int closings = 0;
    door.onOpenComplete.On(this, [&] { ++openings; });
    door.onCloseComplete.On(this, [&] { ++closings; });

    const Vector3 mat = door.transform()->position();
    Stranger()->view->transform()->SetPosition(mat);
    RunFor(0.5s);
    Stranger()->view->transform()->SetPosition(mat + Vector3(0.5f, 0, 0));
    RunFor(0.5s);
    EXPECT_THAT(leaf->localPosition(), IsAt(-1.7f, 0, 0));
    EXPECT_EQ(openings, 1);

    RunFor(1.3s); // 2.3 s after the first, 1.8 s after the second
    EXPECT_TRUE(door.isOpen);
    EXPECT_EQ(closings, 0);
    RunFor(0.8s);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(door.isOpen);
    EXPECT_THAT(leaf->localPosition(), IsAt(-0.6f, 0, 0));
}

TEST_F(VisitorsTest, ADoorWithoutAutomaticClosingClosesAtItsLastClose) {
    WriteContent("ManualDoor", R"({"template": "Templates/Store/Entrance",
        "components": {"SimpleSlidingDoorVisitorEntrance": {"_autoOpen": false, "_autoClose": false}}})");
    Open();
    auto& door = *container().Instantiate(Resources::Load<VisitorEntrance>("ManualDoor"));
    const Ref leaf = door.transform()->Find("Left");

    door.Open();
    door.Open();
    RunFor(0.5s);
    door.Close();
    RunFor(0.5s);
    EXPECT_EQ(door.openDoorRequests, 1);
    EXPECT_THAT(leaf->localPosition(), IsAt(-1.7f, 0, 0));
    door.Close();
    RunFor(0.5s);
    EXPECT_EQ(door.openDoorRequests, 0);
    EXPECT_THAT(leaf->localPosition(), IsAt(-0.6f, 0, 0));

    // A close with no open left shuts it again, and the count stays at none.
    door.Close();
    EXPECT_EQ(door.openDoorRequests, 0);
}

TEST_F(VisitorsTest, AVisitorThatCannotGetOnIsPushedForwardAfterASecond) {
    Open();
    // Above a stroll point, so that a dynamic body touches nothing and a kinematic one has the floor's leave to step.
    const VisitorStrollingPointProvider::StrollPoint* point =
        Resolve<VisitorStrollingPointProvider>()->GetPointAndOccupy(Stranger());
    ASSERT_NE(point, nullptr);
    const Vector3 start = point->position + Vector3(0, 2, 0);
    for (const bool kinematic : {false, true}) {
        SceneObject* body = Spawn(fmt::format(R"({{"components": {{
            "Rigidbody": {{"useGravity": false, "isKinematic": {}}}, "CapsuleCollider": {{}},
            "PathAgent": {{"maxSpeed": 0}}, "VisitorStuckForcePush": {{}}}}}})",
                                              kinematic));
        body->transform()->SetPosition(start);
        body->GetComponent<PathAgent>()->SetDestination(start + Vector3(0, 0, 4));
        const Ref rigidbody = body->GetComponent<Rigidbody>();
        const auto pushed = [&] {
            return kinematic ? body->transform()->position().z - start.z : rigidbody->velocity().z;
        };

        RunFor(0.9s);
        EXPECT_NEAR(pushed(), 0, 0.01f) << kinematic;
        RunFor(0.2s);
        // A kinematic visitor, as the agent walks it, takes the step that the push carries a body in a physics step.
        const float push = kinematic ? 10 * Time::fixedDeltaTime() : 10;
        EXPECT_NEAR(pushed(), push, 0.05f * push) << kinematic;
        if (kinematic) {
            RunFor(1s);
            EXPECT_NEAR(pushed(), 2 * push, 0.05f * push) << "and again after each further second";
        }
        body->Destroy();
    }
}

}

}
