#pragma once

#include "KorvaltCore.Game/Core/CoreBehaviour.h"

#include <any>

namespace KorvaltCore::Game {

class ValueProviderBase : public InjCoreBehaviour {
public:
    virtual std::any valueRaw() const = 0;
};

/// Hands out one tuning number. Its user reads it whenever it needs it; nothing is pushed.
template <class T>
class ValueProvider : public ValueProviderBase {
public:
    std::any valueRaw() const final { return value(); }
    virtual T value() const = 0;
};

using IntValueProvider = ValueProvider<int>;
using FloatValueProvider = ValueProvider<float>;

/// An authored or set number, unless a getter is installed.
template <class T>
class SetValueProvider : public ValueProvider<T> {
public:
    void Describe(Fields& fields) override {
        ValueProvider<T>::Describe(fields);
        fields("_value", _value);
    }

    T value() const override { return _getterOwner.IsAlive() && _valueGetter ? _valueGetter() : _value; }
    virtual void SetValue(T value) { _value = value; }
    /// The getter wins for as long as its owner lives. An empty one removes it.
    void SetValueGetter(Owner owner, std::function<T()> getter) {
        _getterOwner = std::move(owner);
        _valueGetter = std::move(getter);
    }

private:
    T _value{};
    Owner _getterOwner;
    std::function<T()> _valueGetter;
};

using SetIntValueProvider = SetValueProvider<int>;
using SetFloatValueProvider = SetValueProvider<float>;

}
