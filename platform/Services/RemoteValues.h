#pragma once

#include "Core/Data.h"
#include "Core/Event.h"
#include "Services/DataFile.h"
#include "Services/Http.h"

#include <map>
#include <set>

/// Where the values of a fetch came from.
enum class RemoteOrigin {
    /// Nothing was fetched or cached: every getter answers with its default.
    Default,
    /// The server gave no usable answer; the values are those of an earlier fetch, kept on the disk.
    Cached,
    Remote,
};

/// Values that a server can change without a new release: a GET to `address` that answers with one JSON object. The
/// last good answer is kept in "remote-values.json" in the save folder. With no address, a fetch gives the defaults.
/// A key whose type is expected keeps its cached value when an answer gives it another type. The app owns it.
///
///     RemoteValues& values = RemoteValues::Get();
///     values.Expect("showAds", Data::Kind::Bool);
///     values.onFetched.Add(this, [&](RemoteOrigin origin) { Use(values.GetBool("showAds", false), origin); });
///     values.Fetch();
class RemoteValues final : public Object {
public:
    static constexpr std::size_t MaxBytes = 64 * 1024;

    static RemoteValues& Get();
    RemoteValues();

    /// Empty for none.
    std::string address;
    /// A slower answer counts as none.
    float timeoutSeconds = 5;

    /// Completes in a later frame, always with `onFetched`. A fetch asked for while one runs joins it.
    void Fetch();
    Event<RemoteOrigin> onFetched;

    /// Before the fetch whose answer it should guard.
    void Expect(std::string_view key, Data::Kind kind);

    RemoteOrigin origin() const { return _origin; }
    /// Where the value that a getter of `kind` gives for `key` came from: Default when it gives its fallback.
    RemoteOrigin OriginOf(std::string_view key, Data::Kind kind) const;
    /// A missing key, or a value of another type, gives the default.
    bool GetBool(std::string_view key, bool fallback) const;
    double GetNumber(std::string_view key, double fallback) const;
    std::string GetString(std::string_view key, std::string fallback) const;

private:
    void Complete(RemoteOrigin origin, Data values);
    void Poll();
    /// The answer as it is kept: a wrongly typed expected key takes its value from `cached`, or is left out.
    Data Checked(const Data& answer, const Data& cached);

    DataFile _cache;
    std::shared_ptr<const HttpRequest> _request;
    Subscription _polling;
    bool _completing = false;
    Data _values = Data::Map();
    RemoteOrigin _origin = RemoteOrigin::Default;
    std::map<std::string, Data::Kind, std::less<>> _expected;
    /// Keys of a remote answer whose values are still the cached ones.
    std::set<std::string, std::less<>> _kept;
};
