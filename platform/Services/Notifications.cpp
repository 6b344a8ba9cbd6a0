/*
 * Keeps the pending notifications in memory and mirrors them to a JSON list. The constructor
 * checks the stored list as a whole, converts it and drops the entries whose time has come. Later
 * changes edit the list in memory and mark it unwritten; the save phase, or the change itself when
 * made outside a frame, then writes the complete list. Channels are held in memory only.
 */
#include "Services/Notifications.h"

#include "Core/App.h"
#include "Core/Log.h"
#include "Core/Math.h"
#include "Core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// The latest time that a notification may be set for, the last second of the year 9999.
constexpr double LatestFireAt = 253'402'300'799;

/// The texts that a notification may carry; a schedule written before some of them existed lacks those.
constexpr std::string_view TextFields[] = {"title", "text", "smallIcon", "largeIcon", "channelId"};

std::string ColorText(Color color) {
    const auto byte = [](float channel) { return static_cast<unsigned>(std::lround(Math::Clamp01(channel) * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// Holds everything that `ReadNotification` relies on: `id` and `fireAt` must be there and in
// range, while the color and the texts may be missing but must have the right form if present. The
// ranges also keep the later conversions to int and to 64-bit seconds from overflowing.
bool IsNotification(const Data& item) {
    using Limits = std::numeric_limits<int>;
    if (!item.Is(Data::Kind::Map)) {
        return false;
    }
    const Data* id = item.Find("id");
    const Data* fireAt = item.Find("fireAt");
    const Data* color = item.Find("smallIconColor");
    if (!id || !IsWholeNumber(*id, Limits::min(), Limits::max()) || !fireAt ||
        !IsWholeNumber(*fireAt, 0, LatestFireAt) ||
        (color && !(color->Is(Data::Kind::Text) && Colors::Parse(color->text())))) {
        return false;
    }
    return std::ranges::all_of(TextFields, [&](std::string_view name) {
        const Data* field = item.Find(name);
        return !field || field->Is(Data::Kind::Text);
    });
}

/// A list of notifications as `Write` leaves it.
void CheckSchedule(const Data& stored) {
    if (!stored.Is(Data::Kind::List)) {
        throw DataError("it is not a list");
    }
    // One bad entry rejects the whole list, so the schedule is never loaded in part.
    for (const Data& item : stored.items()) {
        if (!IsNotification(item)) {
            throw DataError(fmt::format("a notification reads {}", item.Dump()));
        }
    }
}

// Only for items that passed `IsNotification`: the two required fields are dereferenced without a
// test. Optional fields that are missing keep the defaults of the struct.
Notifications::Notification ReadNotification(const Data& item) {
    Notifications::Notification notification{.id = Math::TruncateToInt(item.Find("id")->number()),
                                             .fireAt = std::chrono::sys_seconds(std::chrono::seconds(
                                                 static_cast<std::int64_t>(item.Find("fireAt")->number())))};
    const std::pair<std::string_view, std::string*> texts[]{
        {"title", &notification.title},         {"text", &notification.text},
        {"smallIcon", &notification.smallIcon}, {"largeIcon", &notification.largeIcon},
        {"channelId", &notification.channelId},
    };
    for (const auto& [name, field] : texts) {
        if (const Data* text = item.Find(name)) {
            *field = text->text();
        }
    }
    if (const Data* color = item.Find("smallIconColor")) {
        notification.smallIconColor = Colors::Parse(color->text()).value_or(notification.smallIconColor);
    }
    return notification;
}

}

Notifications& Notifications::Get() {
    return App::Get<Notifications>();
}

Notifications::Notifications() : _file(App::Current().config().saveDir / "notifications.json") {
    // Subscribed before the early return below, so a first start without a file also saves its
    // later changes.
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
        Notification notification = ReadNotification(item);
        // A notification due at this very second counts as delivered too.
        if (notification.fireAt <= now) {
            Log::Info("Notification {} was delivered", notification.id);
        } else {
            _pending.push_back(std::move(notification));
        }
    }
    // A difference in size means that some were delivered. Without this write they would be read,
    // and logged as delivered, again at the next start.
    if (_pending.size() != stored->items().size()) {
        Changed();
    }
}

void Notifications::RegisterChannel(const Channel& channel) {
    // Removing and appending keeps ids unique, but moves a replaced channel to the end and can
    // invalidate pointers that `FindChannel` gave out.
    std::erase_if(_channels, [&](const Channel& other) { return other.id == channel.id; });
    _channels.push_back(channel);
}

// Null if the id is not registered. The pointer leads into the vector, so it should not be kept
// across a `RegisterChannel`.
const Notifications::Channel* Notifications::FindChannel(std::string_view id) const {
    const auto found = std::ranges::find(_channels, id, &Channel::id);
    return found == _channels.end() ? nullptr : &*found;
}

void Notifications::Schedule(const Notification& notification) {
    // Only a warning: the notification is scheduled all the same. An empty channel id is accepted
    // silently.
    if (!notification.channelId.empty() && !FindChannel(notification.channelId)) {
        Log::Warning("Notification {} is set on the channel \"{}\", which is not registered", notification.id,
                     notification.channelId);
    }
    std::erase_if(_pending, [&](const Notification& other) { return other.id == notification.id; });
    _pending.push_back(notification);
    Changed();
}

void Notifications::Cancel(int id) {
    // An unknown id changes nothing and so causes no write.
    if (std::erase_if(_pending, [&](const Notification& other) { return other.id == id; }) > 0) {
        Changed();
    }
}

// Returns a copy, which stays valid when the schedule changes.
std::optional<Notifications::Notification> Notifications::Find(int id) const {
    const auto found = std::ranges::find(_pending, id, &Notification::id);
    return found == _pending.end() ? std::nullopt : std::optional(*found);
}

void Notifications::Changed() {
    _unwritten = true;
    // Within a frame the save phase does the writing, so ten changes in one frame cost one write.
    // Outside a frame there may be no such phase to wait for.
    if (!App::Current().inFrame()) {
        Write();
    }
}

// Writes the whole schedule each time, in the field names and formats that `CheckSchedule`
// accepts; a change to one needs the same change in the other, or the next start takes the file
// for damaged.
void Notifications::Write() {
    Data list = Data::List();
    for (const Notification& notification : _pending) {
        list.Add(Data::Map()
                     .Set("id", notification.id)
                     .Set("title", notification.title)
                     .Set("text", notification.text)
                     .Set("smallIcon", notification.smallIcon)
                     .Set("largeIcon", notification.largeIcon)
                     .Set("smallIconColor", ColorText(notification.smallIconColor))
                     .Set("channelId", notification.channelId)
                     .Set("fireAt", notification.fireAt.time_since_epoch().count()));
    }
    // One that fails waits for the next change: the schedule is still right in memory.
    _file.Write(list);
    _unwritten = false;
}
