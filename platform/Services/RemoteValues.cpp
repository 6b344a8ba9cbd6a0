/*
 * Fetches a JSON object, filters it by the expected types and offers it through typed getters. A
 * fetch starts a request and polls it in the update phase; the result is the filtered answer, else
 * the cached file, else an empty map. Each of these ends in `Complete`, which swaps in the values
 * and raises the event. The getters check types again, since cached values and unexpected keys
 * come through unfiltered.
 */
#include "Services/RemoteValues.h"

#include "Core/App.h"
#include "Core/Delay.h"
#include "Core/Log.h"

RemoteValues& RemoteValues::Get() {
    return App::Get<RemoteValues>();
}

namespace {

void CheckCache(const Data& cached) {
    if (!cached.Is(Data::Kind::Map)) {
        throw DataError("it is not an object");
    }
}

}

RemoteValues::RemoteValues() : _cache(App::Current().config().saveDir / "remote-values.json") {}

void RemoteValues::Fetch() {
    // Two flags of work under way: a request on the network, or a completion without an address
    // that waits for the next frame.
    if (_request || _completing) {
        return;
    }
    if (address.empty()) {
        _completing = true;
        // Put off by a frame so that a caller may subscribe to `onFetched` after calling `Fetch`.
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
    // Polling ends and the request is cleared before `Complete`, so that a listener can start a
    // new fetch from inside the event.
    _polling.Dispose();
    // A copy, because the reset below may free the request that owns the response.
    const HttpResponse response = _request->response();
    _request.reset();
    std::string problem = response.error;
    if (problem.empty()) {
        try {
            Data values = Data::Parse(response.body);
            if (values.Is(Data::Kind::Map)) {
                // The old cache is read before the write below replaces it, as it supplies the
                // values for wrongly typed keys.
                Data kept = Checked(values, _cache.Read(CheckCache).value_or(Data::Map()));
                _cache.Write(kept);
                Complete(RemoteOrigin::Remote, std::move(kept));
                return;
            }
            problem = "the answer is not an object";
        } catch (const DataError& error) {
            problem = error.what();
        }
    }
    Log::Warning("Remote values were not fetched: {}", problem);
    if (auto cached = _cache.Read(CheckCache)) {
        Complete(RemoteOrigin::Cached, std::move(*cached));
    } else {
        Complete(RemoteOrigin::Default, Data::Map());
    }
}

// Only keys in the answer are kept, so one that the server dropped also leaves the cache. If
// "showAds" is expected as Bool, is cached as true and arrives as "yes", the result holds true and
// the key is noted in `_kept`; with no cached Bool it is left out.
Data RemoteValues::Checked(const Data& answer, const Data& cached) {
    _kept.clear();
    Data kept = Data::Map();
    for (const std::string& key : answer.keys()) {
        const Data& value = *answer.Find(key);
        const auto expected = _expected.find(key);
        if (expected == _expected.end() || value.Is(expected->second)) {
            kept.Set(key, value);
            continue;
        }
        Log::Warning("Remote value \"{}\" has the wrong type and is not taken", key);
        if (const Data* earlier = cached.Find(key); earlier && earlier->Is(expected->second)) {
            kept.Set(key, *earlier);
            _kept.insert(key);
        }
    }
    return kept;
}

void RemoteValues::Complete(RemoteOrigin origin, Data values) {
    // `_kept` describes a remote answer only, for which `Checked` has just filled it; for other
    // origins it would be left over from an earlier fetch.
    if (origin != RemoteOrigin::Remote) {
        _kept.clear();
    }
    _completing = false;
    _origin = origin;
    _values = std::move(values);
    // Comes last, so that listeners already see the new values and origin.
    onFetched.Invoke(origin);
}

void RemoteValues::Expect(std::string_view key, Data::Kind kind) {
    _expected.insert_or_assign(std::string(key), kind);
}

RemoteOrigin RemoteValues::OriginOf(std::string_view key, Data::Kind kind) const {
    const Data* value = _values.Find(key);
    if (!value || !value->Is(kind)) {
        return RemoteOrigin::Default;
    }
    // A single key can be older than the rest: after a remote fetch, one that kept its earlier
    // value still reports Cached.
    return _kept.contains(key) ? RemoteOrigin::Cached : _origin;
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
    if (value && value->Is(Data::Kind::Text)) {
        return value->text();
    }
    return fallback;
}
