#include "Core/App.h"
#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionSlotsFillingController.h"
#include "GameCore.GameScene/Controllers/RoomContext/TutorialController.h"
#include "GameCore.GameScene/Controllers/SlotContext/ExhibitionSlotCollectingUnitController.h"
#include "GameCore.GameScene/Controllers/StageContext/ExhibitionSlotsOpeningController.h"
#include "GameCore.GameScene/LevelItems/CashierDesk/CashierDeskView.h"
#include "GameCore.GameScene/Misc/GCSgnl.h"
#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsCollection.h"
#include "KorvaltCore.IdleArcade/LevelItems/HintPointers.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractSpot.h"
#include "KorvaltCore.IdleArcade/LevelItems/Money/MoneyStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/LimitedProductStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "KorvaltCore.IdleArcade/Misc/PaySectionState.h"
#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"
#include "Services/SaveFile.h"
#include "StoreTest.h"

namespace GameCore::GameScene {

namespace {

/// The fixture store on a first run, with the tutorial on its living room; the player walks with the joystick only.
class TutorialTest : public StoreTest {
protected:
    void SetUp() override {
        WriteContent("Settings/StoryLevels",
                     R"({"type": "SimpleStoryLevelsCollection", "_levelsRef": ["TutorialLevel"]})");
        WriteContent("Settings/IdleArcadeSettings", R"({"type": "IdleArcadeSettings",
            "softCurrencyIconCodeText": "<sprite name=Money>",
            "forwardPointer": "Templates/Hints/ForwardPointer", "downPointer": "Templates/Hints/DownPointer",
            "popUpTemplates": ["Templates/UI/PopUps/Interact", "Templates/UI/PopUps/Order"]})");
        // Without the tutorial's hold, a visitor would come in every second.
        WriteContent("Settings/VisitorSettings", R"({"type": "VisitorSettings",
            "defaultVisitorTemplate": "Templates/Store/Shopper", "spawnTimeMinMax": [1, 1],
            "spawnAmountAtOnceMinMax": [1, 1], "spawnAmountAtOnceDelayBetweenEachMinMax": [0.1, 0.1], "walkingSpeed": 4})");
    }

    TutorialController* tutorial() const {
        return Find<ObjectContext>("Rooms/LivingRoom")->container().TryResolve<TutorialController>();
    }
    std::string_view step() const { return tutorial()->currentStepLabel(); }
    [[nodiscard]] bool ReachStep(std::string_view label, Duration limit = 20s) {
        return RunUntil([&] { return step() == label; }, limit);
    }
    ExhibitionSlotUnitView* sofa(int index) const { return slot(0, index); }
    Vector3 storageSpot() const { return Find<Transform>("Storages/LivingRoomRow/Storage0")->position(); }
    Vector3 crateSpot(int index) const { return sofa(index)->spot()->transform()->position(); }
    CashierDeskView* desk() const { return Find<CashierDeskView>("CashierDesk"); }
    MoneyStorage* deskMoney() const { return desk()->moneyStorageModule()->moneyStorage(); }

    /// Walks there, and a little away and back, so that the character stops on it once more.
    [[nodiscard]] bool StepOnto(Vector3 target) {
        return WalkTo(target + Vector3(0, 0, -1.2f)) && WalkTo(target, 0.2f);
    }

    /// Plays the steps with the joystick up to the visitors' coming, checking each as it comes.
    void PlayToVisitors() {
        ASSERT_TRUE(ReachStep("GetCrate1"));
        ASSERT_TRUE(
            RunUntil([&] { return Find<LimitedProductStorage>("Storages/LivingRoomRow/Storage0")->count() > 0; }, 5s))
            << "the storage's first crate comes although its spawner is off";
        ASSERT_TRUE(StepOnto(storageSpot()));
        ASSERT_TRUE(ReachStep("BringCrate1", 5s));
        ASSERT_TRUE(StepOnto(crateSpot(0)));
        ASSERT_TRUE(ReachStep("GetCrate2", 5s));
        ASSERT_TRUE(StepOnto(storageSpot()));
        ASSERT_TRUE(ReachStep("BringCrate2", 5s));
        EXPECT_TRUE(Resolve<VisitorsCollection>()->models.empty()) << "nobody comes in before the tutorial lets them";
        ASSERT_TRUE(StepOnto(crateSpot(1)));
        ASSERT_TRUE(ReachStep("SpawnVisitors", 5s));
    }

