/*
 * Drives the internet connection check against a local server whose reply each test sets: 503 for
 * a lost connection, 200 for a good one. A failed probe should open the dialog and pause the game,
 * and a good one should close it and let time run again. The tests watch three things together:
 * the dialog, the pause and the time scale. They also cover a scene reload under the dialog, a
 * dialog that cannot be loaded, and a check with no address.
 */
#include "KorvaltCore.Game/Controllers/InternetConnectionCheck.h"
#include "KorvaltCore.Game/Controllers/PauseController.h"
#include "KorvaltCore.Game/Views/UI/TransitionOverlays/TransitionOverlayManager.h"
#include "KorvaltCore.Game/Views/UI/Windows/NoInternetDialog.h"
#include "LevelSupport/LevelTest.h"
#include "TestSupport/Gestures.h"
#include "TestSupport/LoopbackServer.h"

namespace KorvaltCore::Game {

namespace {

class ConnectivityTest : public LevelTest {
protected:
    ConnectivityTest() {
        // The settings point the check at the fixture's own server, so its reply decides whether
        // there is a connection.
        configure = [this](GameCoreSettings& settings) {
            auto& check = settings.internetConnectionCheck;
            check.enable.SetRuntimeValue(true);
            check.blockGameWhenNoConnection.SetRuntimeValue(true);
            check.interval.SetRuntimeValue(1);
            check.address = server.Address("/probe");
        };
    }

    InternetConnectionCheckController& check() const {
        return *container().Resolve<InternetConnectionCheckController>();
    }
    // Searches the scenes at each call and gives null while no dialog is there, which is what the
    // waits below test for.
    NoInternetDialog* dialog() const { return Scenes::Get().FindComponent<NoInternetDialog>(); }
    bool paused() const { return container().Resolve<PauseController>()->paused(); }
    bool covered() const { return container().Resolve<TransitionOverlayManager>()->overlay()->active; }

    LoopbackServer server;
};

TEST_F(ConnectivityTest, WithoutAConnectionTheGameWaitsBehindTheDialogUntilAProbeSucceeds) {
    server.SetReply({503, ""});
    Boot();
    ASSERT_TRUE(RunUntilOutside([&] { return dialog() != nullptr; }));
    EXPECT_TRUE(paused());
    RunFor(3s);
    // The server still answers 503 after three seconds, so nothing may have let time run again.
    EXPECT_EQ(Time::timeScale(), 0);

    // A retry shows that it is trying, and a failed one offers the button again.
    ASSERT_TRUE(Gestures::Tap(dialog()->btnRefresh()));
    EXPECT_TRUE(dialog()->spinnerShown());
    ASSERT_TRUE(RunUntilOutside([&] { return !dialog()->spinnerShown(); }));

    server.SetReply({200, "ok"});
    ASSERT_TRUE(RunUntilOutside([&] { return dialog() == nullptr; }));
    EXPECT_TRUE(RunUntil([&] { return !paused() && Time::timeScale() == 1; }));

    // A later failure opens a new dialog.
    server.SetReply({503, ""});
    EXPECT_TRUE(RunUntilOutside([&] { return dialog() != nullptr; }));
}

TEST_F(ConnectivityTest, AReloadUnderTheDialogHoldsOnePauseAndTheNewSceneAsksOnceUncovered) {
    server.SetReply({503, ""});
    Boot();
    ASSERT_TRUE(RunUntilOutside([&] { return dialog() != nullptr; }));
    // A Ref turns false once its object is destroyed, so the wait below can ask whether the old
    // dialog is gone. A raw pointer would dangle after the reload.
    const Ref<NoInternetDialog> old = dialog();
    // Something other than the player reloads the scene; the change of scene runs on game time.
    Time::SetTimeScale(1);
    level()->Restart();
    ASSERT_TRUE(RunUntilReloaded());
    // Both halves are needed: without the first, the old dialog alone would satisfy the wait.
    ASSERT_TRUE(RunUntil([&] { return !old && dialog() != nullptr; }));
    EXPECT_FALSE(covered());

    // The old scene's pause went with it: one success lets the game go.
    server.SetReply({200, "ok"});
    ASSERT_TRUE(RunUntilOutside([&] { return dialog() == nullptr; }));
    EXPECT_TRUE(RunUntil([&] { return !paused(); }));

    // A failure while the cover still hides a new scene opens the dialog once the cover has lifted.
    const Ref<Level> previous = level();
    level()->Restart();
    ASSERT_TRUE(RunUntil([&] { return !previous && level() && covered(); }));
    // The failure is raised by hand so that it falls while the cover is up; the server itself
    // answers 200 by now. The flag is set first, so that a listener finds it in step with the
    // signal.
    check().hasConnection = false;
    check().onError.Dispatch();
    EXPECT_EQ(dialog(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return !covered(); }));
    EXPECT_TRUE(RunUntil([&] { return dialog() != nullptr; }));
}

TEST_F(ConnectivityTest, ADialogThatNeverComesLeavesTheGameRunningAndTheNextFailureAsksAgain) {
    // The init-capture copies the fixture's settings function before configure is overwritten.
    // Calling configure itself from inside would recurse without end.
    configure = [base = configure](GameCoreSettings& settings) {
        base(settings);
        for (auto& record : settings.uiWindows.templateRefs) {
            if (record.id == "NoInternet") {
                record.templateRef = AssetReference("Missing");
            }
        }
    };
    // One expected error for each attempt to load the dialog, since the test waits for two
    // failures.
    ExpectError("Missing");
    ExpectError("Missing");
    server.SetReply({503, ""});
    Boot();
    const auto failures = [&] { return CountLogged("Missing"); };
    ASSERT_TRUE(RunUntilOutside([&] { return failures() == 1; }));
    // A dialog that failed to load must give its pause back, or the player would be stuck with
    // nothing to tap.
    EXPECT_TRUE(RunUntil([&] { return !paused() && Time::timeScale() == 1; }));
    ASSERT_TRUE(RunUntilOutside([&] { return failures() == 2; }));
    server.SetReply({200, "ok"});
    EXPECT_TRUE(RunUntil([&] { return !paused(); }));
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(ConnectivityTest, WithNoAddressNothingIsAsked) {
    // This replaces the fixture's settings rather than adding to them, so no address is ever set.
    configure = [](GameCoreSettings& settings) { settings.internetConnectionCheck.enable.SetRuntimeValue(true); };
    Boot();
    RunFor(15s);
    EXPECT_EQ(server.requestCount(), 0);
    // Nor anywhere else: the check says so and never starts.
    EXPECT_EQ(CountLogged("The connection check has no address, so it never asks"), 1);
    EXPECT_TRUE(check().hasConnection);
}

}

}
