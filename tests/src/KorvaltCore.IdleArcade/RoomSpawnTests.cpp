/*
 * Checks where the player starts and how much they can carry, both depending on the room they are
 * in. The levels are built from JSON: RoomAt makes one room with its trigger and spawn spot, and
 * TwoRooms puts a hall and an attic in a row. FixtureRoomsOpener opens the bought rooms on start,
 * so that a spawn spot can be picked among them. The spawn tests walk the player into the attic,
 * restart and look at the position. The last test builds its own level, in which two setters
 * compete for the capacity of the hands.
 */
#include "CarryingFixture.h"
#include "Content/Resources.h"
#include "KorvaltCore.Game/Controllers/UpgradesController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"
#include "KorvaltCore.IdleArcade/Misc/PaySectionState.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "Scene/Transform.h"

namespace KorvaltCore::IdleArcade {
namespace {

/// Opens the rooms bought from the start, as the game's rooms opening does before the player is placed.
class FixtureRoomsOpener final : public Implements<ControllerInternal, IInitializable> {
public:
    void Inject(Injector& inject) override {
        ControllerInternal::Inject(inject);
        inject(rooms);
    }
    // Goes by the state in the room's config alone. A locked room stays closed until a test
    // activates it, and an activation made in one run is not repeated here in the next.
    void Initialize() override {
        for (Room* room : *rooms) {
            if (room->dataConfig()->stateAtStart == PaySectionState::Payed) {
                room->Activate();
            }
        }
    }

private:
    Ref<RoomsList> rooms;
};

class FixtureRoomsInstaller final : public Installer {
public:
    void InstallBindings() override { BindDefault<FixtureRoomsOpener>(container); }
};

CONTENT_TYPE(FixtureRoomsInstaller);

/// A room of ten by ten metres round the point, with the player's spawn spot in it, bought from the start unless told.
std::string RoomAt(std::string_view id, float x, bool bought = true) {
    // The spawn spot is offset by (1, 0, -2) from the room, so the hall at x 0 gives (1, 0, -2)
    // and the attic at x 12 gives (13, 0, -2). The triggers cover x -5 to 5 and 7 to 17, which
    // leaves a gap of two metres that belongs to neither room.
    return fmt::format(R"({{"name": "{0}", "position": [{1}, 0, 0],
        "components": {{"ObjectContext": {{}}, "RoomInstaller": {{}},
            "Room": {{"_insideSensor": "@./:BoxCollider",
                "_dataConfig": {{"type": "RoomDataConfig", "id": "{0}", "stateAtStart": "{2}"}}}},
            "BoxCollider": {{"isTrigger": true, "center": [0, 1, 0], "size": [10, 2, 10]}}}},
        "children": [{{"name": "Spawn", "position": [1, 0, -2], "components": {{"MainCharacterRoomSpawnSpot": {{}}}}}}]}})",
                       id, x, bought ? "Payed" : "Locked");
}

/// The hall and the attic in a row, with the player in the hall and spawn spots switched on.
std::string TwoRooms(bool atticBought) {
    // The player is placed at (3, 0, 3), away from both spawn spots, so a start at one of them
    // shows that the spot was used.
    return fmt::format(R"("components": {{"IdleArcadeSceneInstaller": {{}}, "ProductsInstaller": {{}},
            "FixtureArcadeInstaller": {{}}, "FixtureRoomsInstaller": {{}}}},
        "children": [
            {{"name": "Grid", "components": {{"Pathfinder": {{"graphs": [{{"name": "Main", "width": 40, "depth": 20}}]}}}}}},
            {{"name": "Floor", "layer": "Ground", "components": {{"BoxCollider": {{"center": [6, -0.5, 0], "size": [40, 1, 20]}}}}}},
            {{"name": "Player", "position": [3, 0, 3], "template": "Templates/Characters/MainCharacter",
             "components": {{"MainCharacterInstaller": {{"_enableMainCharacterSpawnSpots": true}}}}}},
            {{"name": "Rooms", "components": {{"RoomsList": {{}}, "SceneBinding": {{"_components": ["@.:RoomsList"]}}}},
             "children": [{}, {}]}}])",
                       RoomAt("Hall", 0), RoomAt("Attic", 12, atticBought));
}