    /// Plays on from the visitors' coming to the third slot's purchase.
    void PlayToThirdSlot() {
        ASSERT_TRUE(ReachStep("GetMoneyFromVisitors", 60s)) << "two visitors buy and wait at the desk";
        ASSERT_TRUE(StepOnto(desk()->interactItem()->attractSpot->transform()->position()));
        ASSERT_TRUE(ReachStep("GetMoneyFromMoneyStorage", 10s));
        ASSERT_TRUE(StepOnto(deskMoney()->transform()->position()));
        ASSERT_TRUE(ReachStep("GoToBuyThirdExhibitionSlot", 10s));
    }

    /// Plays on from the visitors' coming to the three crates.
    void PlayToThreeCrates() {
        PlayToThirdSlot();
        ASSERT_TRUE(StepOnto(sofa(2)->paySection()->transform()->position()));
        ASSERT_TRUE(ReachStep("GetThreeCrates", 20s));
        EXPECT_EQ(sofa(2)->paySection()->state(), PaySectionState::Payed);
    }

    /// Fetches the three crates, and brings one to each of the first two slots, trying the wrong one first.
    void PlayToEnd() {
        ASSERT_TRUE(StepOnto(storageSpot()));
        ASSERT_TRUE(ReachStep("BringCratesToFirstSlot", 10s));
        EXPECT_EQ(carried(), 3);
        // On the way past the second slot, it takes nothing.
        ASSERT_TRUE(StepOnto(crateSpot(1)));
        EXPECT_EQ(carried(), 3);
        ASSERT_TRUE(StepOnto(crateSpot(0)));
        ASSERT_TRUE(ReachStep("BringCratesToSecondSlot", 5s));
        ASSERT_TRUE(StepOnto(crateSpot(1)));
        ASSERT_TRUE(ReachStep("BringCratesToThirdSlot", 5s));
    }
};

TEST_F(TutorialTest, TheTwelveStepsPassInOrderAndTheEndSavesTheHeldValuesWithTheFlagInOneCommit) {
    BootStore();
    ASSERT_NE(tutorial(), nullptr);
    PlayToVisitors();
    PlayToThreeCrates();

    PlayToEnd();

    // Until the end, nothing that the tutorial holds back is written, though money was earned and spent.
    const std::vector<std::string> held = {KCStr::SoftCurrencyAmount,
                                           std::string(sofa(0)->fillingController->saveData->key()),
                                           std::string(sofa(0)->openingController->saveData().key()),
                                           std::string(deskMoney()->amountCollectedSaveProperty->key())};
    for (const std::string& key : held) {
        EXPECT_FALSE(SaveFile::Get().Read(key)) << key;
    }
    // Where the flag is written, the held values are written already, in the same frame: the writes of a frame reach
    // the file in one commit.
    std::vector<std::string> writtenWithFlag;
    bool flagInFrame = false;
    Resolve<TutorialPassedSaveProperty>()->onChange.Once(this, [&](bool passed) {
        EXPECT_TRUE(passed);
        flagInFrame = App::Current().inFrame();
        for (const std::string& key : held) {
            if (SaveFile::Get().Read(key)) {
                writtenWithFlag.push_back(key);
            }
        }
    });

    const auto visitors = Resolve<VisitorsCollection>()->models.size();
    ASSERT_TRUE(StepOnto(crateSpot(2)));
    ASSERT_TRUE(RunUntil([&] { return step().empty(); }, 5s));
    EXPECT_TRUE(flagInFrame);
    EXPECT_EQ(writtenWithFlag, held);
    EXPECT_EQ(Resolve<VisitorsCollection>()->models.size(), visitors + 3) << "three visitors come in at the end";
    EXPECT_EQ(CountLogged("Tutorial Step Complete: "), 12);
    // Each step is reported as it starts and as it ends. The first starts within the level's ordered start, so just
    // before the level reports that it has started on the living room.
    std::vector<std::string> reported;
    for (int step = 1; step <= 12; ++step) {
        reported.push_back(fmt::format("tutorialStepStarted First.Step {}", step));
        reported.emplace_back("tutorialStepCompleted");
    }
    reported.insert(reported.begin() + 1, "levelStarted LivingRoom");
    EXPECT_EQ(AnalyticsLines<Analytics>(), reported);

    // The game ends right after the frame in which the tutorial did: whatever it held back is in the file with its
    // flag.
    const double money = Resolve<PlayerSoftCurrencyCollectModel>()->total();
    RebootStore();
    EXPECT_EQ(tutorial(), nullptr) << "a passed tutorial is not installed again";
    EXPECT_EQ(Resolve<PlayerSoftCurrencyCollectModel>()->total(), money);
    EXPECT_EQ(sofa(2)->paySection()->state(), PaySectionState::Payed);
    EXPECT_TRUE(sofa(0)->model->IsFilled() && sofa(1)->model->IsFilled() && sofa(2)->model->IsFilled());
}

