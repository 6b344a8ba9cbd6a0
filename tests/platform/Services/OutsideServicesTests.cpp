/*
 * Tests the services that talk to the world outside the game: HTTP requests, remote values,
 * advertising, analytics and notifications. HTTP and remote values get their answers from a
 * loopback server whose reply is set before each request, while ads follow a script or a tap on
 * their button. Results arrive through events or finished requests in a later frame, so the tests
 * start something, run frames until it has ended and only then compare. Restarting the app shows
 * what was kept on disk.
 */
#include "Core/Delay.h"
#include "Rendering/Screen.h"
#include "Services/Advertising.h"
#include "Services/Analytics.h"
#include "Services/Http.h"
#include "Services/Notifications.h"
#include "Services/RemoteValues.h"
#include "TestSupport/AppTest.h"
#include "TestSupport/FullDisk.h"
#include "TestSupport/Gestures.h"
#include "TestSupport/LoopbackServer.h"
#include "UI/Button.h"

#include <fstream>

namespace {

using Reply = LoopbackServer::Reply;

class OutsideServicesTest : public AppTest {
protected:
    OutsideServicesTest() { Spawn(R"({ "name": "EventSystem", "components": { "EventSystem": {} } })"); }

    /// Runs until the request is done, and returns what came back.
    HttpResponse Await(const std::shared_ptr<const HttpRequest>& request) {
        EXPECT_TRUE(RunUntilOutside([&] { return request->isDone(); }));
        return request->response();
    }

