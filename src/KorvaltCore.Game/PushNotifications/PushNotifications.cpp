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

void AndroidNotificationsHandler::Schedule(const NotificationModel& model, std::chrono::sys_seconds fireTime) {
    Notifications::Get().Schedule(
        {.id = model.android.id, .title = model.android.title, .text = model.android.text, .fireAt = fireTime});
}

void AndroidNotificationsHandler::Cancel(const NotificationModel& model) {
    Notifications::Get().Cancel(model.android.id);
}

bool AndroidNotificationsHandler::IsTappedOnAnyNotification() const {
    return Notifications::Get().openedFrom.has_value();
}

bool AndroidNotificationsHandler::IsTappedOnNotification(const NotificationModel& model) const {
    return Notifications::Get().openedFrom == model.android.id;
}

void VelkaPushNotificationScheduler::Inject(Injector& inject) {
    inject(_pushNotificationsHandler);
    inject(_saveData);
    inject.Optional(_cheatPanelGUI);
}

void VelkaPushNotificationScheduler::Construct() {
    _model = GameCoreSettings::def()->pushNotifications.velkaModel;
    if (!_model) {
        Log::Error("The reminder has no notification model");
        return;
    }
    _pushNotificationsHandler->Cancel(*_model);
    Schedule();
    if (_cheatPanelGUI) {
        _cheatPanelGUI->Add({this, [this](float width, float) { DrawCheats(width); }});
    }
}

void VelkaPushNotificationScheduler::Schedule() {
    const auto& record = _saveData->value();
    int count = record->scheduleCount();
    if (count > MaxScheduleCount) {
        Log::Info("Reached max amount of Velka Push Notification. No more again!");
        return;
    }
    const auto now = Time::utcNow();
    if (record->scheduled() != VelkaPushNotificationRecord::SmallestDate && now > record->scheduled()) {
        record->SetScheduleCount(++count);
    }
    const auto fireTime = now + Step * count;
    record->SetScheduled(fireTime);
    _pushNotificationsHandler->Schedule(*_model, fireTime);
    Log::Info("Velka PN scheduled: {:%F %T}. Will trigger {} hours from now.", fireTime, (Step * count).count());
}

void VelkaPushNotificationScheduler::DrawCheats(float width) {
    DebugGui& gui = DebugGui::Get();
    gui.Box(width, [&] {
        gui.Label("Velka Push Notification");
        if (gui.Button("Schedule in 5 sec")) {
            _pushNotificationsHandler->Schedule(*_model, Time::utcNow() + std::chrono::seconds(5));
        }
    });
}

}
