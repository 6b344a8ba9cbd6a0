#include "Services/Notifications.h"

#include "Core/App.h"
#include "Core/Log.h"
#include "Core/Math.h"
#include "Core/Time.h"
#include "Services/DataFile.h"

#include <algorithm>

Notifications& Notifications::Get() {
    return App::Get<Notifications>();
}

Notifications::Notifications() : _path(App::Current().config().saveDir / "notifications.json") {
    const auto stored = DataFile::Read(_path);
    if (!stored || !stored->Is(Data::Kind::List)) {
        return;
    }
    const auto now = Time::utcNow();
    for (const Data& item : stored->items()) {
        const Data* id = item.Find("id");
        const Data* fireAt = item.Find("fireAt");
        if (!id || !fireAt || !id->Is(Data::Kind::Number) || !fireAt->Is(Data::Kind::Number)) {
            continue;
        }
        Notification notification{
            .id = Math::TruncateToInt(id->number()),
            .fireAt = std::chrono::sys_seconds(std::chrono::seconds(static_cast<std::int64_t>(fireAt->number())))};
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
        Write();
    }
}

void Notifications::Schedule(const Notification& notification) {
    std::erase_if(_pending, [&](const Notification& other) { return other.id == notification.id; });
    _pending.push_back(notification);
    Write();
}

void Notifications::Cancel(int id) {
    if (std::erase_if(_pending, [&](const Notification& other) { return other.id == id; }) > 0) {
        Write();
    }
}

std::optional<Notifications::Notification> Notifications::Find(int id) const {
    const auto found = std::ranges::find(_pending, id, &Notification::id);
    return found == _pending.end() ? std::nullopt : std::optional(*found);
}

void Notifications::Write() const {
    Data list = Data::List();
    for (const Notification& notification : _pending) {
        list.Add(Data::Map()
                     .Set("id", notification.id)
                     .Set("title", notification.title)
                     .Set("text", notification.text)
                     .Set("fireAt", notification.fireAt.time_since_epoch().count()));
    }
    DataFile::Write(_path, list);
}
