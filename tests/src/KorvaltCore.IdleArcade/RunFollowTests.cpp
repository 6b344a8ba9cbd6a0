/*
 * Lets two followers trail a leader placed at z 10 and checks their positions as frames pass.
 * Start writes the distance and speed settings, boots the level and hands the leader and followers
 * to the controller, which does not move them until a test enables it.
 */
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/RunFollowController.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "LevelSupport/LevelTest.h"

namespace KorvaltCore::IdleArcade {
namespace {

class SnakeInstaller final : public Installer {
    void InstallBindings() override { BindDefault<SnakeRunFollowController>(container); }
};

CONTENT_TYPE(SnakeInstaller);

class RunFollowTest : public LevelTest {
protected:
    void Start(float distance, float speed) {
        WriteContent(
            "Settings/SnakeRunFollowSettings",
            fmt::format(R"({{"type": "SnakeRunFollowSettings", "distance": {}, "speed": {}}})", distance, speed));
        Boot(R"("components": {"SnakeInstaller": {}}, "children": [{"name": "Leader", "position": [0, 0, 10]},
            {"name": "A", "components": {"RunFollower": {}}}, {"name": "B", "components": {"RunFollower": {}}}])");
        snake = Resolve<SnakeRunFollowController>();
        snake->followee = level()->transform()->Find("Leader");
        // A is added twice on purpose; the count of 2 in the first test shows that a repeated
        // follower is ignored.
        for (const char* name : {"A", "B", "A"}) {
            snake->AddFollower(Find<RunFollower>(name));
        }
    }

    Vector3 at(std::string_view name) const { return level()->transform()->Find(name)->position(); }

    SnakeRunFollowController* snake = nullptr;
};

TEST_F(RunFollowTest, FollowersTrailTheLeaderInTurnOnlyWhileEnabled) {
    Start(2, 5);
    EXPECT_EQ(snake->followers.size(), 2);
    // The controller is not enabled yet, so half a second must leave A at the origin.
    RunFor(0.5s);
    EXPECT_THAT(at("A"), IsAt(0, 0, 0));

    snake->enable = true;
    RunFor(3s);
    EXPECT_GT(at("A").z, 5);
    EXPECT_GT(at("B").z, 0);
    // B follows A and not the leader itself, so it has to stay further back.
    EXPECT_LT(at("B").z, at("A").z);
    EXPECT_LE(at("A").z, 10);
}

TEST_F(RunFollowTest, AFollowerOnItsLeaderOrAHugeStepStaysFinite) {
    // A fresh asset's distance of 0; the followers start on one another.
    Start(0, 2000);
    snake->enable = true;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        for (const char* name : {"A", "B"}) {
            const Vector3 position = at(name);
            // With a distance of 0 and followers on the same point, the direction between them has
            // no length, and normalising it would give NaN. The check runs after each frame, as a
            // bad value would spread to later ones.
            ASSERT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z)) << name;
            // A follower never runs past its leader.
            ASSERT_LE(position.z, 10 + 1e-3f) << name << " in frame " << frame;
        }
    }
    EXPECT_THAT(at("A"), IsAt(0, 0, 10));
}

}
}
