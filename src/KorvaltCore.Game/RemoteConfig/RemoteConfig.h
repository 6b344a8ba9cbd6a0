#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::Game {

/// Where the values of a completed fetch came from.
enum class RemoteConfigOrigin { Default, Cached, Remote };

struct RemoteConfigFetcherSignal : TheSignal<RemoteConfigOrigin> {};

class IRemoteConfigFetcher : public Interface {
public:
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

/// One remote value. It takes the fetcher's answer at every completed fetch and signals, changed or not.
template <class T>
class RemoteConfigValue : public Implements<CoreController, IRemoteConfigValue> {
public:
    void Inject(Injector& inject) override { inject(remoteConfigFetcher); }
    void Construct() override {
        remoteConfigFetcher->onFetchCompleted.On(this, [this](RemoteConfigOrigin origin) {
            _origin = origin;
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
