/*
 * Boots the store level under different settings, then checks what the containers resolve and how
 * the player behaves.
 */
#include "CarryingFixture.h"
#include "KorvaltCore.Game/Controllers/Joystick/JoystickController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/DropAllController.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "Scene/Transform.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::IdleArcade {
namespace {

TEST_F(CarryingTest, StoragesAreHeardAtTheSceneWhetherOrNotTheRoomHasAHubOfItsOwn) {
    for (const bool ownHub : {false, true}) {
        SCOPED_TRACE(ownHub);
        separateRoomHub = ownHub;
        BootStore();
        ASSERT_TRUE(RunUntil([&] { return storage()->count() == 4; }, 15s));
        // Without a hub of its own the room's storage holds the scene's hub, so the pointers are
        // equal exactly when ownHub is false. The pick-up below has to work either way.
        EXPECT_EQ(storage()->hub.get() == &hub(), !ownHub);
        ASSERT_TRUE(WalkTo(StoragePoint));
        EXPECT_TRUE(RunUntil([&] { return carried() == 4; }, 5s));
        Restart();
    }
}

TEST_F(CarryingTest, WithoutTheirFlagsThereIsNoDropAllAndNoJoystick) {
    InteractSettings::def()->enableDropAll = false;
    configure = [](GameCoreSettings& settings) { settings.controls.enableJoystick = false; };
    BootStore();
    EXPECT_EQ(container().TryResolve<DropAllController>(), nullptr);
    EXPECT_EQ(player()->GetComponent<ObjectContext>()->container().TryResolve<JoystickController>(), nullptr);

    // A drag of 120 along y, held for half a second, must leave the player within 0.01 of the
    // origin.
    Gestures::DragAndHold({270, 300}, {270, 420});
    RunFor(0.5s);
    Gestures::Release();
    EXPECT_THAT(player()->transform()->position(), IsAt(0, 0, 0, 0.01f));
}

}
}
