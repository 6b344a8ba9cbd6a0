/*
 * Resolves tuning values when a property is constructed, from the source that the property names.
 * A remote value passes from the property to the adapter, which swaps the game's key for the
 * service's and asks the bound getter. A saved value comes from one record shared by the
 * properties, under the property's own key, and must pass the type check of StoredAs. Wherever a
 * lookup finds nothing usable, the property's default takes its place.
 */
#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Models/CoreModel.h"
#include "KorvaltCore.Game/SaveProperties/SaveRecords.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"

#include <cmath>
#include <limits>

namespace KorvaltCore::Game {

class ICheatPanelGUI;
class IDebugLogConsole;

/// Where a game reads its own remote keys; a game that uses them binds one.
class IRemoteConfigGetter : public Interface {
public:
    virtual bool GetConfigValue(std::string_view key, bool defaultValue) const = 0;
    virtual int GetConfigValue(std::string_view key, int defaultValue) const = 0;
    virtual float GetConfigValue(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetConfigValue(std::string_view key, std::string defaultValue) const = 0;
};

/// Maps the game's own keys to the remote service's, through the settings' key pairs.
class RemoteConfigsAdaptController final : public CoreController {
public:
    void Inject(Injector& inject) override { inject(_remoteConfigGetter); }

    // The four accepted types are those that the getter has overloads for. Another type still
    // compiles, but throws as soon as this is called.
    template <class T>
    T GetConfigValue(std::string_view gameKey, T defaultValue) const {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                      std::is_same_v<T, std::string>) {
            const auto* pair = Find(gameKey);
            // Without a pair the getter is not asked at all, and the default is returned after
            // Find has logged the miss.
            return pair ? _remoteConfigGetter->GetConfigValue(pair->serviceKey, std::move(defaultValue)) : defaultValue;
        } else {
            throw std::invalid_argument(fmt::format("Type {} is not supported", TypeName<T>()));
        }
    }
    std::string ConvertGameKeyToServiceKey(std::string_view gameKey) const;

private:
    const GameCoreSettings::RemoteConfigs::Config* Find(std::string_view gameKey) const;

    Ref<IRemoteConfigGetter> _remoteConfigGetter;
};

/// A stored value as T, if it is one. A number beyond an integer T's range is none.
template <class T>
std::optional<T> StoredAs(const Data& data) {
    // Bool has to be tested first, because it counts as an integral type too and would otherwise
    // be read from a number.
    if constexpr (std::is_same_v<T, bool>) {
        return data.Is(Data::Kind::Bool) ? std::optional(data.boolean()) : std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        // The bounds are powers of two, which a double holds exactly. For int, digits is 31, so
        // the range runs from -2147483648 up to but not including 2147483648. A NaN fails both
        // comparisons and gives none, while a fraction in range is cut off: 2.9 becomes 2.
        const double beyond = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double lowest = std::is_signed_v<T> ? -beyond : 0.0;
        const bool fits = data.Is(Data::Kind::Number) && data.number() >= lowest && data.number() < beyond;
        return fits ? std::optional(static_cast<T>(data.number())) : std::nullopt;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return data.Is(Data::Kind::Number) ? std::optional(static_cast<T>(data.number())) : std::nullopt;
    } else {
        return data.Is(Data::Kind::Text) ? std::optional(data.text()) : std::nullopt;
    }
}

/// What every config property shares, whatever its value's type.
class ConfigPropertyBase : public CoreModel {
public:
    enum class Source { Default, Remote, Saves };
};

/// A tuning value that comes from its default, from the remote service through the adapter, or from the save.
template <class T>
class ConfigProperty : public ConfigPropertyBase {
public:
    void Inject(Injector& inject) override {
        // The adapter is optional, so that a game without remote keys can still use properties
        // whose source is Default or Saves.
        inject.Optional(remoteConfigsAdaptController);
        inject(configPropertiesSaveData);
    }
    // The source is read once here. What the service or the save holds later reaches the value
    // only through another call of SetValueFromSource.
    void Construct() override { SetValueFromSource(); }

    void SetValueFromSource() {
        switch (source()) {
        case Source::Saves:
            if (const auto stored = configPropertiesSaveData->value()->TryGetValue(key())) {
                // A stored value of the wrong kind, or out of range, is treated like a missing
                // one: the default is used and the save stays as it is.
                value = StoredAs<T>(*stored).value_or(defaultValue());
            } else {
                value = defaultValue();
            }
            return;
        case Source::Remote:
            if (remoteConfigsAdaptController) {
                value = remoteConfigsAdaptController->GetConfigValue<T>(key(), defaultValue());
            } else {
                Log::Warning("RemoteConfigsAdaptController is not injected. You should inject it or change source for "
                             "config property {}. For now default value is returned.",
                             key());
                value = defaultValue();
            }
            return;
        case Source::Default:
            value = defaultValue();
            return;
        }
        // Each enumerator returns above, so this is reached only when source() gives a value
        // outside the enumeration.
        throw std::out_of_range("Unknown config property source");
    }
    void SetDefault() { value = defaultValue(); }
    void SetValue(T newValue) { value = std::move(newValue); }
    // The value in memory changes whatever the source is. Only a property whose source is Saves
    // also stores it, since no other source would read it back; the others log a warning and stop.
    void SetValueAndSave(T newValue) {
        value = std::move(newValue);
        if (source() != Source::Saves) {
            Log::Warning("Source for config property {} is not set to Saves.", key());
            return;
        }
        configPropertiesSaveData->value()->SetValue(key(), Data(value));
    }

    T value{};

protected:
    virtual Source source() const = 0;
    virtual std::string key() const = 0;
    virtual T defaultValue() const = 0;

    Ref<RemoteConfigsAdaptController> remoteConfigsAdaptController;
    Ref<ConfigPropertiesSaveData> configPropertiesSaveData;
};

}
