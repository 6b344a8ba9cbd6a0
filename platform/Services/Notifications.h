#pragma once

#include "Core/Math.h"
#include "Core/Object.h"
#include "Services/DataFile.h"

#include <chrono>
#include <optional>
#include <vector>

/// Local notifications, as a schedule in "notifications.json" in the save folder: at most one pending notification an
/// id, each on a channel that the app registers at every start. This host shows none; one whose time has passed when
/// the app starts counts as delivered and leaves the schedule. The app owns it. The changes of one frame reach the disk
/// together at its end; one made outside a frame goes at once. A damaged file is kept aside with a warning and the
/// schedule starts empty: the game schedules its reminder anew at every start.
///
///     Notifications::Get().RegisterChannel({.id = "reminders", .name = "Reminders"});
///     Notifications::Get().Schedule({.id = 7, .title = "Come back", .channelId = "reminders",
///                                    .fireAt = Time::utcNow() + 24h});
class Notifications final : public Object {
public:
    /// How much a notification of the channel may interrupt, from 0 (not at all) to 4 (it pops up); 3 makes a sound.
    static constexpr int DefaultImportance = 3;

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance = DefaultImportance;

        bool operator==(const Channel&) const = default;
    };

    struct Notification {
        int id = 0;
        std::string title;
        std::string text;
        /// Icon ids; empty for the app's own.
        std::string smallIcon;
        std::string largeIcon;
        /// The tint of the small icon.
        Color smallIconColor = Colors::White;
        std::string channelId;
        std::chrono::sys_seconds fireAt{};

        bool operator==(const Notification&) const = default;
    };

    static Notifications& Get();
    Notifications();

    /// Replaces the channel with the same id.
    void RegisterChannel(const Channel& channel);
    const Channel* FindChannel(std::string_view id) const;

    /// Replaces a pending one with the same id.
    void Schedule(const Notification& notification);
    void Cancel(int id);
    std::optional<Notification> Find(int id) const;
    const std::vector<Notification>& pending() const { return _pending; }

    /// The notification that the player opened the app from, if any; a host that shows notifications sets it.
    std::optional<int> openedFrom;

private:
    void Changed();
    void Write();

    DataFile _file;
    std::vector<Channel> _channels;
    std::vector<Notification> _pending;
    bool _unwritten = false;
};
