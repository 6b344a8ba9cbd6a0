/*
 * Connects the game's fetcher interface to the shared RemoteValues service. Requests and lookups
 * are handed straight on, and a completed fetch comes back through the listener added in
 * Construct, which translates the origin and dispatches onFetchCompleted. The service knows only
 * one kind of number, a double, so the float, int and long getters convert on the way in and out.
 */
#include "KorvaltCore.Game/RemoteConfig/RemoteConfig.h"

#include "Core/Math.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "Services/RemoteValues.h"

#include <cmath>
#include <limits>

namespace KorvaltCore::Game {

namespace {

RemoteConfigOrigin ConfigOrigin(RemoteOrigin origin) {
    return origin == RemoteOrigin::Remote   ? RemoteConfigOrigin::Remote
           : origin == RemoteOrigin::Cached ? RemoteConfigOrigin::Cached
                                            : RemoteConfigOrigin::Default;
}

}

void RemoteConfigFetcherEngineRC::Construct() {
    RemoteValues& values = RemoteValues::Get();
    // Fetch passes no address of its own, so this has to be set before the first one.
    values.address = GameCoreSettings::def()->remoteConfigs.address;
    values.onFetched.Add(this, [this](RemoteOrigin origin) { onFetchCompleted.Dispatch(ConfigOrigin(origin)); });
}

void RemoteConfigFetcherEngineRC::Expect(std::string_view key, Data::Kind kind) {
    RemoteValues::Get().Expect(key, kind);
}

RemoteConfigOrigin RemoteConfigFetcherEngineRC::OriginOf(std::string_view key, Data::Kind kind) const {
    return ConfigOrigin(RemoteValues::Get().OriginOf(key, kind));
}

void RemoteConfigFetcherEngineRC::Fetch() {
    RemoteValues::Get().Fetch();
}

bool RemoteConfigFetcherEngineRC::GetBool(std::string_view key, bool defaultValue) const {
    return RemoteValues::Get().GetBool(key, defaultValue);
}

float RemoteConfigFetcherEngineRC::GetFloat(std::string_view key, float defaultValue) const {
    return static_cast<float>(RemoteValues::Get().GetNumber(key, defaultValue));
}

int RemoteConfigFetcherEngineRC::GetInt(std::string_view key, int defaultValue) const {
    // A double holds each 32-bit int exactly, so the default survives the trip through the service
    // unchanged.
    return Math::TruncateToInt(RemoteValues::Get().GetNumber(key, defaultValue));
}

std::int64_t RemoteConfigFetcherEngineRC::GetLong(std::string_view key, std::int64_t defaultValue) const {
    // A server's number may lie beyond a long: it saturates, as every conversion to an integer does.
    const double number = RemoteValues::Get().GetNumber(key, static_cast<double>(defaultValue));
    using Limits = std::numeric_limits<std::int64_t>;
    // This is 2 to the power of 63, one more than the largest long. The largest long itself has no
    // exact double and would round up to this number, so the upper test compares with >= against
    // it.
    const double beyond = std::ldexp(1.0, Limits::digits);
    // NaN must be caught first: it fails both range tests below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(number)) {
        return defaultValue;
    }
    // The lowest long, minus 2 to the power of 63, is exact as a double and goes through the cast;
    // only numbers below it are clamped.
    return number >= beyond ? Limits::max() : number < -beyond ? Limits::min() : static_cast<std::int64_t>(number);
}

std::string RemoteConfigFetcherEngineRC::GetString(std::string_view key, std::string defaultValue) const {
    return RemoteValues::Get().GetString(key, std::move(defaultValue));
}

}
