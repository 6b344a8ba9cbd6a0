/*
 * Follows rewarded videos from the tap on a watch button to what they buy: an upgrade level in the
 * upgrades dialog, or a multiple of the level's money in the level complete panel. A shared
 * fixture turns the features on, sets whether a video is ready and plays one to a scripted
 * outcome. The upgrade fixture adds an upgrade of three levels with a video row of its own. The
 * money fixture builds the panel on a bare screen, with a multiplier bar whose arrow the tests can
 * place and a sound service that counts ticks.
 */
#include "KorvaltCore.Game/API/UISfxPlayers.h"
#include "KorvaltCore.Game/Controllers/UpgradesWindowController.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Views/UI/SoftCurrencyLevelCompletePanel.h"
#include "KorvaltCore.Game/Views/UI/Windows/UpgradesDialog.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "LevelSupport/LevelTest.h"
#include "Services/Advertising.h"
#include "Services/Analytics.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::Game {

namespace {

/// Rewarded videos that buy something in the framework's screens, with the network's outcomes scripted.
class VideoRewardsTest : public LevelTest {
protected:
    VideoRewardsTest() : LevelTest({"src/mediators/content"}) {
        configure = [](GameCoreSettings& settings) {
            settings.ads.enableRewardedVideo.SetRuntimeValue(true);
            settings.ads.placementNames.rvUpgrades = "upgrades";
            settings.upgrades.enable.SetRuntimeValue(true);
            settings.softCurrency.enableSoftCurrency.SetRuntimeValue(true);
        };
    }

    PlayerSoftCurrencyCollectModel& money() const { return *Resolve<PlayerSoftCurrencyCollectModel>(); }
    /// Makes a video ready or not, and waits until the runner has heard.
    void SetVideoReady(bool ready) {
        Advertising::Get().SetRewardedReady(ready);
        // Two frames pass before anything is checked, because the buttons follow the readiness
        // only once the runner has been told.
        Step(2);
    }
    /// Plays one video to the scripted outcome, through the key.
    [[nodiscard]] testing::AssertionResult Watch(Button* key, AdOutcome outcome) {
        // Scripted before the tap, since the tap is what starts the video.
        Advertising::Get().script = {outcome};
        if (auto tapped = Gestures::Tap(key); !tapped) {
            return tapped;
        }
        // Waits first for the video to start and then for it to end. Waiting for the end alone
        // would succeed at once, before the video had begun.
        if (!RunUntil([] { return Advertising::Get().isShowing(); }, 2s) ||
            !RunUntil([] { return !Advertising::Get().isShowing(); }, 10s)) {
            return testing::AssertionFailure() << "the video did not run";
        }
        // Lets the outcome reach the screen before the caller checks levels, money or buttons.
        Step(2);
        return testing::AssertionSuccess();
    }
};

class UpgradeByVideoTest : public VideoRewardsTest {
protected:
    UpgradeByVideoTest() {
        // Written before the tests call Boot. The level limit of 3 leaves two purchases from the
        // starting level of 1, and the view template gives the row its Video button.
        WriteContent("Tests/Speed", R"({ "type": "UpgradePropertyDataConfig", "id": "TestSpeed", "caption": "Speed",
            "description": "Walk faster", "icon": "Icons/Speed", "maxLevel": 3,
            "ownView": true, "viewTemplate": "Templates/UI/UpgradeRowVideo",
            "priceConfig": { "start": 100, "step": 2, "formula": "Exponent", "round": "None" },
            "valueConfig": { "start": 0, "step": 0.2, "formula": "Plus", "round": "None" } })");
        WriteContent("Tests/Group", R"({ "type": "UpgradesGroupDataConfig", "propertyConfigs": ["Tests/Speed"] })");
    }

