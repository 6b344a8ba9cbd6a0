/*
 * Plays the shipped store from end to end and checks that no offer, advert or dialog leaves the
 * player stuck. The fixture walks with a simulated finger, taps real buttons and scripts how the
 * next video ends. The three offer tests run through the same table of outcomes: each opens its
 * offer, lets the video end in the given way, compares the reward with the state read just before,
 * and finishes by proving that the joystick still moves the player. The other tests cover the
 * start screen, advert spacing, settings, the reminder and the video units in the content.
 */
#include "Content/Resources.h"
#include "Core/Time.h"
#include "Core/TypeName.h"
#include "Game/Game.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionUnitView.h"
#include "GameCore.GameScene/UI/FurniturePresenterDialog.h"
#include "Injection/Context.h"
#include "KorvaltCore.Game/Controllers/Ads/AdsController.h"
#include "KorvaltCore.Game/Controllers/PauseController.h"
#include "KorvaltCore.Game/Controllers/UpgradesController.h"
#include "KorvaltCore.Game/Controllers/UpgradesWindowController.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"
#include "KorvaltCore.Game/PushNotifications/PushNotifications.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Game/Views/UI/UserSettingsViews.h"
#include "KorvaltCore.Game/Views/UI/Windows/LevelStartWindow.h"
#include "KorvaltCore.Game/Views/UI/Windows/OverlayScreens/OverlayScreens.h"
#include "KorvaltCore.Game/Views/UI/Windows/UpgradesDialog.h"
#include "KorvaltCore.Haptic/IHapticService.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/MoneySuitcase/MoneySuitcase.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductStorageLists.h"
#include "KorvaltCore.IdleArcade/UI/RvGetDialog.h"
#include "Services/Advertising.h"
#include "Services/Notifications.h"
#include "Services/SaveFile.h"
#include "ShippedGameTest.h"
#include "TestSupport/Gestures.h"
#include "UI/Button.h"

namespace {

using namespace KorvaltCore::Game;
using namespace KorvaltCore::IdleArcade;

/// The shipped game, played through the joystick and the offers.
class ShippedLoopTest : public ShippedGameTest {
protected:
    /// Starts the game, steps until the store runs behind no loader, and drags once to leave the start screen.
    void Play() {
        Boot();
        ASSERT_TRUE(Walks());
    }
    static MainCharacterView* player() { return Scenes::Get().FindComponent<MainCharacterView>(); }
    double balance() const { return Resolve<PlayerSoftCurrencyCollectModel>()->total(); }

    /// Walks the player through those points with the joystick, as a finger would.
    [[nodiscard]] bool WalkThrough(std::initializer_list<Vector3> points) {
        // The points are taken in order and the first one not reached ends the walk, so a caller
        // can lay out a route in legs.
        for (const Vector3& point : points) {
            if (!_finger.WalkTo(*player()->transform(), point, 0.3f, 60 * 30)) {
                return false;
            }
        }
        return true;
    }
    /// The joystick moves the player, and nothing holds the game: no pause, full speed, no advert or its cover.
    [[nodiscard]] testing::AssertionResult Walks() {
        // A closing dialog or advert may need some frames to give the game back, so this waits for
        // both the pause and the time scale before judging.
        if (!RunUntil([this] { return !Resolve<PauseController>()->paused() && Time::timeScale() == 1; }, 3s)) {
            return testing::AssertionFailure() << "the game stays paused";
        }
        if (Advertising::Get().isShowing() || Scenes::Get().FindComponent<InterstitialOverlayScreen>()) {
            return testing::AssertionFailure() << "an advert is still up";
        }
        // What has just opened may hold the player for its presentation first.
        const Vector3 from = player()->transform()->position();
        // Heads towards z = 0, so a player at z = -2 is steered up the axis and one at z = 4 down
        // it.
        const Vector3 way = from.z < 0 ? Vector3(0, 0, 1) : Vector3(0, 0, -1);
        // Stops as soon as the player is 0.3 from where it stood, or after 300 tries. The long
        // limit covers a presentation that holds the player at first.
        for (int frame = 0; frame < 5 * 60 && glm::distance(from, player()->transform()->position()) < 0.3f; ++frame) {
            _finger.Steer(way);
        }
        // Lifted before the result is judged, so that a failed walk does not leave the finger down
        // either.
        _finger.Lift();
        // The loop also ends when its tries run out, so the distance has to be looked at again.
        if (glm::distance(from, player()->transform()->position()) < 0.3f) {
            return testing::AssertionFailure() << "the joystick does not move the player";
        }
        return testing::AssertionSuccess();
    }
    /// Taps the video key of an offer with the network set to end the show that way; none: no video to show.
    [[nodiscard]] testing::AssertionResult Watch(const Button* key, std::optional<AdOutcome> outcome) {
        // Readiness changes while the offer is already open, and the steps after it give the offer
        // time to update its key.
        Advertising::Get().SetRewardedReady(outcome.has_value());
        Step(3);
        // With no outcome the script still says watched. A video that ran although none was ready
        // would then count as watched, and the caller's check for no reward would catch it.
        Advertising::Get().script = {outcome.value_or(AdOutcome::Watched)};
        // A key that cannot be pressed is not a failure here: with no video to show, that is a
        // proper state for it, and the callers go on to check that nothing was earned.
        if (key->interactable) {
            if (auto tapped = Gestures::Tap(key); !tapped) {
                return tapped;
            }
        }
        // Gives the show time to begin. Without this the wait below could succeed before the video
        // is even up.
        RunFor(0.5s);
        if (!RunUntil([] { return !Advertising::Get().isShowing(); }, 10s)) {
            return testing::AssertionFailure() << "the video never ends";
        }
        // An outcome that no show used up must not decide how a later video ends.
        Advertising::Get().script.clear();
        // Leaves time for the reward and the dialogs to settle before the caller compares
        // anything.
        RunFor(0.5s);
        return testing::AssertionSuccess();
    }
    static RvGetDialog* offer() { return Scenes::Get().FindComponent<RvGetDialog>(); }