TEST_F(CarryingTest, ThePlayerStartsInTheRoomTheyWereLastIn) {
    Boot(TwoRooms(true));
    RunFor(1.5s);
    EXPECT_THAT(player()->transform()->position(), IsAt(1, 0, -2, 0.05f)) << "a first run starts in the first room";

    // The attic is open here, so walking in is enough for it to be remembered as the last room.
    ASSERT_TRUE(WalkTo({12, 0, 0}));
    Reboot();
    EXPECT_THAT(player()->transform()->position(), IsAt(13, 0, -2, 0.05f));
}

TEST_F(CarryingTest, ARoomBoughtWithThePlayerInItIsTheRoomTheyStartInNextTime) {
    Boot(TwoRooms(false));
    RunFor(1.5s);
    ASSERT_TRUE(WalkTo({12, 0, 0}));
    // Restart followed by Boot keeps the save but allows a different level, here one with the
    // attic bought. The player went in while it was closed, so the hall is still the remembered
    // room.
    Restart();
    Boot(TwoRooms(true));
    EXPECT_THAT(player()->transform()->position(), IsAt(1, 0, -2, 0.05f)) << "the attic was not open when they went in";

    Restart();
    Boot(TwoRooms(false));
    RunFor(1.5s);
    ASSERT_TRUE(WalkTo({12, 0, 0}));
    // The player is already standing in the attic and does not cross its trigger again, so the
    // activation itself has to record the room.
    Find<Room>("Rooms/Attic")->Activate();
    Restart();
    Boot(TwoRooms(true));
    EXPECT_THAT(player()->transform()->position(), IsAt(13, 0, -2, 0.05f));
}

TEST_F(CarryingTest, TheHandsHoldWhatTheCarryUpgradeSaysAndTheRoomsOwnSetterWinsThere) {
    WriteContent("Carry", R"({"type": "UpgradePropertyDataConfig", "id": "Carry", "maxLevel": 5,
        "valueConfig": {"start": 3, "step": 1, "formula": "Plus"}})");
    WriteContent("KidsCarry", R"({"type": "UpgradePropertyDataConfig", "id": "KidsCarry",
        "valueConfig": {"start": 6, "step": 1, "formula": "Plus"}})");
    std::string attic = RoomAt("Attic", 12);
    // The last "]}" closes the room's list of children and the room itself, so the setter goes in
    // just before it, as a second child after the spawn spot. The text starts with a comma for
    // that reason.
    attic.insert(attic.rfind("]}"), R"(, {"name": "Setter", "components": {"InjectInRoomParticipant": {},
        "MainCharacterRoomDependCapacitySetter": {"_carryUpgradeConfig": "KidsCarry", "_applyHandsCapacity": true}}})");
    Boot(fmt::format(R"("components": {{"IdleArcadeSceneInstaller": {{}}, "ProductsInstaller": {{}},
            "FixtureArcadeInstaller": {{}}}},
        "children": [
            {{"name": "Grid", "components": {{"Pathfinder": {{"graphs": [{{"name": "Main", "width": 40, "depth": 20}}]}}}}}},
            {{"name": "Floor", "layer": "Ground", "components": {{"BoxCollider": {{"center": [6, -0.5, 0], "size": [40, 1, 20]}}}}}},
            {{"name": "Player", "template": "Templates/Characters/MainCharacter"}},
            {{"name": "Setter", "components": {{"MainCharacterAutoCapacitySetter":
                {{"_carryUpgradeConfig": "Carry", "_applyHandsCapacity": true}}}}}},
            {}, {}])",
                     RoomAt("Hall", 0), attic));
    RunFor(1.5s);
    const auto capacity = [&] { return player()->handsCapacity()->value(); };
    EXPECT_EQ(capacity(), 3);
    // With the Plus formula the first level gives 3 and the next one 3 + 1 = 4. The upgrade is
    // bought through the model while the level runs, and the hands must follow without a restart.
    ASSERT_TRUE(
        Resolve<UpgradesController>()->GetModel(Resources::Load<UpgradePropertyDataConfig>("Carry"))->TryUpgrade());
    EXPECT_EQ(capacity(), 4) << "it follows the level bought";

    // The attic's setter reads KidsCarry, whose first level gives 6. That replaces the 4 from the
    // general setter and is not added to it.
    ASSERT_TRUE(WalkTo({12, 0, 0}));
    EXPECT_EQ(capacity(), 6) << "the attic's own setter";
}

}
}
