#pragma once

#include "Scene/Component.h"

namespace KorvaltCore::Game {

/// A component of the owner's scene object, looked up whenever none is cached.
template <class T>
class CachedComponent {
public:
    explicit CachedComponent(const Component* owner) : _owner(owner) {}

    T* value() const {
        if (!_value) {
            _value = _owner->GetComponent<T>();
        }
        return _value;
    }

private:
    Ref<const Component> _owner;
    mutable Ref<T> _value;
};

}
