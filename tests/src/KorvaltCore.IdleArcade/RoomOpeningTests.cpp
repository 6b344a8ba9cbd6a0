/*
 * Boots a level with a hall that is bought from the start and a shop that is not, then opens the
 * shop at its entrance. The entrance's components are passed into the level's JSON, so the same
 * rooms, scaffold and door serve an entrance that opens by a condition and one that counts
 * visitors. Paying saves the shop as active, removes the scaffold and frees the door. Reloading
 * the level shows which of these states come back from the save. The last test leaves the rooms
 * out and checks a pointer.
 */
#include "KorvaltCore.Game/SaveProperties/SaveProperty.h"
#include "KorvaltCore.IdleArcade/Controllers/RoomContext/RoomSensorController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/RoomsOpeningControllerOld.h"
#include "KorvaltCore.IdleArcade/LevelItems/HintPointers.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/RoomOpeningSpot.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/RoomParticipants.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Saves/RoomsSaveData.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "PayingTest.h"
#include "Rendering/WorldText.h"

namespace KorvaltCore::IdleArcade {
namespace {

/// The way into the second room is open from the start.
class AlwaysMetCondition final : public ConditionRosProvider {
public:
    bool IsConditionMet() const override { return true; }
};

class RoomOpeningInstaller final : public Installer {
public:
    // The condition is bound under its interface as well as its own type, so code that asks for a
    // ConditionRosProvider gets the one that is met.
    void InstallBindings() override {
        BindDefault<RoomsOpeningControllerOld>(container);
        BindInterfacesAndBaseAndSelfTo<ConditionRosProvider, AlwaysMetCondition>(container).Eager();
    }
};

CONTENT_TYPE(RoomOpeningInstaller);

// The id is used twice: "Shop" names the object and, with "Room" added, its config "ShopRoom", so
// BootRooms must write content under that name. Doubled braces are literal ones for fmt. The floor
// trigger is 6 wide, so a hall at x 0 covers -3 to 3 and a shop at x 8 covers 5 to 11, with no
// overlap.
std::string RoomJson(std::string_view id, Vector3 position) {
    return fmt::format(R"({{"name": "{0}", "position": [{1}, 0, {2}], "components": {{
            "Room": {{"_insideSensor": "@./Floor:BoxCollider",
                "_dataConfig": "{0}Room"}},
            "ObjectContext": {{}}, "RoomInstaller": {{}}}},
        "children": [{{"name": "Floor", "layer": "Trigger",
            "components": {{"BoxCollider": {{"size": [6, 2, 6], "center": [0, 1, 0], "isTrigger": true}}}}}}]}})",
                       id, position.x, position.z);
}

class RoomOpeningTest : public PayingTest {
protected:
    // Derived fixtures that need another kind of entrance override this, since it boots the level
    // at once.
    void SetUp() override {
        BootRooms(R"("ByConditionRoomOpeningSpot": {"_roomConfig": "ShopRoom", "_queueOrder": 1,
        "_door": "@Door:HingedDoor"}, "SceneBinding": {"_components": ["@.:ByConditionRoomOpeningSpot"]})");
    }

    /// `spot` holds the components of the shop's entrance that say what kind of spot it is.
    /// The rooms cost the value formula of their price config; its price formula is a decoy that no room reads.
    void BootRooms(std::string_view spot) {
        // The money and both room configs must be in place before BootLevel. The first room sold
        // costs the start value of 100, which leaves 900 of the 1000. The scaffold's two
        // conditions, shop not active and hall active, both hold at first; buying the shop breaks
        // the first of them.
        startMoney = 1000;
        WriteContent("HallRoom", R"({"type": "RoomDataConfig", "id": "Hall", "stateAtStart": "Payed"})");
        WriteContent("ShopRoom", R"({"type": "RoomDataConfig", "id": "Shop", "stateAtStart": "Locked"})");
        BootLevel(fmt::format(R"({{"name": "Rooms", "components": {{"RoomsList": {{"_priceConfig": {{
                    "type": "UpgradePropertyDataConfig", "id": "RoomPrices", "valueConfig": {{"start": 100, "step": 100}},
                    "priceConfig": {{"start": 7, "step": 1}}}}}},
                "SceneBinding": {{"_components": ["@.:RoomsList"]}}}},
                "children": [{0}, {1}, {{"name": "Scaffold", "position": [6, 0, 3], "components": {{
                    "RoomAroundDecorValidator": {{"_deactivatePosition": [6, -3, 3], "_conditions": [
                        {{"roomConfig": "ShopRoom", "allowActivateCondition": "WhenRoomNotActive"}},
                        {{"roomConfig": "HallRoom", "allowActivateCondition": "WhenRoomActive"}}]}}}}}}]}},
            {{"name": "Entrance", "position": [3, 0, 3], "layer": "Trigger", "components": {{
                {2}, "RoomOpeningSpotInteractItem": {{"_instant": true, "_continued": true}},
                "BoxCollider": {{"size": [1.2, 1, 1.2], "center": [0, 0.5, 0], "isTrigger": true}}}},
                "children": [{{"name": "PaySpot", "template": "Templates/Paying/PaySpot"}},
                {{"name": "Count", "position": [0, 0.05, 1.2], "rotation": [90, 0, 0], "components": {{"WorldText": {{}}}}}}]}},
            {{"name": "Door", "position": [5, 0, 0], "components": {{"HingedDoor": {{"_doorRigidbodies": ["@./Leaf:Rigidbody"]}}}},
             "children": [{{"name": "Leaf", "position": [0, 1.1, 0.6], "components": {{
                "Rigidbody": {{}}, "BoxCollider": {{"size": [0.1, 2, 1.2]}},
                "HingeJoint": {{"anchor": [0, 0, -0.6], "axis": [0, 1, 0]}}}}}}]}})",
                              RoomJson("Hall", {0, 0, 0}), RoomJson("Shop", {8, 0, 0}), spot),
                  R"("RoomOpeningInstaller": {})");
    }

    // Looks the entrance up by the common spot type, so it works for both the condition spot and
    // the visitor-counting spot.
    RoomOpeningSpot* spot() const { return Find<RoomOpeningSpot>("Entrance"); }
    Room* shop() const { return Find<Room>("Rooms/Shop"); }
    const Rigidbody* door() const { return Find<Rigidbody>("Door/Leaf"); }
    SceneObject* scaffold() const { return Find<Transform>("Rooms/Scaffold")->sceneObject(); }
    // Reads the save data and not the room object, so it tells whether the purchase has been
    // recorded.
    bool isShopSaved() const { return Resolve<RoomsSaveData>()->value()->IsRoomActive("Shop"); }
};