    UpgradesDialog* Open() {
        Ref<UpgradesDialog> dialog;
        hub().Get<KCSgnl::IUIWindowSignals::ShowComplete>().On(this, [&](IUIWindow* window) {
            if (auto* shown = dynamic_cast<UpgradesDialog*>(window)) {
                dialog = shown;
            }
        });
        Resolve<UpgradesWindowController>()->RunWindow(Resources::Load<UpgradesGroupDataConfig>("Tests/Group"),
                                                       "Upgrades", /*pause*/ true);
        // On a timeout this check fails and null is returned, which the test then stops on.
        EXPECT_TRUE(RunUntil([&] { return dialog; }, 5s));
        return dialog;
    }
    UpgradePropertyModel* speed() const {
        return Resolve<UpgradesController>()->GetModel(Resources::Load<UpgradePropertyDataConfig>("Tests/Speed"));
    }
    // The test group holds a single upgrade, so the first row is the one under test.
    static Button* videoKey(UpgradesDialog* dialog) {
        return dialog->propertyViews().at(0)->transform()->Find("Video")->GetComponent<Button>();
    }
    static int Suggestions() {
        int count = 0;
        for (const Data& line : App::Get<Analytics>().ReadAll()) {
            // Adds one for a matching line and zero otherwise. The placement is looked up only on
            // rvSuggested lines, because the second half is skipped for other events.
            count +=
                line.Find("event")->text() == "rvSuggested" && line.Find("placement")->text() == "Upgrade TestSpeed";
        }
        return count;
    }
};

TEST_F(UpgradeByVideoTest, AWatchedVideoBuysTheNextLevelForNothingAndOneNotWatchedChangesNothing) {
    Boot();
    RunFor(1s); // the loading cover lifts
    // The dialog opens with no video ready, to show that the button starts off and comes on by
    // itself when one loads.
    SetVideoReady(false);
    UpgradesDialog* dialog = Open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Suggestions(), 1);
    EXPECT_FALSE(videoKey(dialog)->interactable) << "no video to show";
    SetVideoReady(true);
    EXPECT_TRUE(videoKey(dialog)->interactable) << "a video that loads while the dialog is open";
    Screenshot("UpgradeRowVideo");

    const double before = money().total();
    ASSERT_TRUE(Watch(videoKey(dialog), AdOutcome::Skipped));
    // The upgrade starts at level 1, so a skipped video has bought nothing.
    EXPECT_EQ(speed()->level(), 1);

    // Readiness is set again before each further video, so that a disabled button below can be put
    // down to the lock or the last level.
    SetVideoReady(true);
    ASSERT_TRUE(Watch(videoKey(dialog), AdOutcome::Watched));
    EXPECT_EQ(speed()->level(), 2);
    EXPECT_EQ(money().total(), before) << "nothing is paid";
    EXPECT_EQ(dialog->propertyViews().at(0)->transform()->Find("Level/Label")->GetComponent<Text>()->text(), "Level 2");

    speed()->SetLocked(true);
    EXPECT_FALSE(videoKey(dialog)->interactable) << "locked";
    // Unlocking comes before the next video, which takes the upgrade from level 2 to its maximum
    // of 3.
    speed()->SetLocked(false);
    SetVideoReady(true);
    ASSERT_TRUE(Watch(videoKey(dialog), AdOutcome::Watched));
    EXPECT_EQ(speed()->level(), 3);
    // With a video ready and the lock off, only the level limit is left to keep the button
    // disabled.
    SetVideoReady(true);
    EXPECT_FALSE(videoKey(dialog)->interactable) << "at the last level";
}

}

}

namespace KorvaltCore::Game {

namespace {

/// Counts the multiplier bar's ticks.
class TickSound final : public Implements<Service, IMultiplierTickUISfxPlay> {
public:
    void Play() override { ++plays; }

