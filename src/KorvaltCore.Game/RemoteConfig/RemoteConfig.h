#pragma once

#include "Core/Data.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::Game {

/// Where the values of a completed fetch came from.
enum class RemoteConfigOrigin { Default, Cached, Remote };

struct RemoteConfigFetcherSignal : TheSignal<RemoteConfigOrigin> {};

class IRemoteConfigFetcher : public Interface {
public:
    /// Says which type a key's value has, so that an answer of another type keeps the cached value.
    virtual void Expect(std::string_view key, Data::Kind kind) = 0;
    /// Where the value of that type that the getters give for `key` came from.
    virtual RemoteConfigOrigin OriginOf(std::string_view key, Data::Kind kind) const = 0;
    virtual void Fetch() = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string defaultValue) const = 0;

    RemoteConfigFetcherSignal onFetchCompleted;
};

/// The remote values of the settings' address, fetched once when the project container starts and whenever a value
/// asks again.
class RemoteConfigFetcherEngineRC final : public Implements<CoreController, IRemoteConfigFetcher, IInitializable> {
public:
    void Construct() override;
    void Initialize() override { Fetch(); }

    void Expect(std::string_view key, Data::Kind kind) override;
    RemoteConfigOrigin OriginOf(std::string_view key, Data::Kind kind) const override;
    void Fetch() override;
    bool GetBool(std::string_view key, bool defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    int GetInt(std::string_view key, int defaultValue) const override;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const override;
    std::string GetString(std::string_view key, std::string defaultValue) const override;
};

class IRemoteConfigValue : public Interface {
public:
    virtual void Fetch() = 0;
};

/// One remote value. It takes the fetcher's answer at every completed fetch and signals, changed or not. Its origin is
/// that of its own key: an answer can bring some keys and leave another one to the cache or the default.
template <class T>
class RemoteConfigValue : public Implements<CoreController, IRemoteConfigValue> {
public:
    static constexpr Data::Kind Kind = std::is_same_v<T, bool>          ? Data::Kind::Bool
                                       : std::is_same_v<T, std::string> ? Data::Kind::Text
                                                                        : Data::Kind::Number;

    void Inject(Injector& inject) override { inject(remoteConfigFetcher); }
    void Construct() override {
        remoteConfigFetcher->Expect(remoteKey(), Kind);
        remoteConfigFetcher->onFetchCompleted.On(this, [this](RemoteConfigOrigin) {
            _origin = remoteConfigFetcher->OriginOf(remoteKey(), Kind);
            SetValue(GetValue());
        });
    }

    const T& value() const { return _value; }
    void SetValue(T value) {
        _value = std::move(value);
        onUpdated.Dispatch();
    }
    RemoteConfigOrigin origin() const { return _origin; }
    void Fetch() override { remoteConfigFetcher->Fetch(); }

    TheSignal<> onUpdated;

protected:
    virtual T defaultValue() const = 0;
    virtual std::string_view remoteKey() const = 0;
    virtual T GetValue() const = 0;

    Ref<IRemoteConfigFetcher> remoteConfigFetcher;

private:
    T _value{};
    RemoteConfigOrigin _origin = RemoteConfigOrigin::Default;
};

class BoolValueRC : public RemoteConfigValue<bool> {
protected:
    bool defaultValue() const override { return false; }
    bool GetValue() const override { return remoteConfigFetcher->GetBool(remoteKey(), defaultValue()); }
};

class FloatValueRC : public RemoteConfigValue<float> {
protected:
    float GetValue() const override { return remoteConfigFetcher->GetFloat(remoteKey(), defaultValue()); }
};

class IntValueRC : public RemoteConfigValue<int> {
protected:
    int GetValue() const override { return remoteConfigFetcher->GetInt(remoteKey(), defaultValue()); }
};

class LongValueRC : public RemoteConfigValue<std::int64_t> {
protected:
    std::int64_t GetValue() const override { return remoteConfigFetcher->GetLong(remoteKey(), defaultValue()); }
};

class StringValueRC : public RemoteConfigValue<std::string> {
protected:
    std::string GetValue() const override { return remoteConfigFetcher->GetString(remoteKey(), defaultValue()); }
};

/// Whether advertising may start.
class ShowAdsRC final : public BoolValueRC {
protected:
    std::string_view remoteKey() const override { return "showAds"; }
};

}