TEST_F(RoomOpeningTest, TheRoomIsBoughtAtItsEntranceAndStaysOpen) {
    // Unlocked means that the shop is for sale, not that it is open: its object is still inactive
    // and the whole 100 is left to pay.
    EXPECT_EQ(spot()->state(), PaySectionState::Unlocked);
    EXPECT_EQ(spot()->leftToPay(), 100);
    EXPECT_FALSE(shop()->sceneObject()->activeSelf());
    EXPECT_EQ(level()->currentStage()->id(), "Hall");
    EXPECT_TRUE(scaffold()->activeSelf());
    EXPECT_TRUE(door()->isKinematic()); // held shut
    const Ref pointer = spot()->GetComponentInChildren<DownPointer>(true);
    ASSERT_TRUE(pointer);
    EXPECT_TRUE(pointer->sceneObject()->activeInHierarchy());
    // The entrance stands at (3, 0, 3), so the pointer hangs two metres above it.
    EXPECT_THAT(pointer->transform()->position(), IsAt(3, 2, 3));

    ASSERT_TRUE(WalkTo(spot()->payPoint()->position()));
    StandUntilPayingStops();
    EXPECT_TRUE(isShopSaved());
    EXPECT_TRUE(shop()->isActive);
    EXPECT_EQ(spot()->state(), PaySectionState::Payed);
    // The scaffold stays active while it moves to its deactivate position, three metres down, so
    // its removal needs a wait.
    ASSERT_TRUE(RunUntil([&] { return !scaffold()->activeSelf(); }, 2s)); // it slides away
    EXPECT_FALSE(door()->isKinematic());

    // The listener is added after the purchase, so the list holds just the room changes of the
    // walk that follows. Exactly one entry is expected.
    std::vector<std::string> entered;
    hub().Get<IASgnl::MainCharacterSignals::ChangeRoom>().On(this, [&](Room* room) { entered.push_back(room->id()); });
    ASSERT_TRUE(WalkTo(shop()->transform()->position()));
    EXPECT_THAT(entered, testing::ElementsAre("Shop"));
    EXPECT_EQ(player()->GetComponent<TriggerOnRoomParticipant>()->room, shop());

    // The helpers look their objects up afresh, so they can be used after the reload. The scaffold
    // is now checked without a wait: on loading a bought shop it must be gone already.
    RebootLevel();
    EXPECT_EQ(money()->total(), 900);
    EXPECT_TRUE(shop()->isActive);
    EXPECT_EQ(spot()->state(), PaySectionState::Payed);
    EXPECT_EQ(level()->currentStage()->id(), "Shop");
    EXPECT_FALSE(scaffold()->activeSelf());
    EXPECT_FALSE(door()->isKinematic());
}