    // One finger serves both WalkThrough and Walks, and Walks lifts it when done.
    Gestures::JoystickFinger _finger;
};

// One way for a video to end, and whether the offer behind it must then pay out.
struct Outcome {
    const char* name;
    std::optional<AdOutcome> outcome; // none: no video to show
    bool earned;
};
// Only the first entry earns, and it is also the one that the tests take screenshots for. The
// suitcase and slot tests use the names as save folders, so they must be distinct and usable in a
// path.
const std::vector<Outcome> Outcomes{
    {"watched", AdOutcome::Watched, true},
    {"skipped", AdOutcome::Skipped, false},
    {"show failed", AdOutcome::ShowFailed, false},
    {"unavailable", std::nullopt, false},
    {"closed at once", AdOutcome::ClosedAtOnce, false},
};

TEST_F(ShippedLoopTest, TheStartScreenTellsHowToWalkOnlyToAPlayerWhoHasNotBeenThroughTheTutorial) {
    // Both the text and the hand must be visible, parents included. A missing start window counts
    // as no hint.
    const auto hintShown = [] {
        const auto* start = Scenes::Get().FindComponent<LevelStartWindow>();
        return start && start->transform()->Find("Hint")->sceneObject()->activeInHierarchy() &&
               start->transform()->Find("Hand")->sceneObject()->activeInHierarchy();
    };
    Boot(/*tutorialPassed*/ false);
    EXPECT_TRUE(hintShown()) << "a first run";
    Restart();
    Boot();
    // The helper also says no when there is no start window, so the window is checked first.
    // Otherwise the expectation below could pass on an empty screen.
    ASSERT_TRUE(Scenes::Get().FindComponent<LevelStartWindow>());
    EXPECT_FALSE(hintShown()) << "a player who knows the store";
}

TEST_F(ShippedLoopTest, TheSuitcasePaysOnlyForAWatchedVideoAndTheGameAlwaysGoesOn) {
    for (const Outcome& test : Outcomes) {
        SCOPED_TRACE(test.name);
        config.saveDir = scratchDir() / test.name; // a first run each time
        Restart();
        Play();
        // Looked up before it has come, so that the wait below can watch this same suitcase turn
        // active.
        const Ref suitcase = Scenes::Get().FindComponent<MoneySuitcaseView>(true);
        // The limit leaves ten seconds to spare over the ninety that it should take.
        ASSERT_TRUE(RunUntil([&] { return suitcase->isActive; }, 100s)) << "it comes after a minute and a half";
        const Vector3 at = suitcase->transform()->position();
        // Stops three units short along x, so the screenshot shows the suitcase before the player
        // steps on it.
        ASSERT_TRUE(WalkThrough({{at.x - 3, 0, at.z}}));
        if (&test == &Outcomes.front()) {
            Screenshot("Suitcase");
        }
        ASSERT_TRUE(WalkThrough({{at.x, 0, at.z}}));
        // The dialog can be there before its video key can be pressed, so both are waited for.
        ASSERT_TRUE(RunUntil([] { return offer() && offer()->rvOfferPanel()->btnRV()->interactable; }, 5s));
        if (&test == &Outcomes.front()) {
            RunFor(0.5s);
            Screenshot("SuitcaseOffer");
        }
        // Read after the walk, so that the comparison sees only what the video changes.
        const double before = balance();
        ASSERT_TRUE(Watch(offer()->rvOfferPanel()->btnRV(), test.outcome));
        // From a balance of 40, a watched video must give 190 and each other ending must leave 40.
        EXPECT_EQ(balance(), before + (test.earned ? 150 : 0));
        // A suitcase that has paid is gone, while one that has not stays for another try.
        EXPECT_EQ(suitcase->isActive, !test.earned);
        if (test.earned) {
            EXPECT_TRUE(RunUntil([] { return !offer(); }, 2s)) << "a paid offer goes";
        } else {
            EXPECT_TRUE(offer()) << "the offer stays while the player stands on it";
        }
        // This check also takes the player off the suitcase, so it has to come before the wait for
        // the offer to close.
        EXPECT_TRUE(Walks());
        EXPECT_TRUE(RunUntil([] { return !offer(); }, 2s)) << "walking off closes it";
    }
}

TEST_F(ShippedLoopTest, TheVideoSlotOpensOnlyForAWatchedVideoAndTheGameAlwaysGoesOn) {
    for (const Outcome& test : Outcomes) {
        SCOPED_TRACE(test.name);
        config.saveDir = scratchDir() / test.name; // a first run each time
        Restart();
        Play();
        // The sofa corner's third tier, as its second upgrade shows it.
        Transform* stages = LevelManager::instance().level()->transform()->Find(
            "Sector1/LivingRoom/Exhibitions/SofaCorner/Work/Stages");
        // The tiers are switched by hand, which spares the test from earning and buying the
        // upgrades that lead there.
        Ref(stages->Find("Tier0"))->sceneObject()->SetActive(false);
        Ref(stages->Find("Tier2"))->sceneObject()->SetActive(true);
        // Gives the tier just switched on a frame to come up before its pay sections are searched
        // for.
        Step();
        UnitPaySection* section = nullptr;
        for (auto* candidate : Scenes::Get().FindComponents<UnitPaySection>()) {
            // An ordinary section leaves the earlier find in place, so the loop ends with the last
            // video section, or with null if there is none.
            section = candidate->isRv() ? candidate : section;
        }
        ASSERT_TRUE(section);
        // The slot must start out for sale, or its state after the video would prove nothing.
        ASSERT_EQ(section->state(), PaySectionState::Unlocked);
        const Vector3 at = section->transform()->position();
        // Goes to z = 1 first and then straight in at the slot's own x, halting 2.5 short of it
        // for the screenshot.
        ASSERT_TRUE(WalkThrough({{at.x, 0, 1}, {at.x, 0, at.z - 2.5f}}));
        if (&test == &Outcomes.front()) {
            Screenshot("VideoSlot");
        }
        ASSERT_TRUE(WalkThrough({{at.x, 0, at.z}}));
        ASSERT_TRUE(RunUntil([] { return offer() && offer()->rvOfferPanel()->btnRV()->interactable; }, 5s));
        if (&test == &Outcomes.front()) {
            RunFor(0.5s);
            Screenshot("VideoSlotOffer");
        }
        const double before = balance();
        ASSERT_TRUE(Watch(offer()->rvOfferPanel()->btnRV(), test.outcome));
        // Compares two truths, so it fails both when a watched video leaves the slot closed and
        // when any other ending opens it.
        EXPECT_EQ(section->state() == PaySectionState::Payed, test.earned);
        EXPECT_EQ(balance(), before) << "a video costs nothing";
        if (test.earned) {
            EXPECT_TRUE(RunUntil([] { return !offer(); }, 2s)) << "a paid offer goes";
            // The new furniture is presented, and the player walks on once that is closed.
            using GameCore::GameScene::FurniturePresenterDialog;
            // The presentation may follow the offer's closing by some frames. It holds the player,
            // so it has to be closed before the walk below.
            ASSERT_TRUE(RunUntil([] { return Scenes::Get().FindComponent<FurniturePresenterDialog>(); }, 5s));
            RunFor(1s);
            ASSERT_TRUE(Gestures::Tap(Scenes::Get().FindComponent<FurniturePresenterDialog>()->btnClose()));
            EXPECT_TRUE(RunUntil([] { return !Scenes::Get().FindComponent<FurniturePresenterDialog>(); }, 3s));
        } else {
            EXPECT_TRUE(offer()) << "the offer stays while the player stands on it";
        }
        // Backs out along the leg it came in by. Here the offer must close on that walk, before
        // the joystick check.
        EXPECT_TRUE(WalkThrough({{at.x, 0, 1}}));
        EXPECT_TRUE(RunUntil([] { return !offer(); }, 2s)) << "walking off closes it";
        EXPECT_TRUE(Walks());
    }
}

// All outcomes share one run and one save here, unlike in the two tests above, so what each round
// expects is counted from the level and balance at its own start.
TEST_F(ShippedLoopTest, AnUpgradeIsBoughtOnlyForAWatchedVideoAndTheGameAlwaysGoesOn) {
    Play();
    const auto* group = Resources::Load<UpgradesGroupDataConfig>("Configs/Upgrades/MainCharacter");
    // The model of the group's first property. The video key below is taken from the dialog's
    // first row, so the two must stand for the same upgrade.
    const auto* speed = Resolve<UpgradesController>()->GetModel(group->propertyConfigs.at(0));
    for (const Outcome& test : Outcomes) {
        SCOPED_TRACE(test.name);
        // As the upgrades mat opens it.
        Resolve<UpgradesWindowController>()->RunWindow(group, "Upgrades", /*pause*/ true);
        ASSERT_TRUE(RunUntil([] { return Scenes::Get().FindComponent<UpgradesDialog>(); }, 3s));
        RunFor(1s);
        // Fetched anew in each round, because the round before closed its dialog.
        auto* dialog = Scenes::Get().FindComponent<UpgradesDialog>();
        if (&test == &Outcomes.front()) {
            Screenshot("UpgradesWithVideo");
        }
        const int level = speed->level();
        const double before = balance();
        ASSERT_TRUE(
            Watch(dialog->propertyViews().at(0)->transform()->Find("Video")->GetComponent<Button>(), test.outcome));
        // If the level is 1 at first, the watched round makes it 2 and the four after it must all
        // leave it at 2.
        EXPECT_EQ(speed->level(), level + (test.earned ? 1 : 0));
        EXPECT_EQ(balance(), before);
        ASSERT_TRUE(Gestures::Tap(dialog->btnClose()));
        EXPECT_TRUE(RunUntil([] { return !Scenes::Get().FindComponent<UpgradesDialog>(); }, 2s));
        // The window was opened with a pause, so this also shows that closing it lets the game run
        // again.
        EXPECT_TRUE(Walks());
    }
}

TEST_F(ShippedLoopTest, AdvertisingStartsOnceWithTheBannerAndInterstitialsComeAtMostEveryThreeMinutesOfPlay) {
    Boot();
    EXPECT_EQ(CountLogged("Ads started!"), 1);
    EXPECT_TRUE(Advertising::Get().isBannerShown());

    std::vector<double> shownAt;
    Advertising::Get().onInterstitialShown.Add(this, [&] { shownAt.push_back(Time::timeAsDouble()); });
    // Taken before the first drag, so the time to the first advert is never measured shorter than
    // the play that led to it.
    const double start = Time::timeAsDouble();
    ASSERT_TRUE(Walks()); // play starts
    // Eleven minutes are 660 seconds. Three gaps of 180 fit in 540, which leaves 120 for delays
    // and for closing adverts, while a fourth would need 720. That is why exactly three are
    // expected below.
    while (Time::timeAsDouble() - start < 11 * 60) {
        Step();
        // The button is null while there is no advert to dismiss, and then the loop just steps on.
        if (const Button* close = Advertising::Get().dismissButton()) {
            RunFor(1s);
            ASSERT_TRUE(Gestures::Tap(close));
            // Play must resume after each advert, not only after the last one.
            ASSERT_TRUE(Walks());
        }
    }
    ASSERT_EQ(shownAt.size(), 3u);
    // Starting from the beginning of play holds the first advert to the same three minutes as the
    // later ones.
    double last = start;
    for (const double at : shownAt) {
        EXPECT_GE(at - last, 180);
        last = at;
    }
}

TEST_F(ShippedLoopTest, TheSettingsKeyOffersTheVibrationSwitchAloneAndItTakes) {
    Play();
    ASSERT_TRUE(Gestures::Tap(Scenes::Get().FindComponent<ButtonRunUserSettings>()));
    ASSERT_TRUE(RunUntil([] { return Scenes::Get().FindComponent<UserSettingsDialog>(); }, 3s));
    RunFor(1s);
    auto* dialog = Scenes::Get().FindComponent<UserSettingsDialog>();
    // Reads the row's own switch, not whether its parents are visible, so it tells what the dialog
    // chose for that row.
    const auto shown = [&](std::string_view name) {
        return Ref(dialog->transform()->Find(fmt::format("Panel/{}", name)))->sceneObject()->activeSelf();
    };
    EXPECT_FALSE(shown("Music")) << "the game has no music";
    EXPECT_FALSE(shown("Sounds")) << "nor sounds";
    // Asserted, not just expected, because the row is tapped further down.
    ASSERT_TRUE(shown("Haptic"));
    Screenshot("SettingsDialog");

    // This pointer belongs to the current run. After the restart the service is resolved again.
    auto* haptics = Resolve<KorvaltCore::Haptic::IHapticService>();
    EXPECT_TRUE(haptics->enabled());
    ASSERT_TRUE(Gestures::Tap(dialog->transform()->Find("Panel/Haptic")));
    EXPECT_FALSE(haptics->enabled());
    ASSERT_TRUE(Gestures::Tap(dialog->btnClose()));
    EXPECT_TRUE(RunUntil([] { return !Scenes::Get().FindComponent<UserSettingsDialog>(); }, 2s));
    EXPECT_TRUE(Walks());

    Restart();
    // The save folder has not changed, so a switch still off in this second run must have been
    // read back from storage.
    Play();
    EXPECT_FALSE(Resolve<KorvaltCore::Haptic::IHapticService>()->enabled()) << "the switch is kept";
}

TEST_F(ShippedLoopTest, TheReminderComesADayLaterAndADayFurtherForEachOneLetPass) {
    using namespace std::chrono;
    const sys_seconds first = config.startedAt;
    // Hours since the first start. The start at 2 comes before the reminder due at 24, so it only
    // moves it to 2 + 24 = 26. The start at 30 finds that one passed and waits two days, until 78.
    // The start at 80 finds that one passed too and waits three, until 152.
    const struct {
        hours at;
        hours pendingAt;
    } starts[]{{0h, 24h}, {2h, 26h}, {30h, 30h + 48h}, {80h, 80h + 72h}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.at.count());
        // The clock is set before the restart, so the new run begins at that hour on the same
        // save.
        config.startedAt = first + start.at;
        Restart();
        Play();
        const auto pending = Notifications::Get().Find(1);
        ASSERT_TRUE(pending);
        // Counted from the very first start, because the table gives both columns that way.
        EXPECT_EQ(pending->fireAt, first + start.pendingAt);
        EXPECT_FALSE(pending->title.empty());
        // The authored look, on the settings' channel.
        const Color authored = GameCoreSettings::def()->pushNotifications.velkaModel->android.smallIconColor;
        EXPECT_EQ(pending->smallIconColor, authored);
        EXPECT_NE(authored, Colors::White);
        EXPECT_EQ(pending->channelId, "reminders");
        EXPECT_TRUE(Notifications::Get().FindChannel("reminders"));
    }
}