    LoopbackServer server;
};

TEST_F(OutsideServicesTest, HttpAnswersInALaterFrameAndFailsOnWhatIsNotAPlainGoodAnswer) {
    struct Case {
        const char* name;
        Reply reply;
        std::string address;
        Http::Options options;
        bool ok;
    };
    // Each failing row breaks one condition: a status of 404, 5000 bytes where 1000 are allowed, a
    // reply after 0.8 seconds with a timeout of 0.2, and an address that is not HTTP.
    const std::vector<Case> cases{
        {"ok", {200, R"({"a": 1})"}, server.Address("/values"), {}, true},
        {"missing", {404, "gone"}, server.Address(), {}, false},
        {"too large", {200, std::string(5000, 'x')}, server.Address(), {.maxBytes = 1000}, false},
        {"too slow", {200, "{}", 800ms}, server.Address(), {.timeoutSeconds = 0.2f}, false},
        {"not http", {}, "file:///etc/passwd", {}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        server.SetReply(test.reply);
        const auto request = Http::Get().Fetch(test.address, test.options);
        // Even a request that is bound to fail is not done inside the call, so callers can treat
        // all answers alike.
        EXPECT_FALSE(request->isDone());
        const HttpResponse response = Await(request);
        EXPECT_EQ(response.ok(), test.ok) << response.error;
        // The body is empty on each failure, also for the 404, whose reply did carry a text.
        EXPECT_EQ(response.body, test.ok ? test.reply.body : "");
    }
}

TEST_F(OutsideServicesTest, RemoteValuesComeFromTheServerThenFromTheCacheAndAlwaysSayWhence) {
    RemoteValues& values = RemoteValues::Get();
    std::vector<RemoteOrigin> origins;
    values.onFetched.Add(this, [&](RemoteOrigin origin) { origins.push_back(origin); });
    // Fetches once and waits for one more origin than before, so an answer to an earlier fetch
    // cannot be taken for this one.
    const auto fetch = [&] {
        const std::size_t before = origins.size();
        values.Fetch();
        EXPECT_EQ(origins.size(), before); // never inside the call
        EXPECT_TRUE(RunUntilOutside([&] { return origins.size() > before; }));
        return origins.back();
    };

    // No address: the defaults.
    EXPECT_EQ(fetch(), RemoteOrigin::Default);
    EXPECT_TRUE(values.GetBool("showAds", true));

    values.address = server.Address("/config");
    // Short enough that the slow reply further down, which takes 1.5 seconds, runs into it.
    values.timeoutSeconds = 0.3f;
    // Before anything was cached, a bad answer gives the defaults too.
    server.SetReply({200, "[1, 2]"});
    // The reply is valid JSON, but a list and not an object, so it is turned down.
    EXPECT_EQ(fetch(), RemoteOrigin::Default);

    server.SetReply({200, R"({"showAds": true, "interval": 40, "name": "spring"})"});
    EXPECT_EQ(fetch(), RemoteOrigin::Remote);
    // The fallback is the opposite of the value sent, so a true can only come from the server's
    // answer.
    EXPECT_TRUE(values.GetBool("showAds", false));
    EXPECT_EQ(values.GetNumber("interval", 0), 40);
    // A value of the wrong type, or a missing one, is the default.
    EXPECT_EQ(values.GetNumber("name", 7), 7);
    EXPECT_EQ(values.GetString("missing", "none"), "none");

    // In turn: text that does not parse, an error status with a valid object, JSON that is not an
    // object, one byte more than the limit, and a good answer that comes too late.
    const std::vector<Reply> bad{{200, "{ not json"},
                                 {500, "{}"},
                                 {200, "\"text\""},
                                 {200, std::string(RemoteValues::MaxBytes + 1, ' ')},
                                 {200, R"({"showAds": false})", 1500ms}};
    for (const Reply& reply : bad) {
        SCOPED_TRACE(reply.body.substr(0, 20));
        server.SetReply(reply);
        EXPECT_EQ(fetch(), RemoteOrigin::Cached);
        // The late reply says false, so reading true shows that a refused answer leaves the cached
        // values untouched.
        EXPECT_TRUE(values.GetBool("showAds", false));
    }

    // The cache outlives the app.
    Restart();
    RemoteValues& again = RemoteValues::Get();
    again.address = server.Address("/config");
    // With the server failing from the start of this run, the interval of 40 can only have come
    // from disk.
    server.SetReply({503, ""});
    std::optional<RemoteOrigin> origin;
    again.onFetched.Add(this, [&](RemoteOrigin fetched) { origin = fetched; });
    again.Fetch();
    // An assertion that ends the test, because the next check reads the optional.
    ASSERT_TRUE(RunUntilOutside([&] { return origin.has_value(); }));
    EXPECT_EQ(*origin, RemoteOrigin::Cached);
    EXPECT_EQ(again.GetNumber("interval", 0), 40);
}

/// What an ad network's listener heard, in order.
class AdJournal : public Object {
public:
    // Interstitials and rewarded videos share the words "failed" and "closed", so ended() works
    // for both kinds.
    explicit AdJournal(Advertising& ads) {
        ads.onInterstitialShown.Add(this, [this] { Note("shown"); });
        ads.onInterstitialShowFailed.Add(this, [this] { Note("failed"); });
        ads.onInterstitialClosed.Add(this, [this] { Note("closed"); });
        ads.onRewardedStarted.Add(this, [this] { Note("started"); });
        ads.onRewarded.Add(this, [this](int amount) { Note("rewarded " + std::to_string(amount)); });
        ads.onRewardedShowFailed.Add(this, [this] { Note("failed"); });
        ads.onRewardedClosed.Add(this, [this] { Note("closed"); });
    }

    void Note(std::string event) { events.push_back(std::move(event)); }
    // Looks at the last event only: "started" or "rewarded 3" leave the show open. It is false as
    // long as nothing was heard.
    bool ended() const { return !events.empty() && (events.back() == "closed" || events.back() == "failed"); }

    std::vector<std::string> events;
};

TEST_F(OutsideServicesTest, EveryAdShowEndsInACloseOrAFailureAndAVideoPaysBeforeItCloses) {
    using Events = std::vector<std::string>;
    struct Case {
        AdKind kind;
        AdOutcome outcome;
        Events heard;
    };
    // What each outcome should sound like to a listener. Only a video watched to its end has a
    // reward, and the reward comes before the close.
    const std::vector<Case> cases{
        {AdKind::RewardedVideo, AdOutcome::Watched, {"started", "rewarded 3", "closed"}},
        {AdKind::RewardedVideo, AdOutcome::Skipped, {"started", "closed"}},
        {AdKind::RewardedVideo, AdOutcome::ShowFailed, {"failed"}},
        {AdKind::RewardedVideo, AdOutcome::ClosedAtOnce, {"started", "closed"}},
        {AdKind::Interstitial, AdOutcome::Watched, {"shown", "closed"}},
        {AdKind::Interstitial, AdOutcome::ShowFailed, {"failed"}},
        {AdKind::Interstitial, AdOutcome::ClosedAtOnce, {"shown", "closed"}},
    };
    Advertising& ads = Advertising::Get();
    ads.Initialize();
    // Initialization takes effect in the next frame, not inside the call.
    ASSERT_FALSE(ads.isInitialized());
    Step();
    ASSERT_TRUE(ads.isInitialized());
    ads.rewardAmount = 3;
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.heard));
        // A new journal for each case, so that its events begin empty and ended() cannot be
        // answered by the show before.
        AdJournal journal(ads);
        ads.script = {test.outcome};
        test.kind == AdKind::RewardedVideo ? ads.ShowRewarded("test") : ads.ShowInterstitial("test");
        // Listeners hear nothing while the show call is still running, not even a failure.
        EXPECT_TRUE(journal.events.empty());
        ASSERT_TRUE(RunUntil([&] { return journal.ended(); }, 2s));
        // A few more frames, so that an event that comes after the close would be caught by the
        // comparison.
        Step(3);
        EXPECT_EQ(journal.events, test.heard);
        EXPECT_FALSE(ads.isShowing());
    }

    // Nothing to show, or a second show while one is on screen, fails.
    AdJournal journal(ads);
    ads.SetRewardedReady(false);
    // No video is ready, so this gives the first "failed".
    ads.ShowRewarded("test");
    ASSERT_TRUE(RunUntil([&] { return journal.ended(); }, 2s));
    ads.SetRewardedReady(true);
    ads.ShowInterstitial("first");
    // The first interstitial is still on screen. The second one fails without closing it, which
    // gives "shown" and then "failed".
    ads.ShowInterstitial("second");
    ASSERT_TRUE(RunUntil([&] { return journal.events.size() == 3; }, 2s));
    EXPECT_EQ(journal.events, (Events{"failed", "shown", "failed"}));
    ASSERT_TRUE(Gestures::Tap(ads.dismissButton()));
    ASSERT_TRUE(RunUntil([&] { return journal.ended(); }, 2s));
}

