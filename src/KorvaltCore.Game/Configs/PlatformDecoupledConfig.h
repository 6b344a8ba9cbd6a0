/*
 * Holds one setting as a shared value, three platform values and an optional runtime override, and
 * `value` picks among them. The override wins, then the platform's own value if `_decoupled` is
 * on, then the shared one. The choice is not cached, so a changed override shows at the next read.
 */
#pragma once

#include "Core/App.h"
#include "KorvaltCore.Game/Module.h"
#include "Scene/SceneObject.h"

namespace KorvaltCore::Game {

class PlatformDecoupledConfigBase {};

/// A setting that may differ by platform, and that code may override while the app runs. Content writes just the value
/// if it is the same everywhere.
template <class T>
class PlatformDecoupledConfig : public PlatformDecoupledConfigBase {
public:
    PlatformDecoupledConfig() = default;
    explicit PlatformDecoupledConfig(T initValue) : _commonValue(std::move(initValue)) {}

    // Returns a reference into this object, so copy the result if it must survive a change of the
    // override.
    const T& value() const {
        if (_runtimeValue) {
            return *_runtimeValue;
        }
        // Without `_decoupled` the platform counts as Desktop, which has no value of its own and
        // ends at the shared one. With 3 shared and 5 for Android, an Android device reads 3 while
        // the flag is off and 5 once it is on. With the flag on, a platform value left unset reads
        // as `T{}`, not as 3.
        switch (_decoupled ? App::Current().config().platform : DevicePlatform::Desktop) {
        case DevicePlatform::Android:
            return _androidValue;
        case DevicePlatform::Ios:
            return _iosValue;
        case DevicePlatform::WebGl:
            return _webGlValue;
        case DevicePlatform::Desktop:
            break;
        }
        return _commonValue;
    }

    void SetRuntimeValue(T value) { _runtimeValue = std::move(value); }
    void ResetRuntimeValue() { _runtimeValue.reset(); }

    void Describe(Fields& fields) {
        fields("_commonValue", _commonValue);
        fields("_androidValue", _androidValue);
        fields("_iosValue", _iosValue);
        fields("_webGlValue", _webGlValue);
        fields("_decoupled", _decoupled);
    }
    T& shorthand() { return _commonValue; }

private:
    T _commonValue{};
    T _androidValue{};
    T _iosValue{};
    T _webGlValue{};
    bool _decoupled = false;
    std::optional<T> _runtimeValue;
};

using BoolPlatformDecoupledConfig = PlatformDecoupledConfig<bool>;
using IntPlatformDecoupledConfig = PlatformDecoupledConfig<int>;
using FloatPlatformDecoupledConfig = PlatformDecoupledConfig<float>;
using StringPlatformDecoupledConfig = PlatformDecoupledConfig<std::string>;
using SceneObjectPlatformDecoupledConfig = PlatformDecoupledConfig<Ref<SceneObject>>;

}
