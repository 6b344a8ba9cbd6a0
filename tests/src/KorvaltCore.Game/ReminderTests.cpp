#include "Content/Resources.h"
#include "KorvaltCore.Game/PushNotifications/PushNotifications.h"
#include "KorvaltCore.Game/SaveProperties/SaveRecords.h"
#include "LevelSupport/LevelTest.h"
#include "Services/Notifications.h"

#include <cstdlib>
#include <ctime>

namespace KorvaltCore::Game {

namespace {

using namespace std::chrono;

class ReminderTest : public LevelTest {
protected:
    ReminderTest() {
        WriteContent("Reminder",
                     R"({ "type": "NotificationModel", "android": { "id": 5, "title": "The store misses you",
            "text": "Come back.", "smallIcon": "bag", "largeIcon": "store", "smallIconColor": "#FF8000" } })");
        configure = [](GameCoreSettings& settings) {
            settings.pushNotifications.enableVelka.SetRuntimeValue(true);
            settings.pushNotifications.velkaModel = Resources::Load<NotificationModel>("Reminder");
            settings.pushNotifications.android = {
                .channelId = "later", .channelName = "Later", .channelDescription = "When the store waits"};
        };
    }
    void TearDown() override {
        SetZone(nullptr);
        LevelTest::TearDown();
    }

    /// The device's time zone, as the C library reads it; none is the machine's own.
    static void SetZone(const char* zone) {
        if (zone) {
            setenv("TZ", zone, 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    /// Starts the game at that many hours after the first start.
    void StartAt(hours sinceFirst) {
        config.startedAt = First + sinceFirst;
        Restart();
        Boot();
    }
    static std::optional<sys_seconds> PendingAt() {
        const auto pending = Notifications::Get().Find(5);
        return pending ? std::optional(pending->fireAt) : std::nullopt;
    }

    static constexpr sys_seconds First = sys_days(March / 1 / 2026);
};

TEST_F(ReminderTest, EachReminderThePlayerLetsPassPutsTheNextOneADayFurtherUntilTheSixth) {
    struct Start {
        hours at;
        std::optional<hours> pendingAt; // after the first start
    };
    const std::vector<Start> starts{
        {0h, 24h},          // first run
        {2h, 26h},          // before it is due: again a day from now
        {30h, 30h + 48h},   // it passed: two days
        {80h, 80h + 72h},   // three
        {160h, 160h + 96h}, // four
        {260h, 260h + 120h},
        {400h, 400h + 144h}, // six days, the last
        {600h, std::nullopt},
        {900h, std::nullopt},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.at.count());
        StartAt(start.at);
        const auto expected = start.pendingAt ? std::optional(First + *start.pendingAt) : std::nullopt;
        EXPECT_EQ(PendingAt(), expected);
    }
    EXPECT_EQ(CountLogged("Reached max amount of Velka Push Notification. No more again!"), 2);
}

TEST_F(ReminderTest, TheReminderComesOnTheSettingsChannelWithTheModelsIconsAndColour) {
    StartAt(0h);
    const Notifications::Channel* channel = Notifications::Get().FindChannel("later");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(*channel, (Notifications::Channel{.id = "later",
                                                .name = "Later",
                                                .description = "When the store waits",
                                                .importance = Notifications::DefaultImportance}));
    EXPECT_EQ(Notifications::DefaultImportance, 3);
    EXPECT_EQ(Notifications::Get().Find(5), (Notifications::Notification{.id = 5,
                                                                         .title = "The store misses you",
                                                                         .text = "Come back.",
                                                                         .smallIcon = "bag",
                                                                         .largeIcon = "store",
                                                                         .smallIconColor = Color::Hex(0xFF8000),
                                                                         .channelId = "later",
                                                                         .fireAt = First + 24h}));
}

// The record holds the device's clock, and the reminder fires at the moment that clock shows its time: a player who
// flies nine hours east after a start finds the reminder nine hours nearer, as a clock on the wall would have it.
TEST_F(ReminderTest, TimesAreTheDevicesClockInItsOwnZone) {
    SetZone("JST-9");
    StartAt(0h);
    EXPECT_EQ(VelkaPushNotificationSaveData().value()->scheduled(),
              local_seconds((First + 9h + 24h).time_since_epoch()));
    EXPECT_EQ(PendingAt(), First + 24h);

    SetZone("UTC0");
    StartAt(2h); // by the new zone's clock, the one set is still ahead
    EXPECT_EQ(VelkaPushNotificationSaveData().value()->scheduleCount(), 1);
    EXPECT_EQ(PendingAt(), First + 2h + 24h);
    SetZone("JST-9");
    StartAt(20h); // 05:00 the next day at home, past the 02:00 it was set for
    EXPECT_EQ(VelkaPushNotificationSaveData().value()->scheduleCount(), 2);
    EXPECT_EQ(PendingAt(), First + 20h + 48h);
}

}

}