// Each instalment is in "PayedToOpen" the frame it leaves the balance.
TEST_F(RoomOpeningTest, AKillAtAnyFrameOfARoomsPaymentKeepsEveryCoin) {
    // Each pass walks to the pay point, pays for 4 frames more than the pass before and reloads.
    // Part payments carry over between passes, so the reload falls at different points of the
    // payment until the shop is saved as open. The limit of 200 makes a payment that never
    // finishes fail instead of looping forever.
    for (int frames = 0; !isShopSaved(); frames += 4) {
        SCOPED_TRACE(frames);
        ASSERT_LT(frames, 200);
        ASSERT_TRUE(WalkTo(spot()->payPoint()->position()));
        Step(frames);
        RebootLevel();
        // The coins are either in the balance or in the room: with 40 paid the balance must be
        // 960. Once the shop is saved as open, its full price stands for what was paid.
        const double paid = isShopSaved() ? spot()->price() : spot()->payed();
        EXPECT_EQ(money()->total() + paid, 1000);
    }
}

class VisitorsOpenTheShopTest : public RoomOpeningTest {
protected:
    // Left empty so that the base class does not boot its own kind of entrance; each test calls
    // BootWithProcessed instead.
    void SetUp() override {}
    void BootWithProcessed(int processed) {
        BootRooms(R"("ProcessedVisitorsRoomOpeningSpot": {"_roomConfig": "ShopRoom", "_amountToOpen": 5,
            "_txtProcessedAmount": "@./Count:WorldText"}, "SceneBinding": {"_components": ["@.:ProcessedVisitorsRoomOpeningSpot"]})");
        // The counter is written to the save after the first boot, and the reload makes the spot
        // start from it. With 0 the save is left alone and one boot is enough.
        if (processed > 0) {
            TheSaveProperty<int>("ProcessedOpeningShop", 0).SetValue(processed);
            RebootLevel();
        }
    }
    std::string count() const { return spot()->transform()->Find("Count")->GetComponent<WorldText>()->text(); }
    // Sends the signal directly with null arguments, so no visitor or product is needed in the
    // level. One call counts as one visitor.
    void Accept() { hub().Get<IASgnl::VisitorSignals::AcceptProduct>().Dispatch(nullptr, nullptr); }
};

TEST_F(VisitorsOpenTheShopTest, TheShopOpensForSaleOnceEnoughVisitorsHaveBought) {
    BootWithProcessed(3);
    EXPECT_EQ(spot()->state(), PaySectionState::Locked);
    EXPECT_EQ(count(), "3/5");
    Accept();
    EXPECT_EQ(count(), "4/5");
    Accept();
    ASSERT_TRUE(RunUntil([&] { return spot()->state() == PaySectionState::Unlocked; }, 2s));
    // The count went from 3 to 5 with the two calls before. If this third one were counted, the
    // saved value checked below would be 6.
    Accept(); // no longer counted
    RebootLevel();
    EXPECT_EQ(spot()->state(), PaySectionState::Unlocked);
    EXPECT_EQ(TheSaveProperty<int>("ProcessedOpeningShop", 0).value(), 5);
}

TEST_F(VisitorsOpenTheShopTest, AShopWithMoreThanEnoughVisitorsStartsOpenAndKeepsItsLabel) {
    BootWithProcessed(7);
    EXPECT_EQ(spot()->state(), PaySectionState::Unlocked);
    // With 7 saved against the 5 needed there is nothing left to count, so the spot does not write
    // to the label and it stays empty.
    EXPECT_EQ(count(), "");
}

// Uses PayingTest directly because the pointer needs a player and a goal but no rooms.
TEST_F(PayingTest, APointerFollowsItsTargetAndAimsWhereItIsTold) {
    BootLevel(R"({"name": "Goal", "position": [0, 0, 6]})");
    const Ref pointer = Instantiate(IdleArcadeSettings::def()->forwardPointer.get());
    pointer->follow()->target = player()->transform();
    pointer->aim()->target = Find<Transform>("Goal");
    pointer->Show();
    ASSERT_TRUE(WalkTo({3, 0, 0}));
    RunFor(0.5s);
    EXPECT_THAT(pointer->transform()->position(), IsAt(3, 0, 0, 0.35f));
    // The direction is taken from where the pointer really is, as it may lag a little behind the
    // player. From (3, 0, 0) the goal lies at about (-0.45, 0, 0.89), so a pointer that just faced
    // along z would score 0.89 and fail the 0.95 limit.
    const Vector3 toGoal = glm::normalize(Vector3(0, 0, 6) - pointer->transform()->position());
    EXPECT_GT(glm::dot(pointer->transform()->forward(), toGoal), 0.95f);
    pointer->Hide();
    EXPECT_FALSE(pointer->sceneObject()->activeSelf());
}

}
}
