#pragma once

#include "Core/Callback.h"
#include "Core/Log.h"

#include <memory>
#include <vector>

/// A handle that ends a subscription or a timed wait early. Dropping the handle does not end it.
class Subscription {
public:
    struct State {
        Owner owner;
        bool disposed = false;

        bool IsActive() const { return !disposed && owner.IsAlive(); }
    };

    Subscription() = default;
    explicit Subscription(std::shared_ptr<State> state) : _state(std::move(state)) {}

    /// Safe on an empty or finished handle.
    void Dispose();
    bool IsActive() const { return _state && _state->IsActive(); }

private:
    std::shared_ptr<State> _state;
};

/// The platform's plain list of listeners, called in the order they were added. A listener goes with its owner; one
/// added during a call first hears the next; one that throws is logged and the rest still run.
///
///     Event<float> onValueChanged;
///     onValueChanged.Add(this, &VolumeView::Show);
///     onValueChanged.Invoke(0.5f);
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    template <class OwnerPointer, class Function>
    Subscription Add(const OwnerPointer& owner, Function function) {
        return Add(Callback<Args...>(owner, std::move(function)));
    }

    Subscription Add(Callback<Args...> callback) {
        if (!_list) {
            _list = std::make_shared<List>();
        }
        _list->DropEnded();
        auto listener = std::make_shared<Listener>();
        listener->owner = callback.owner();
        listener->callback = std::move(callback);
        _list->listeners.push_back(listener);
        return Subscription(std::move(listener));
    }

    /// Removes every listener of that owner.
    void Remove(const Owner& owner) {
        for (std::size_t i = 0; _list && i < _list->listeners.size(); ++i) {
            _list->listeners[i]->disposed |= _list->listeners[i]->owner == owner;
        }
    }

    void Clear() {
        for (std::size_t i = 0; _list && i < _list->listeners.size(); ++i) {
            _list->listeners[i]->disposed = true;
        }
    }

    void Invoke(Args... args) const {
        if (!_list) {
            return;
        }
        const auto list = _list; // a listener may destroy the event
        ++list->runningCalls;
        for (std::size_t i = 0, end = list->listeners.size(); i < end; ++i) {
            if (const Listener& listener = *list->listeners[i]; !listener.disposed) {
                Log::Guard([&] { listener.callback(args...); });
            }
        }
        --list->runningCalls;
        list->DropEnded();
    }

    int count() const {
        int active = 0;
        for (std::size_t i = 0; _list && i < _list->listeners.size(); ++i) {
            active += _list->listeners[i]->IsActive();
        }
        return active;
    }

private:
    struct Listener : Subscription::State {
        Callback<Args...> callback;
    };

    struct List {
        std::vector<std::shared_ptr<Listener>> listeners;
        int runningCalls = 0;

        void DropEnded() {
            if (runningCalls == 0) {
                std::erase_if(listeners, [](const auto& listener) { return !listener->IsActive(); });
            }
        }
    };

    std::shared_ptr<List> _list;
};