TEST_F(TutorialTest, TheMidLevelInterstitialsWaitUntilTheTutorialHasEnded) {
    configure = [](GameCoreSettings& settings) {
        settings.ads.enableInterstitial.SetRuntimeValue(true);
        settings.ads.midLevelInterstitialTimeout.SetRuntimeValue(180);
    };
    BootStore();
    const auto* runner = Resolve<MidLevelInterstitialRunner>();
    PlayToVisitors();
    EXPECT_TRUE(runner->paused());
    PlayToThreeCrates();
    PlayToEnd();
    EXPECT_TRUE(runner->paused());
    ASSERT_TRUE(StepOnto(crateSpot(2)));
    ASSERT_TRUE(RunUntil([&] { return step().empty(); }, 5s));
    EXPECT_FALSE(runner->paused());
}

TEST_F(TutorialTest, QuittingBeforeTheEndStartsTheTutorialAgainWithNothingOfItKept) {
    BootStore();
    PlayToVisitors();
    PlayToThreeCrates();
    EXPECT_GT(Resolve<PlayerSoftCurrencyCollectModel>()->total(), 0);

    RebootStore();
    ASSERT_NE(tutorial(), nullptr);
    ASSERT_TRUE(ReachStep("GetCrate1"));
    EXPECT_EQ(Resolve<PlayerSoftCurrencyCollectModel>()->total(), 0);
    EXPECT_NE(sofa(2)->paySection()->state(), PaySectionState::Payed) << "the third slot's purchase was not kept";
    EXPECT_FALSE(sofa(0)->model->IsFilled());
    // And it can be played again.
    PlayToVisitors();
}

TEST_F(TutorialTest, NoVisitorComesInBeforeTheTutorialsOwnEvenWhenTheSpawnerIsQuick) {
    // The spawner would let one in every few frames, from the moment the scene starts, before the tutorial has begun.
    WriteContent("Settings/VisitorSettings", R"({"type": "VisitorSettings",
        "defaultVisitorTemplate": "Templates/Store/Shopper", "spawnTimeMinMax": [0.02, 0.02],
        "spawnAmountAtOnceMinMax": [1, 1], "spawnAmountAtOnceDelayBetweenEachMinMax": [0.02, 0.02], "walkingSpeed": 4})");
    BootStore();
    PlayToVisitors();
    ASSERT_TRUE(RunUntil([&] { return Resolve<VisitorsCollection>()->models.size() == 2; }, 1s));
    // The store names its visitors in the order it makes them: these two are its first.
    std::vector<std::string> names;
    for (const VisitorPtr& visitor : Resolve<VisitorsCollection>()->models) {
        names.emplace_back(visitor->view->sceneObject()->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"VisitorCharacter1", "VisitorCharacter2"}));
}

