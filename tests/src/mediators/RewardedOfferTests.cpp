/*
 * Checks the request object that stands between a caller and a rewarded offer dialog. Opening it
 * asks the window factory for a dialog that arrives later, so the request passes through a pending
 * state, an open one and a closed one, and the tests close it or let it fail in each. Two counters
 * fed by the request's callbacks tell how many dialogs were created and how many rewards were
 * paid.
 */
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.IdleArcade/UI/RvGetDialog.h"
#include "LevelSupport/LevelTest.h"
#include "Services/Advertising.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::Game {

namespace {

using IdleArcade::RvGetDialog;
using IdleArcade::RvGetDialogRequest;

class RewardedOfferTest : public LevelTest {
protected:
    RewardedOfferTest() : LevelTest({"src/mediators/content"}) {
        configure = [](GameCoreSettings& settings) { settings.ads.enableRewardedVideo.SetRuntimeValue(true); };
    }

    // Returns before the dialog has arrived, so callers wait for request.dialog() before they
    // touch it.
    void Open() {
        request.Open(*Resolve<UIWindowFactory>(), "test", {this, [this](RvGetDialog*) { ++created; }},
                     {this, [this] { ++paid; }});
    }
    // Lists the dialogs in the scene instead of asking the request, so a second or leftover one
    // would show up too.
    static std::vector<RvGetDialog*> Dialogs() { return Scenes::Get().FindComponents<RvGetDialog>(); }
    /// Taps the watch button of the open dialog, once it has sprung open.
    [[nodiscard]] testing::AssertionResult Watch(AdOutcome outcome) {
        // Needs a dialog that has already arrived, since request.dialog() is dereferenced below.
        Advertising::Get().script = {outcome};
        RunFor(1s);
        return Gestures::Tap(request.dialog()->rvOfferPanel()->btnRV());
    }

    RvGetDialogRequest request;
    int created = 0;
    int paid = 0;
};

TEST_F(RewardedOfferTest, AWatchedVideoPaysOnceAndTheDialogGoesWhileOneNotWatchedLeavesTheOfferOpen) {
    Boot();
    Open();
    ASSERT_TRUE(RunUntil([&] { return request.dialog() != nullptr; }));

    ASSERT_TRUE(Watch(AdOutcome::Skipped));
    // Gives the dialog time to go and a payment time to arrive, so that the checks below mean
    // neither happened.
    RunFor(3s);
    EXPECT_EQ(paid, 0);
    ASSERT_EQ(Dialogs().size(), 1) << "the offer stays";
    EXPECT_FALSE(request.dialog()->rvOfferPanel()->btnRV()->interactable) << "one video an offer";

    // Stepping off and on again makes a new offer, with a video of its own.
    request.Close();
    ASSERT_TRUE(RunUntil([&] { return Dialogs().empty(); }));
    Open();
    ASSERT_TRUE(RunUntil([&] { return request.dialog() != nullptr; }));
    ASSERT_TRUE(Watch(AdOutcome::Watched));
    ASSERT_TRUE(RunUntil([&] { return Dialogs().empty(); }, 3s));
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(request.isOpen());
    EXPECT_EQ(request.dialog(), nullptr);

    // Free to offer again.
    Open();
    EXPECT_TRUE(RunUntil([&] { return request.dialog() != nullptr; }));
}

TEST_F(RewardedOfferTest, OneOfferAtATimeFromTheRequestOnAndNoneAfterTheCharacterSteppedOff) {
    Boot();
    Open();
    // A second Open while the first is still pending is dropped: one dialog is created, not two.
    Open();
    RunFor(1s);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(Dialogs().size(), 1);

    request.Close();
    ASSERT_TRUE(RunUntil([&] { return Dialogs().empty(); }));

    // Stepping off before the dialog has arrived: it never shows, and the next step on opens one.
    Open();
    // Nothing is created for this Open, so the count stays at 1 here and reaches 2 only with the
    // next one.
    request.Close();
    RunFor(1s);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(Dialogs().empty());
    Open();
    EXPECT_TRUE(RunUntil([&] { return request.dialog() != nullptr; }));
    EXPECT_EQ(created, 2);
}

TEST_F(RewardedOfferTest, AnOfferWhoseDialogNeverComesLeavesTheNextOfferFree) {
    // The fixture's settings are copied into the new function and applied first, so rewarded video
    // stays on while the dialog's template is pointed at an asset that does not exist.
    configure = [base = configure](GameCoreSettings& settings) {
        base(settings);
        for (auto& record : settings.uiWindows.templateRefs) {
            if (record.id == "RvGet") {
                record.templateRef = AssetReference("Missing");
            }
        }
    };
    ExpectError("Missing");
    Boot();
    Open();
    // The request counts as open while its dialog is still pending, and has to free itself once
    // the load has failed.
    EXPECT_TRUE(request.isOpen());
    EXPECT_TRUE(RunUntil([&] { return !request.isOpen(); }, 2s));
    EXPECT_EQ(created, 0);
    EXPECT_TRUE(Dialogs().empty());
}

}

}