    // Read by the tests through a reference, so they see it grow as the bar moves.
    int plays = 0;
};

// Added to the level's components by BootPanel, so the counting sound is bound in the level's
// container and can be resolved by the test.
class TickSoundInstaller final : public Installer {
    void InstallBindings() override { BindDefault<TickSound>(container); }
};

CONTENT_TYPE(TickSoundInstaller);

/// The won level's money panel on a screen of its own, with the burst area it flies its icons in. Its first sector
/// multiplies by 1.5, which leaves exact halves to round.
class LevelCompleteMoneyTest : public VideoRewardsTest {
protected:
    LevelCompleteMoneyTest() {
        // The override replaces the bar's sectors but keeps the objects' names, so stopping on Two
        // multiplies by 1.5 while TwoAgain multiplies by 2.
        WriteContent("Tests/Money", R"({ "template": "Templates/UI/LevelCompleteMoney",
            "overrides": { "Offer/Bar": { "components": { "RVOfferMultiplierBar": { "_sectors": [
                { "x": 1.5, "rectTransform": "@Offer/Bar/Two", "text": "@Offer/Bar/Two/Label:Text" },
                { "x": 3, "rectTransform": "@Offer/Bar/Three", "text": "@Offer/Bar/Three/Label:Text" },
                { "x": 5, "rectTransform": "@Offer/Bar/Five", "text": "@Offer/Bar/Five/Label:Text" },
                { "x": 3, "rectTransform": "@Offer/Bar/ThreeAgain", "text": "@Offer/Bar/ThreeAgain/Label:Text" },
                { "x": 2, "rectTransform": "@Offer/Bar/TwoAgain", "text": "@Offer/Bar/TwoAgain/Label:Text" } ] } } } } })");
    }

    void BootPanel() {
        Boot(
            R"("components": { "TickSoundInstaller": {} }, "children": [{ "name": "Screen", "components": { "Canvas": {}, "RectTransform": { "size": [1080, 1920] } },
            "children": [
                { "name": "Burst", "components": { "RectTransform": { "anchor": "Stretch" },
                    "FlyingBunchIconsAnimationArea": { "_id": "Gems", "_itemTemplate": "Templates/UI/FlyingMoney",
                        "_radiusMinMax": [70, 260], "_durationMinMax": [0.55, 0.95] } } },
                { "name": "Money", "template": "Tests/Money" } ] }])");
        RunFor(1s); // the loading cover lifts
        // Found anew after each boot, because tests that loop over cases restart in between. The
        // end counter goes back to zero with it.
        panel = Find<SoftCurrencyLevelCompletePanel>("Screen/Money");
        ended = 0;
    }
    /// Leaves the level with that money, then opens the panel. Without split piles, the level's money is the balance.
    void Appear(double collected) {
        // Spends the whole balance first, so that afterwards it equals the collected amount: with
        // 25 collected the balance is 25, whatever it was before.
        money().Use(money().total());
        money().Collect(collected);
        // The callback counts how often the panel reports that it is done, which the tests expect
        // once, after Continue.
        panel->Init({this, [this] { ++ended; }});
        panel->AppearAnimation({});
    }
    std::string counter() const { return std::string(panel->txtEarned()->text()); }
    // The burst area is declared without children, so its child count is the number of icons in
    // flight.
    int flyingIcons() const { return static_cast<int>(panel->transform()->parent()->Find("Burst")->childCount()); }
    Button* watch() const { return panel->rvOfferPanel()->btnRV(); }
    // Active alone is not enough: the button grows in, and it counts as shown only at full scale,
    // when it can be tapped.
    bool continueShown() const {
        Button* key = panel->rvOfferPanel()->btnContinue();
        return key->sceneObject()->activeSelf() && key->transform()->localScale().x >= 1;
    }
    /// Stops the arrow on the sector with that name.
    void StopOn(std::string_view sector) {
        // The sweep is stopped first, or it would move the arrow on. The arrow then takes the
        // sector's horizontal position, and Validate makes the bar work out which sector it is on.
        RVOfferMultiplierBar* bar = panel->rvOfferPanel()->multiplierBar();
        bar->Stop();
        auto* arrow = bar->transform()->Find("Arrow")->GetComponent<RectTransform>();
        arrow->SetAnchoredPosition(
            {bar->transform()->Find(sector)->GetComponent<RectTransform>()->anchoredPosition().x, 0});
        bar->Validate();
    }

    Ref<SoftCurrencyLevelCompletePanel> panel;
    int ended = 0;
};