TEST_F(ShippedLoopTest, EveryListSellsItsVideoUnitsByIndexesAscendingDistinctAndInRange) {
    Boot();
    int videoUnits = 0;
    // The lambda takes its list type from an empty tag argument, so one body serves all four kinds
    // of list without needing an object of any.
    const auto check = [&]<class List>(std::type_identity<List>) {
        for (const List* list : Scenes::Get().FindComponents<List>(true)) {
            // A list that sells nothing for videos is passed over, and its indexes are not looked
            // at.
            if (!list->IsEnabledRvBuying()) {
                continue;
            }
            SCOPED_TRACE(list->transform()->parent()->name());
            const std::vector<int>& indexes = list->unitNumsPayingViaRv();
            // Looks for a neighbour that is not larger than the one before it. For 1, 3, 4 there
            // is none, while 1, 3, 3 stops at the second 3, so this proves the order and the
            // absence of duplicates at once.
            EXPECT_TRUE(std::ranges::adjacent_find(indexes, std::greater_equal<>()) == indexes.end());
            for (const int index : indexes) {
                EXPECT_GE(index, 0);
                // The size is cast so that both sides are signed; an unsigned comparison would
                // misread a negative index.
                EXPECT_LT(index, static_cast<int>(list->unitViews().size()));
            }
            videoUnits += static_cast<int>(indexes.size());
        }
    };
    check(std::type_identity<GameCore::GameScene::ExhibitionSlotsUnitView>());
    check(std::type_identity<GameCore::GameScene::ExhibitionUnitViews>());
    check(std::type_identity<RoomsList>());
    check(std::type_identity<ProductStorageUnitViews>());
    // Without at least one video unit the checks above would pass with nothing to look at.
    EXPECT_GE(videoUnits, 1);
}

}