TEST_F(OutsideServicesTest, ThePlayerSkipsAVideoOrWatchesItToTheEnd) {
    Advertising& ads = Advertising::Get();
    ads.Initialize();
    Step();

    AdJournal skipped(ads);
    ads.ShowRewarded("skip");
    // The button exists only once the ad is on screen, so the test waits for it before it taps.
    ASSERT_TRUE(RunUntil([&] { return ads.dismissButton() != nullptr; }));
    RunFor(1s);
    ASSERT_TRUE(Gestures::Tap(ads.dismissButton()));
    ASSERT_TRUE(RunUntil([&] { return skipped.ended(); }));
    // The tap comes after one second, before the video has ended, so it closes without a reward.
    EXPECT_EQ(skipped.events, (std::vector<std::string>{"started", "closed"}));

    AdJournal watched(ads);
    ads.ShowRewarded("watch");
    // Nobody taps here: the video runs to its end and closes by itself. The reward is 1, as no
    // amount was set.
    ASSERT_TRUE(RunUntil([&] { return watched.ended(); }, 20s));
    EXPECT_EQ(watched.events, (std::vector<std::string>{"started", "rewarded 1", "closed"}));
}

TEST_F(OutsideServicesTest, ABannerShowsOnceLoadedAndRetriesAreTheCallersChoice) {
    Advertising& ads = Advertising::Get();
    ads.Initialize();
    Step();
    int loaded = 0;
    int failed = 0;
    ads.onBannerLoaded.Add(this, [&] { ++loaded; });
    ads.onBannerLoadFailed.Add(this, [&] { ++failed; });
    ads.bannerFails = true;
    ads.LoadBanner();
    Step();
    // A failed load is reported once and leaves no banner. It is the test that calls LoadBanner
    // again below.
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(ads.isBannerShown());
    ads.bannerFails = false;
    ads.LoadBanner();
    Step();
    EXPECT_EQ(loaded, 1);
    // A banner that has loaded is shown without a call to ShowBanner.
    EXPECT_TRUE(ads.isBannerShown());
    ads.HideBanner();
    EXPECT_FALSE(ads.isBannerShown());
}

