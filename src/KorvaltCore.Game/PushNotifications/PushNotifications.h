#pragma once

#include "KorvaltCore.Game/Configs/DataConfig.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/SaveProperties/SaveRecords.h"

#include <chrono>

namespace KorvaltCore::Game {

class ICheatPanelGUI;

/// What a local notification says.
class NotificationModel final : public DataConfig {
public:
    struct Android {
        void Describe(Fields& fields);

        int id = 0;
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        Color smallIconColor = Colors::White;
    };

    struct Ios {
        void Describe(Fields& fields);

        std::string id;
        std::string title;
        std::string subTitle;
        std::string body;
        bool showInForeground = false;
        std::string categoryIdentifier;
        std::string threadIdentifier;
    };

    void Describe(Fields& fields) override;

    Android android;
    Ios ios;
};

/// Local notifications. Times are the device's wall-clock time.
class IPushNotificationsHandler : public Interface {
public:
    virtual void Schedule(const NotificationModel& model, std::chrono::local_seconds fireTime) = 0;
    virtual void Cancel(const NotificationModel& model) = 0;
    virtual bool IsTappedOnAnyNotification() const = 0;
    virtual bool IsTappedOnNotification(const NotificationModel& model) const = 0;
};

/// Local notifications through the device's schedule, one pending for each id, on the channel of the settings, which
/// it registers when it is made.
class AndroidNotificationsHandler final : public Implements<CoreController, IPushNotificationsHandler> {
public:
    void Construct() override;
    void Schedule(const NotificationModel& model, std::chrono::local_seconds fireTime) override;
    void Cancel(const NotificationModel& model) override;
    bool IsTappedOnAnyNotification() const override;
    bool IsTappedOnNotification(const NotificationModel& model) const override;
};

/// Keeps one reminder pending: each start sets it 24 hours ahead for every reminder the player let pass, up to six
/// days, and after that never again.
class VelkaPushNotificationScheduler final : public CoreController {
public:
    static constexpr int MaxScheduleCount = 5;
    static constexpr std::chrono::hours Step{24};

    void Inject(Injector& inject) override;
    void Construct() override;

    void Schedule();

private:
    void DrawCheats(float width);

    Ref<IPushNotificationsHandler> pushNotificationsHandler;
    Ref<VelkaPushNotificationSaveData> saveData;
    Ref<ICheatPanelGUI> cheatPanelGUI;
    Ref<NotificationModel> model;
};

}
