#pragma once

#include "Core/Object.h"
#include "Services/DataFile.h"

#include <chrono>
#include <optional>
#include <vector>

/// Local notifications, as a schedule in "notifications.json" in the save folder: at most one pending notification an
/// id. This host shows none; one whose time has passed when the app starts counts as delivered and leaves the
/// schedule. The app owns it. The changes of one frame reach the disk together at its end; one made outside a frame
/// goes at once. A damaged file is kept aside with a warning and the schedule starts empty: the game schedules its
/// reminder anew at every start.
///
///     Notifications::Get().Schedule({.id = 7, .title = "Come back", .fireAt = Time::utcNow() + 24h});
class Notifications final : public Object {
public:
    struct Notification {
        int id = 0;
        std::string title;
        std::string text;
        std::chrono::sys_seconds fireAt{};

        bool operator==(const Notification&) const = default;
    };

    static Notifications& Get();
    Notifications();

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
    std::vector<Notification> _pending;
    bool _unwritten = false;
};