TEST_F(OutsideServicesTest, TheBannerCoversTheBottomOfTheScreenWhileItIsShown) {
    Advertising& ads = Advertising::Get();
    Step();
    EXPECT_EQ(Screen::bottomInset(), 0);
    ads.LoadBanner();
    Step();
    // 150 units on a canvas laid out for 1080 pixels across.
    EXPECT_FLOAT_EQ(Screen::bottomInset(), 75);
    EXPECT_FLOAT_EQ(Screen::openArea().min().y, 75);
    // At 1080 pixels across a unit is one pixel, so the banner covers 150. The safe area runs from
    // 100 to 100 + 1700 = 1800.
    Screen::Resize({1080, 1920}, Rect{{0, 100}, {1080, 1700}});
    EXPECT_FLOAT_EQ(Screen::bottomInset(), 150);
    // The larger of the two margins counts, not their sum: the banner's 150 already covers the 100
    // below the safe area.
    EXPECT_FLOAT_EQ(Screen::openArea().min().y, 150);
    EXPECT_FLOAT_EQ(Screen::openArea().max().y, 1800);
    ads.HideBanner();
    // The inset stands for the banner alone. It is 0 again although the safe area still begins at
    // 100.
    EXPECT_EQ(Screen::bottomInset(), 0);
    EXPECT_FLOAT_EQ(Screen::openArea().min().y, 100) << "the safe area";
    // Brings the hidden banner back at once, without loading it again.
    ads.ShowBanner();
    EXPECT_FLOAT_EQ(Screen::bottomInset(), 150);
    ads.DestroyBanner();
    EXPECT_EQ(Screen::bottomInset(), 0);
}

TEST_F(OutsideServicesTest, AnalyticsLinesStayUnderTheirCap) {
    // The cap is 2000 bytes, far less than 200 lines need, so the log has to drop old lines along
    // the way.
    AnalyticsLog log("test.jsonl", 2000);
    for (int i = 0; i < 200; ++i) {
        log.Send("step", Data::Map().Set("index", i));
    }
    const std::vector<Data> lines = log.ReadAll();
    ASSERT_FALSE(lines.empty());
    // The newest line comes last and is never the one that is dropped.
    EXPECT_EQ(lines.back().Find("index")->number(), 199);
    EXPECT_EQ(lines.back().Find("event")->text(), "step");
    EXPECT_TRUE(lines.back().Find("at")->Is(Data::Kind::Text));
    EXPECT_LE(std::filesystem::file_size(log.path()), 2100);
    // The cap holds for each of the two files, the current one and the one ending in .old, with
    // 100 bytes of leeway.
    EXPECT_LE(std::filesystem::file_size(log.path().string() + ".old"), 2100);
}

TEST_F(OutsideServicesTest, AnalyticsLinesThatADiskCannotTakeAreReportedOnce) {
    AnalyticsLog log("test.jsonl", 2000);
    {
        // The disk refuses writes until the end of this block, so the three lines in the loop are
        // lost.
        const FullDisk full;
        for (int i = 0; i < 3; ++i) {
            log.Send("step", Data::Map().Set("index", i));
        }
    }
    // The first line that can be written again also ends the failure, which is logged once. A
    // later failure would be reported anew.
    log.Send("step", Data::Map().Set("index", 3));
    EXPECT_EQ(CountLogged("Cannot write"), 1);
    EXPECT_EQ(CountLogged("test.jsonl can be written again"), 1);
    ASSERT_FALSE(log.ReadAll().empty());
    EXPECT_EQ(log.ReadAll().back().Find("index")->number(), 3);
}

