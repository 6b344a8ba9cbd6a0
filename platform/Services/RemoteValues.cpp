#include "Services/RemoteValues.h"

#include "Core/App.h"
#include "Core/Delay.h"
#include "Core/Log.h"
#include "Services/DataFile.h"

RemoteValues& RemoteValues::Get() {
    return App::Get<RemoteValues>();
}

RemoteValues::RemoteValues() : _cachePath(App::Current().config().saveDir / "remote-values.json") {}

void RemoteValues::Fetch() {
    if (_request || _completing) {
        return;
    }
    if (address.empty()) {
        _completing = true;
        Delay::NextFrame({this, [this] { Complete(RemoteOrigin::Default, Data::Map()); }});
        return;
    }
    _request = Http::Get().Fetch(address, {.timeoutSeconds = timeoutSeconds, .maxBytes = MaxBytes});
    _polling = App::Current().On(FramePhase::Update).Add(this, &RemoteValues::Poll);
}

void RemoteValues::Poll() {
    if (!_request->isDone()) {
        return;
    }
    _polling.Dispose();
    const HttpResponse response = _request->response();
    _request.reset();
    std::string problem = response.error;
    if (problem.empty()) {
        try {
            Data values = Data::Parse(response.body);
            if (values.Is(Data::Kind::Map)) {
                DataFile::Write(_cachePath, values);
                Complete(RemoteOrigin::Remote, std::move(values));
                return;
            }
            problem = "the answer is not an object";
        } catch (const DataError& error) {
            problem = error.what();
        }
    }
    Log::Warning("Remote values were not fetched: {}", problem);
    if (auto cached = DataFile::Read(_cachePath); cached && cached->Is(Data::Kind::Map)) {
        Complete(RemoteOrigin::Cached, std::move(*cached));
    } else {
        Complete(RemoteOrigin::Default, Data::Map());
    }
}

void RemoteValues::Complete(RemoteOrigin origin, Data values) {
    _completing = false;
    _origin = origin;
    _values = std::move(values);
    onFetched.Invoke(origin);
}

bool RemoteValues::GetBool(std::string_view key, bool fallback) const {
    const Data* value = _values.Find(key);
    return value && value->Is(Data::Kind::Bool) ? value->boolean() : fallback;
}

double RemoteValues::GetNumber(std::string_view key, double fallback) const {
    const Data* value = _values.Find(key);
    return value && value->Is(Data::Kind::Number) ? value->number() : fallback;
}

std::string RemoteValues::GetString(std::string_view key, std::string fallback) const {
    const Data* value = _values.Find(key);
    return value && value->Is(Data::Kind::Text) ? value->text() : fallback;
}
