#pragma once

#include "Content/Resources.h"
#include "Core/App.h"
#include "KorvaltCore.Game/Module.h"

namespace KorvaltCore::Game {

/// The base of every settings asset.
class SettingsSO : public Asset {};

/// A settings class with one asset, at "Settings/" followed by its name.
template <class T>
class Settings : public SettingsSO {
public:
    /// Empty while there is no such asset; every access then tries again.
    static const Ref<T>& def() {
        Ref<T>& cached = App::Get<Cache>().cachedDefault;
        if (!cached) {
            cached = Resources::Load<T>(fmt::format("Settings/{}", SimpleName(TypeName<T>())));
        }
        return cached;
    }

private:
    struct Cache {
        Ref<T> cachedDefault;
    };
};

/// Marks a settings class whose asset a game authors only if it uses the feature. It has no effect at run time.
struct DoNotAutoCreateSettingsAssetAttribute {};

}
