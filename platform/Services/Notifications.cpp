#include "Services/Notifications.h"

#include "Core/App.h"
#include "Core/Log.h"
#include "Core/Math.h"
#include "Core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace {

/// The latest time that a notification may be set for, the last second of the year 9999.
constexpr double LatestFireAt = 253'402'300'799;

/// A list of notifications as `Write` leaves it.
void CheckSchedule(const Data& stored) {
    using Limits = std::numeric_limits<int>;
    if (!stored.Is(Data::Kind::List)) {
        throw DataError("it is not a list");
    }
    for (const Data& item : stored.items()) {
        const Data* id = item.Find("id");
        const Data* fireAt = item.Find("fireAt");
        const Data* title = item.Find("title");
        const Data* text = item.Find("text");
        if (!item.Is(Data::Kind::Map) || !id || !IsWholeNumber(*id, Limits::min(), Limits::max()) || !fireAt ||
            !IsWholeNumber(*fireAt, 0, LatestFireAt) || (title && !title->Is(Data::Kind::Text)) ||
            (text && !text->Is(Data::Kind::Text))) {
            throw DataError(fmt::format("a notification reads {}", item.Dump()));
        }
    }
}

}

Notifications& Notifications::Get() {
    return App::Get<Notifications>();
}

Notifications::Notifications() : _file(App::Current().config().saveDir / "notifications.json") {
    App::Current().On(FramePhase::Save).Add(this, [this] {
        if (_unwritten) {
            Write();
        }
    });
    const auto stored = _file.Read(CheckSchedule);
    if (!stored) {
        return;
    }
    const auto now = Time::utcNow();
    for (const Data& item : stored->items()) {
        Notification notification{.id = Math::TruncateToInt(item.Find("id")->number()),
                                  .fireAt = std::chrono::sys_seconds(
                                      std::chrono::seconds(static_cast<std::int64_t>(item.Find("fireAt")->number())))};
        if (const Data* title = item.Find("title")) {
            notification.title = title->text();
        }
        if (const Data* text = item.Find("text")) {
            notification.text = text->text();
        }
        if (notification.fireAt <= now) {
            Log::Info("Notification {} was delivered", notification.id);
        } else {
            _pending.push_back(std::move(notification));
        }
    }
    if (_pending.size() != stored->items().size()) {
        Changed();
    }
}

void Notifications::Schedule(const Notification& notification) {
    std::erase_if(_pending, [&](const Notification& other) { return other.id == notification.id; });
    _pending.push_back(notification);
    Changed();
}

void Notifications::Cancel(int id) {
    if (std::erase_if(_pending, [&](const Notification& other) { return other.id == id; }) > 0) {
        Changed();
    }
}

std::optional<Notifications::Notification> Notifications::Find(int id) const {
    const auto found = std::ranges::find(_pending, id, &Notification::id);
    return found == _pending.end() ? std::nullopt : std::optional(*found);
}

void Notifications::Changed() {
    _unwritten = true;
    if (!App::Current().inFrame()) {
        Write();
    }
}

void Notifications::Write() {
    Data list = Data::List();
    for (const Notification& notification : _pending) {
        list.Add(Data::Map()
                     .Set("id", notification.id)
                     .Set("title", notification.title)
                     .Set("text", notification.text)
                     .Set("fireAt", notification.fireAt.time_since_epoch().count()));
    }
    // One that fails waits for the next change: the schedule is still right in memory.
    _file.Write(list);
    _unwritten = false;
}
