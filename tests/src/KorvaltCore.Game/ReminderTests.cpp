#include "Content/Resources.h"
#include "KorvaltCore.Game/PushNotifications/PushNotifications.h"
#include "LevelSupport/LevelTest.h"
#include "Services/Notifications.h"

namespace KorvaltCore::Game {

namespace {

using namespace std::chrono;

class ReminderTest : public LevelTest {
protected:
    ReminderTest() {
        WriteContent("Reminder",
                     R"({ "type": "NotificationModel", "android": { "id": 5, "title": "The store misses you" } })");
        configure = [](GameCoreSettings& settings) {
            settings.pushNotifications.enableVelka.SetRuntimeValue(true);
            settings.pushNotifications.velkaModel = Resources::Load<NotificationModel>("Reminder");
        };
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

}

}
