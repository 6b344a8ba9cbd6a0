/*
 * Feeds joystick deflections to the player's input controller and compares them with the distance
 * walked and with the speed ratio given to the animator. Each walk starts using the joystick, sets
 * a direction, lets time run and stops again; the direction stays in force until it is changed or
 * the joystick is released.
 */
#include "Animation/Animator.h"
#include "CarryingFixture.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/MainCharacterMotion.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/Walkers.h"
#include "Scene/Transform.h"

namespace KorvaltCore::IdleArcade {
namespace {

/// The joystick's direction, as the presenter hands it to the player, and what the walker and the animator make of it.
class WalkingTest : public CarryingTest {
protected:
    void SetUp() override {
        BootStore();
        Container& own = player()->GetComponent<ObjectContext>()->container();
        joystick = own.Resolve<JoystickCharacterInputController>();
        walker = player()->GetComponent<MainCharacterSimpleWalkerController>();
    }

    /// Where a second of walking with that deflection takes the player, from the origin.
    Vector3 WalkFor1s(Vector3 deflection) {
        // Starting from the origin makes the position reached equal to the distance walked, and so
        // to the speed after one second.
        player()->transform()->SetPosition({});
        joystick->JoystickStartUsing();
        joystick->UpdateJoystickDirection(deflection);
        RunFor(1s);
        const Vector3 reached = player()->transform()->position();
        joystick->JoystickStopUsing();
        // Gives the body time to stop, so that the next walk and the animator's ratio start from
        // rest.
        RunFor(0.2s);
        return reached;
    }

    Ref<JoystickCharacterInputController> joystick;
    Ref<MainCharacterSimpleWalkerController> walker;
};

TEST_F(WalkingTest, TheDeadZoneDropsASmallSidewaysDeflectionAndAHalfOneWalksAtHalfSpeed) {
    const float speed = walker->movementSpeed;
    // The 0.15 to the side is dropped and the 0.5 ahead is kept, giving half the speed straight
    // forward.
    const Vector3 forward = WalkFor1s({0.15f, 0, 0.5f});
    EXPECT_NEAR(forward.x, 0, 0.01f);
    EXPECT_NEAR(forward.z, speed / 2, speed * 0.05f);
    EXPECT_NEAR(player()->animator()->GetFloat("SpeedRatio"), 0, 0.01f) << "stopped";

    // The length of 3 is cut to 1, so the player covers one second's full speed and not three.
    const Vector3 full = WalkFor1s({-3, 0, 0});
    EXPECT_NEAR(full.x, -speed, speed * 0.05f) << "a longer deflection counts as a whole one";
}

TEST_F(WalkingTest, TheAnimatorHearsTheBodysRealSpeedUpToTheCapOfWhatIsCarried) {
    player()->transform()->SetPosition({});
    joystick->JoystickStartUsing();
    joystick->UpdateJoystickDirection({0, 0, 0.5f});
    RunFor(0.5s);
    EXPECT_NEAR(player()->animator()->GetFloat("SpeedRatio"), 0.5f, 0.02f);
    joystick->UpdateJoystickDirection({0, 0, 1});
    RunFor(0.5s);
    // At full deflection the ratio ends at the player's own running ratio, which need not be 1.
    EXPECT_NEAR(player()->animator()->GetFloat("SpeedRatio"), player()->runningAnimationRatio(), 0.02f);
    joystick->JoystickStopUsing();
    RunFor(0.1s);
    EXPECT_FALSE(player()->isMoving());
    EXPECT_EQ(player()->animator()->GetFloat("SpeedRatio"), 0);
}

}
}
