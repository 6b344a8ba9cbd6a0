#include "GameCore.GameScene/Controllers/SceneContext/GCRoomsOpeningController.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Views/UI/Windows/UIDialogWindow.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "StoreTest.h"
#include "TestSupport/Gestures.h"

#include <fstream>
#include <sstream>

namespace GameCore::GameScene {

namespace {

/// The fixture store, with eight slots on the living room's first tier, seven of them open.
class RoomProgressionTest : public StoreTest {
protected:
    void SetUp() override {
        std::ifstream file(config.contentDirs.at(1) / "FixtureLevel.json");
        std::stringstream text;
        text << file.rdbuf();
        WriteContent("Tests/FixtureStore", text.str());
        std::string slots;
        for (int i = 0; i < 6; ++i) {
            slots += fmt::format(R"({}{{ "name": "Extra{}", "template": "Templates/Store/ExhibitionSlot",
                                     "position": [{}, 0, -2.5] }})",
                                 i ? "," : "", i, -3.75 + 1.5 * i);
        }
        WriteContent("FixtureLevel", fmt::format(R"({{ "template": "Tests/FixtureStore", "overrides": {{
            "Rooms/LivingRoom/Exhibitions/Sofas": {{
              "components": {{ "ExhibitionUnitView": {{ "_slotsDefaultPayedIndexes": [0, 1, 2, 3, 4, 5, 6] }} }} }},
            "Rooms/LivingRoom/Exhibitions/Sofas/Work/Stages/Tier0/Slots": {{ "children": [{}] }} }} }})",
                                                 slots));
    }

    Room* room(std::string_view name) const { return Find<Room>(fmt::format("Rooms/{}", name)); }
    PaySection* eighthSlot() const { return slot(0, 7)->paySection(); }

    /// Closes whatever dialog is open, with a tap on its close button.
    [[nodiscard]] bool CloseDialog() {
        Ref<UIDialogWindow> dialog;
        if (!RunUntil([&] { return (dialog = Find<UIDialogWindow>()); }, 5s)) {
            return false;
        }
        RunFor(1s);
        return Gestures::Tap(dialog->btnClose()) && RunUntil([&] { return !dialog; }, 3s);
    }

    int reached = 0;
};

TEST_F(RoomProgressionTest, TheEighthSlotUnlocksTheNextRoomWhoseAppearanceIsTheReachedStage) {
    BootStore();
    hub().Get<KCSgnl::LevelSignals::ReachedStage>().On(this, [this] { ++reached; });
    Gestures::TapAt({270, 300}); // play
    Resolve<PlayerSoftCurrencyCollectModel>()->Earn(1000);

    EXPECT_EQ(GCRoomsOpeningController::CountOpenedShownSlots(*room("LivingRoom")), 7);
    EXPECT_EQ(room("Bedroom")->paySection()->state(), PaySectionState::Locked);
    EXPECT_EQ(level()->currentStage()->id(), "LivingRoom");

    // The player pays the eighth slot on foot and closes its presentation; the bedroom opens with confetti.
    ASSERT_TRUE(WalkTo(eighthSlot()->transform()->position()));
    ASSERT_TRUE(RunUntil([&] { return slot(0, 7)->isActive; }, 10s));
    ASSERT_TRUE(CloseDialog());
    ASSERT_TRUE(RunUntil([&] { return room("Bedroom")->paySection()->state() == PaySectionState::Unlocked; }, 5s));
    EXPECT_FALSE(Resolve<VirtualCameraController>()->isMainActive()) << "the unlock is presented";
    ASSERT_TRUE(RunUntil([&] { return Resolve<VirtualCameraController>()->isMainActive(); }, 10s));
    EXPECT_EQ(reached, 0);

    ASSERT_TRUE(WalkTo(room("Bedroom")->paySection()->transform()->position()));
    ASSERT_TRUE(RunUntil([&] { return reached == 1; }, 10s));
    EXPECT_EQ(level()->currentStage()->id(), "Bedroom") << "the paid room, not the one before it";
    RunFor(3s);
    EXPECT_TRUE(room("Bedroom")->isActive);
    EXPECT_EQ(reached, 1);

    RebootStore();
    hub().Get<KCSgnl::LevelSignals::ReachedStage>().On(this, [this] { ++reached; });
    RunFor(1s);
    EXPECT_EQ(level()->currentStage()->id(), "Bedroom");
    EXPECT_EQ(reached, 1) << "a restart sets the stage quietly";
}

}

}