TEST_F(LevelCompleteMoneyTest, AWatchedVideoPaysTheSectorsMultipleRoundedToEvenAndFliesItHome) {
    struct Case {
        // Money the level was left with, which is also the balance before the video.
        double collected;
        std::string_view sector;
        AdOutcome outcome;
        // What the video adds to the balance. 25 on a 3 gives 75 in all, so 50 more. 25 on 1.5
        // adds 12.5, and the half goes to the even 12.
        double extra;
        // Most icons seen in flight at once. It is not simply the money: 50 extra gives 30 icons,
        // 12 gives 12 and 2 gives 4.
        int icons;
        // Final text of the counter, rounded on its own from the full amount: 25 times 1.5 is
        // 37.5, which goes to the even 38, while the balance gains 12.
        std::string_view counted;
    };
    const std::vector<Case> cases{
        {25, "Three", AdOutcome::Watched, 50, 30, "75"},
        {25, "Two", AdOutcome::Watched, 12, 12, "38"},
        {1, "Three", AdOutcome::Watched, 2, 4, "3"},
        {25, "Five", AdOutcome::Skipped, 0, 0, "25"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} on {}", test.collected, test.sector));
        BootPanel();
        SetVideoReady(true);
        Appear(test.collected);
        ASSERT_TRUE(RunUntil([&] { return watch()->transform()->localScale().x >= 1; }, 3s))
            << "the offer has sprung open";
        EXPECT_EQ(counter(), fmt::format("{}", test.collected));
        StopOn(test.sector);
        const double before = money().total();
        // Compares addresses, which works because the loop variable refers to the vector's own
        // element. Only the first case takes a picture.
        if (&test == &cases.front()) {
            Screenshot("LevelCompleteMoney");
        }

        // The icons are gone by the time Continue shows, so the peak is gathered while waiting.
        int mostIcons = 0;
        Advertising::Get().script = {test.outcome};
        ASSERT_TRUE(Gestures::Tap(watch()));
        EXPECT_FALSE(watch()->interactable) << "one video an offer";
        ASSERT_TRUE(RunUntil(
            [&] {
                mostIcons = std::max(mostIcons, flyingIcons());
                // Both have to hold: the button is in, and the counter has finished running up to
                // its final amount.
                return continueShown() && counter() == test.counted;
            },
            12s));
        EXPECT_EQ(money().total(), before + test.extra);
        // Confirms that the balance held just the level's money before the tap, so the extra above
        // came from the video alone.
        EXPECT_EQ(before, test.collected);
        EXPECT_EQ(mostIcons, test.icons);
        ASSERT_TRUE(Gestures::Tap(panel->rvOfferPanel()->btnContinue()));
        EXPECT_EQ(ended, 1);
        // Starts a new app run, so the next case boots its panel from scratch.
        Restart();
    }
}

TEST_F(LevelCompleteMoneyTest, EachSectorTheArrowStopsOnShowsItsAmountWithATick) {
    BootPanel();
    SetVideoReady(true);
    Appear(25);
    ASSERT_TRUE(RunUntil([&] { return watch()->transform()->localScale().x >= 1; }, 3s));
    // A reference to the live counter, while the copy taken below keeps the number to compare
    // against.
    const int& ticks = Resolve<TickSound>()->plays;
    EXPECT_GT(ticks, 0) << "the sweep has entered a sector";
    const auto top = [&] { return std::string(panel->rvOfferPanel()->txtRVTop()->text()); };
    const auto bottom = [&] { return std::string(panel->rvOfferPanel()->txtRVBottom()->text()); };
    // Puts the arrow on a known sector first. The sweep could have left it on Two already, and
    // then stopping there would give no tick.
    StopOn("Five");
    const int before = ticks;
    StopOn("Two");
    EXPECT_EQ(top(), "x1.5");
    // The label shows 25 times 1.5 as it is, without the rounding applied when the money is paid.
    EXPECT_EQ(bottom(), "37.5");
    EXPECT_EQ(ticks, before + 1);
    // Stopping on the same sector again makes the bar check once more without entering a new one,
    // so no tick follows.
    StopOn("Two");
    EXPECT_EQ(ticks, before + 1) << "no new sector";
}

