#pragma once

#include "Core/Callback.h"
#include "KorvaltSignals.Runtime/SignalHandler.h"

#include <string>
#include <vector>

namespace KorvaltSignals {

class ISignalCallback;
class SignalHub;

using SignalCallbackPtr = std::shared_ptr<ISignalCallback>;

/// A signal as a hub sees it.
class ISignal : public Interface {
public:
    virtual SignalHub* hub() const = 0;
    virtual void SetHub(SignalHub* hub) = 0;
    /// A marked signal also goes up to the parent hub, and takes no dispatch that another hub hands on.
    virtual bool dispatchToParent() const = 0;
    virtual void SetDispatchToParent(bool value) = 0;
    /// The full name of its class, by which it is found in other hubs.
    virtual const std::string& hash() const = 0;
};

/// One subscription. The tuning calls return the same handle, so they chain.
class ISignalCallback : public Interface {
public:
    virtual int priority() const = 0;
    /// Runs left; negative for no limit.
    virtual int countdown() const = 0;
    virtual bool IsAddedToSignal() const = 0;
    virtual void On() = 0;
    virtual void Once() = 0;
    /// Throws if it is not listed.
    virtual void Off() = 0;
    /// It runs only while all such conditions hold.
    virtual SignalCallbackPtr When(Predicate predicate) = 0;
    /// It is removed once all such conditions hold, tested before its turn or, if `late`, after it.
    virtual SignalCallbackPtr OffWhen(Predicate predicate, bool late = false) = 0;
    /// Higher runs earlier; equals run in the order they subscribed.
    virtual SignalCallbackPtr Priority(int value) = 0;
    virtual SignalCallbackPtr Countdown(int value) = 0;
};

/// The subscription list and the dispatch pass, which do not depend on a signal's argument types.
class SignalBase : public Object, public ISignal {
public:
    class Callback;

    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase() override;

    SignalHub* hub() const final { return _hub; }
    void SetHub(SignalHub* hub) final;
    bool dispatchToParent() const final { return _dispatchToParent; }
    void SetDispatchToParent(bool value) final { _dispatchToParent = value; }
    const std::string& hash() const final;

    /// Listed callbacks, spent ones included.
    int count() const;
    bool Has(const SignalCallbackPtr& callback) const;
    /// Lists a callback again, as it is. Throws if it is listed.
    SignalCallbackPtr On(const SignalCallbackPtr& callback);
    SignalCallbackPtr Once(const SignalCallbackPtr& callback);
    /// Throws if it is not listed.
    SignalCallbackPtr Off(const SignalCallbackPtr& callback);
    void OffAll();
    void Sort();

protected:
    SignalCallbackPtr Find(const HandlerBase& handler) const;
    SignalCallbackPtr Add(const HandlerBase& handler, bool once, bool single);
    /// Removes every callback with an equal handler, and returns the first.
    SignalCallbackPtr Remove(const HandlerBase& handler);
    /// Runs the pass, then hands the arguments on through the hub tree. The signal may be destroyed meanwhile.
    void DispatchInternal(const void* arguments);

private:
    friend class SignalHub;
    struct Lists;

    template <class Condition>
    void RemoveWhere(Condition condition);

    std::shared_ptr<Lists> _lists; // made by the first subscription; a running pass shares it
    Ref<SignalHub> _hub;
    mutable std::string _hash;
    bool _dispatchToParent = false;
};

}
