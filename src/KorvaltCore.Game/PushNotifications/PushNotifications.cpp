/*
 * Describes a notification for each platform, passes it to the Android notification service, and
 * keeps one reminder scheduled ahead. At each start the scheduler cancels the earlier reminder and
 * sets a new one, counted from the present time. A saved count and date carry over between runs
 * and decide how far ahead it goes, and when reminders end.
 */
#include "KorvaltCore.Game/PushNotifications/PushNotifications.h"

#include "Core/Time.h"
#include "DebugUI/DebugGui.h"
#include "KorvaltCore.Game/API/ICheatPanelGUI.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "Services/Notifications.h"

#include <fmt/chrono.h>

namespace KorvaltCore::Game {

CONTENT_TYPE(NotificationModel);

void NotificationModel::Android::Describe(Fields& fields) {
    fields("id", id);
    fields("title", title);
    fields("text", text);
    fields("smallIcon", smallIcon);
    fields("largeIcon", largeIcon);
    fields("smallIconColor", smallIconColor);
}

void NotificationModel::Ios::Describe(Fields& fields) {
    fields("id", id);
    fields("title", title);
    fields("subTitle", subTitle);
    fields("body", body);
    fields("showInForeground", showInForeground);
    fields("categoryIdentifier", categoryIdentifier);
    fields("threadIdentifier", threadIdentifier);
}

void NotificationModel::Describe(Fields& fields) {
    fields("android", android);
    fields("ios", ios);
}

void AndroidNotificationsHandler::Construct() {
    const auto& channel = GameCoreSettings::def()->pushNotifications.android;
    // Uses the same channel id that Schedule passes on; Android does not show a notification whose
    // channel is not registered, so this has to come first.
    Notifications::Get().RegisterChannel({.id = channel.channelId,
                                          .name = channel.channelName,
                                          .description = channel.channelDescription,
                                          .importance = Notifications::DefaultImportance});
}

void AndroidNotificationsHandler::Schedule(const NotificationModel& model, std::chrono::local_seconds fireTime) {
    const NotificationModel::Android& content = model.android;
    // The caller's time is a local reading and is converted to UTC here: 18:00 in a zone two hours
    // ahead goes out as 16:00.
    Notifications::Get().Schedule({.id = content.id,
                                   .title = content.title,
                                   .text = content.text,
                                   .smallIcon = content.smallIcon,
                                   .largeIcon = content.largeIcon,
                                   .smallIconColor = content.smallIconColor,
                                   .channelId = GameCoreSettings::def()->pushNotifications.android.channelId,
                                   .fireAt = Time::ToUtc(fireTime)});
}

void AndroidNotificationsHandler::Cancel(const NotificationModel& model) {
    Notifications::Get().Cancel(model.android.id);
}

bool AndroidNotificationsHandler::IsTappedOnAnyNotification() const {
    return Notifications::Get().openedFrom.has_value();
}

bool AndroidNotificationsHandler::IsTappedOnNotification(const NotificationModel& model) const {
    // An empty optional equals no id, so this is false when no notification opened the game.
    return Notifications::Get().openedFrom == model.android.id;
}

void VelkaPushNotificationScheduler::Inject(Injector& inject) {
    inject(pushNotificationsHandler);
    inject(saveData);
    inject.Optional(cheatPanelGUI);
}

void VelkaPushNotificationScheduler::Construct() {
    model = GameCoreSettings::def()->pushNotifications.velkaModel;
    // Schedule and the cheat button use the model without a check, so neither is reached without
    // one.
    if (!model) {
        Log::Error("The reminder has no notification model");
        return;
    }
    // Has to come before Schedule: both use the same model, and cancelling afterwards would remove
    // the new reminder. It also runs when the count has passed its maximum, so no old reminder is
    // left then.
    pushNotificationsHandler->Cancel(*model);
    Schedule();
    if (cheatPanelGUI) {
        cheatPanelGUI->Add({this, [this](float width, float) { DrawCheats(width); }});
    }
}

void VelkaPushNotificationScheduler::Schedule() {
    const auto& record = saveData->value();
    int count = record->scheduleCount();
    // Tested before the count can rise, so a count equal to the maximum still gets a reminder.
    if (count > MaxScheduleCount) {
        Log::Info("Reached max amount of Velka Push Notification. No more again!");
        return;
    }
    const auto now = Time::localNow();
    // The count rises only once the last reminder's time has passed; coming back sooner just moves
    // the reminder. Without the first test, a record still holding SmallestDate would pass for a
    // reminder already due.
    if (record->scheduled() != VelkaPushNotificationRecord::SmallestDate && now > record->scheduled()) {
        record->SetScheduleCount(++count);
    }
    // The wait grows with the count: if Step were 24 hours, a count of 1 would give 24 hours and a
    // count of 2 would give 48.
    const auto fireTime = now + Step * count;
    record->SetScheduled(fireTime);
    pushNotificationsHandler->Schedule(*model, fireTime);
    const std::chrono::sys_seconds shown(fireTime.time_since_epoch()); // the same reading, for the log
    Log::Info("Velka PN scheduled: {:%F %T}. Will trigger {} hours from now.", shown, (Step * count).count());
}

void VelkaPushNotificationScheduler::DrawCheats(float width) {
    DebugGui& gui = DebugGui::Get();
    gui.Box(width, [&] {
        gui.Label("Velka Push Notification");
        if (gui.Button("Schedule in 5 sec")) {
            // Goes straight to the handler, so the saved count and date stay as they were.
            pushNotificationsHandler->Schedule(*model, Time::localNow() + std::chrono::seconds(5));
        }
    });
}

}
