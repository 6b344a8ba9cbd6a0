#pragma once

#include "Core/Event.h"

/// A value that tells its subscribers when it changes. A new subscriber hears the current value at once.
///
///     ReactiveProperty<int> step;
///     step.Subscribe(this, &StepView::MoveSelector);
///     step.SetValue(2);
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T value) : _value(std::move(value)) {}

    const T& value() const { return _value; }

    void SetValue(T value) {
        if (value != _value) {
            _value = std::move(value);
            _onChange.Invoke(_value);
        }
    }

    template <class OwnerPointer, class Function>
    Subscription Subscribe(const OwnerPointer& owner, Function function) {
        const Callback<T> callback(owner, std::move(function));
        Subscription subscription = _onChange.Add(callback);
        callback(_value);
        return subscription;
    }

private:
    T _value{};
    Event<T> _onChange;
};