TEST_F(TutorialTest, WhileTheThreeCratesAreFetchedNoSlotTakesOneSoEachOfTheLastStepsHasItsCrate) {
    // The storage hands over a crate at a time, as in the store, so that a player can walk off with fewer than three.
    WriteContent("Settings/InteractSettings", R"({"type": "InteractSettings", "repeatTimeout": 0.3})");
    BootStore();
    PlayToVisitors();
    PlayToThreeCrates();
    // A player who leaves the storage with the first crate, and walks over the slot that the visitors emptied.
    Vector3 fromSlots = player()->transform()->position() - storageSpot();
    fromSlots.y = 0;
    fromSlots = glm::normalize(fromSlots);
    ASSERT_TRUE(WalkTo(storageSpot() + fromSlots * 2.5f));
    for (float left = 2.5f; left >= 0 && carried() == 0; left -= 0.1f) {
        ASSERT_TRUE(WalkTo(storageSpot() + fromSlots * left, 0.05f));
    }
    ASSERT_EQ(step(), "GetThreeCrates");
    const int inHands = carried();
    ASSERT_LT(inHands, 3);
    ASSERT_TRUE(StepOnto(crateSpot(0)));
    RunFor(1s);
    EXPECT_EQ(carried(), inHands);
    EXPECT_FALSE(sofa(0)->model->IsFilled());
    EXPECT_EQ(step(), "GetThreeCrates");

    PlayToEnd();
    ASSERT_TRUE(StepOnto(crateSpot(2)));
    ASSERT_TRUE(RunUntil([&] { return step().empty(); }, 5s));
    // Once it has ended, the slots take crates again, but a filled one takes none: a crate brought there would be lost.
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(sofa(index)->collectingController->allowToCollect, !sofa(index)->model->IsFilled()) << index;
    }
}

TEST_F(TutorialTest, SteppingOffTheThirdSlotBeforeItIsPaidForBringsThePointerBack) {
    BootStore();
    PlayToVisitors();
    PlayToThirdSlot();
    const auto pointerShown = [&] { return Find<DownPointer>()->sceneObject()->activeInHierarchy(); };
    ASSERT_TRUE(pointerShown());
    const Vector3 paySpot = sofa(2)->paySection()->transform()->position();
    // The arrow at the character shows the way from afar, and folds away a few steps off, where it would lie over the
    // price.
    const auto* arrow = Find<ForwardPointerGiveWay>();
    const auto arrowScale = [&] { return arrow->transform()->Find("Arrow")->localScale().x; };
    EXPECT_FALSE(arrow->folded());
    EXPECT_GT(arrowScale(), 0.5f);
    ASSERT_TRUE(WalkTo(paySpot + Vector3(0, 0, -2.5f)));
    RunFor(0.5s);
    EXPECT_TRUE(arrow->folded());
    EXPECT_EQ(arrowScale(), 0);

    ASSERT_TRUE(StepOnto(paySpot));
    ASSERT_TRUE(RunUntil([&] { return !pointerShown(); }, 2s)) << "the pointer makes way for the payment";
    ASSERT_TRUE(WalkTo(paySpot + Vector3(0, 0, -2.5f)));
    ASSERT_NE(sofa(2)->paySection()->state(), PaySectionState::Payed);
    EXPECT_TRUE(RunUntil(pointerShown, 1s));
    RunFor(0.5s);
    EXPECT_EQ(arrowScale(), 0) << "shown again so close, it stays folded";

    ASSERT_TRUE(StepOnto(paySpot));
    EXPECT_TRUE(ReachStep("GetThreeCrates", 10s));
}

TEST_F(TutorialTest, TheVisitorsStepEndsAlsoWhenBothArriveBeforeTheEntranceHasBeenShown) {
    BootStore();
    PlayToVisitors();
    // Both of the tutorial's visitors are at the desk at once, long before the entrance's presentation ends.
    ASSERT_TRUE(RunUntil([&] { return Resolve<VisitorsCollection>()->models.size() == 2; }, 1s));
    RunFor(0.1s);
    ASSERT_EQ(step(), "SpawnVisitors");
    for (const VisitorPtr& visitor : Resolve<VisitorsCollection>()->models) {
        hub().Get<GCSgnl::VisitorSignals::WaitAtCashierDesk>().Dispatch(visitor);
    }
    EXPECT_TRUE(ReachStep("GetMoneyFromVisitors", 3s));
}

}

}