TEST_F(LevelCompleteMoneyTest, NoThanksComesAfterItsWaitOnTheFirstThreeLevelsOnlyAndDoesNotPulse) {
    struct Case {
        // Counts from zero, one behind the level being played: 0 and 2 stand for levels 1 and 3,
        // which wait, and 3 stands for level 4, which does not.
        int savedLevel;
        float wait;
    };
    // The delay is 3 s, and the panel waits on levels up to 3.
    const std::vector<Case> cases{{0, 3}, {2, 3}, {3, 0}};
    // Keeps the fixture's settings by calling the earlier function first; replacing it outright
    // would leave rewarded video off.
    configure = [previous = configure](GameCoreSettings& settings) {
        previous(settings);
        settings.ads.delayForNoThanksButtonAppear.SetRuntimeValue(3);
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.savedLevel);
        // Saved before the restart and boot, so the new run starts on that level.
        LevelNumSaveProperty().SetValue(test.savedLevel);
        Restart();
        BootPanel();
        SetVideoReady(true);
        Appear(25);
        Transform* noThanks = panel->rvOfferPanel()->btnNoThanks()->transform();
        ASSERT_TRUE(RunUntil([&] { return watch()->transform()->localScale().x >= 1; }, 3s));
        // The wait is measured from the watch button reaching full size to the no thanks button
        // starting to grow, with 0.1 s allowed for frame steps and polling.
        const float watchIn = Time::unscaledTime();
        ASSERT_TRUE(RunUntil([&] { return noThanks->localScale().x > 0; }, 5s));
        EXPECT_NEAR(Time::unscaledTime() - watchIn, test.wait, 0.1f);

        // Waits until the button has grown in fully, so the frames sampled below show only how it
        // behaves at rest.
        ASSERT_TRUE(RunUntil([&] { return noThanks->localScale().x >= 1; }, 1s));
        float watchMost = 0;
        float noThanksMost = 0;
        // Sixty frames are sampled for the largest scale of both buttons, since a single frame
        // could fall between two pulses. The watch button has to pass 1.05, while the other may
        // not leave 1.
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            watchMost = std::max(watchMost, watch()->transform()->localScale().x);
            noThanksMost = std::max(noThanksMost, noThanks->localScale().x);
        }
        EXPECT_GT(watchMost, 1.05f) << "the watch key pulses";
        EXPECT_FLOAT_EQ(noThanksMost, 1);
    }
}

TEST_F(LevelCompleteMoneyTest, WithoutAVideoTheCounterLeadsStraightToContinue) {
    BootPanel();
    // Set before the panel appears, so it opens with no video to offer: the counter shows the
    // plain 40, and the watch and no thanks buttons stay inactive.
    SetVideoReady(false);
    Appear(40);
    ASSERT_TRUE(RunUntil([&] { return continueShown(); }, 3s));
    EXPECT_EQ(counter(), "40");
    EXPECT_FALSE(watch()->sceneObject()->activeSelf());
    EXPECT_FALSE(panel->rvOfferPanel()->btnNoThanks()->sceneObject()->activeSelf());
    // Continue ends the panel here as well, through the same callback as after a video.
    ASSERT_TRUE(Gestures::Tap(panel->rvOfferPanel()->btnContinue()));
    EXPECT_EQ(ended, 1);
}

}

}