TEST_F(OutsideServicesTest, TheNotificationScheduleOutlivesTheAppUntilItsTimeHasPassed) {
    // A fixed time instead of the real clock. The app takes it from the configuration when it
    // starts, so each change below is followed by a restart.
    const auto start = std::chrono::sys_seconds(std::chrono::hours(1000));
    config.startedAt = start;
    Restart();
    Notifications::Get().Schedule({.id = 1, .title = "Soon", .fireAt = start + 2h});
    Notifications::Get().Schedule({.id = 2, .title = "Later", .fireAt = start + 48h});
    // Uses the id 1 again, which replaces the first entry: two notifications are pending after the
    // restart, not three.
    Notifications::Get().Schedule({.id = 1, .title = "Replaced", .fireAt = start + 3h});

    config.startedAt = start + 1h;
    Restart();
    ASSERT_EQ(Notifications::Get().pending().size(), 2);
    EXPECT_EQ(Notifications::Get().Find(1)->title, "Replaced");

    config.startedAt = start + 4h;
    Restart();
    // Four hours after the start the one set for three hours is over and dropped, while the one
    // for 48 hours stays.
    EXPECT_FALSE(Notifications::Get().Find(1));
    EXPECT_EQ(Notifications::Get().Find(2)->fireAt, start + 48h);
    Notifications::Get().Cancel(2);
    Restart();
    // A cancellation is written to disk too, so the notification does not come back.
    EXPECT_TRUE(Notifications::Get().pending().empty());
}

// What the device shows of a notification lasts with it, and a schedule written before notifications had icons, a
// colour and a channel still loads, with the app's own icons, white and no channel.
TEST_F(OutsideServicesTest, ANotificationKeepsItsIconsColourAndChannelAndAnOlderScheduleStillLoads) {
    const auto start = std::chrono::sys_seconds(std::chrono::hours(1000));
    config.startedAt = start;
    Restart();
    // Each field has a value of its own, including a colour that is not opaque, so a field that
    // was not saved would show up in the comparison.
    const Notifications::Notification full{.id = 1,
                                           .title = "Soon",
                                           .text = "Come back",
                                           .smallIcon = "bag",
                                           .largeIcon = "store",
                                           .smallIconColor = Color::Hex(0x3366CC, 0.8f),
                                           .channelId = "reminders",
                                           .fireAt = start + 2h};
    Notifications::Get().Schedule(full);
    // Scheduling on an unknown channel is logged but not refused.
    EXPECT_EQ(CountLogged("Notification 1 is set on the channel \"reminders\", which is not registered"), 1);
    Notifications::Get().RegisterChannel({.id = "reminders", .name = "Reminders"});
    Notifications::Get().Schedule(full);
    // Still one line in the log: with the channel registered, the second call adds none.
    EXPECT_EQ(CountLogged("which is not registered"), 1);
    Restart();
    EXPECT_EQ(Notifications::Get().Find(1), full);

    // The app is stopped first, so that the file written by hand is what the next start reads.
    Stop();
    // The time is stored in whole seconds since the epoch: 1005 hours are 3618000. It lies ahead
    // of the configured start, so the entry is not dropped as past.
    std::ofstream(config.saveDir / "notifications.json")
        << R"([{"id": 4, "title": "Old", "text": "From before", "fireAt": )" << (start + 5h).time_since_epoch().count()
        << "}]";
    Restart();
    EXPECT_EQ(Notifications::Get().Find(4),
              (Notifications::Notification{.id = 4, .title = "Old", .text = "From before", .fireAt = start + 5h}));
    // Fields that are absent do not make the file count as damaged.
    EXPECT_EQ(CountLogged("is damaged"), 0);
}

}
