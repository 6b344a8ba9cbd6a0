#pragma once

#include "KorvaltSignals.Runtime/Signals.h"

namespace KorvaltSignals {

/// Holds one signal of each class, and hands dispatches down a tree of hubs, though only through hubs that hold the
/// class. Whoever asked for a sub-hub owns it, and it leaves the tree when it dies.
///
///     hub->Get<KCSgnl::LevelSignals::Ready>().On(this, &Tutorial::Begin);
///     hub->Get<KCSgnl::LevelSignals::Ready>().Dispatch(level);
class SignalHub final : public Object {
public:
    explicit SignalHub(std::string id) : id(std::move(id)) {}

    /// Made on first request.
    template <class SType>
    SType& Get() {
        SignalBase* signal = Find(TypeQuery::Of<SType>());
        return static_cast<SType&>(signal ? *signal : Bind<SType>());
    }

    /// Logs an error, and returns the signal it holds, if the class is registered already.
    template <class SType>
    SignalBase& Bind() {
        return Bind(TypeQuery::Of<SType>(), std::unique_ptr<SignalBase>(new SType()));
    }

    SignalBase* GetSignalByHash(std::string_view signalHash) const;

    /// These three do nothing unless the hub holds such a signal and it has no arguments.
    void OnToHash(std::string_view signalHash, const SignalHandler<>& handler) const;
    void OnceToHash(std::string_view signalHash, const SignalHandler<>& handler) const;
    void OffFromHash(std::string_view signalHash, const SignalHandler<>& handler) const;

    /// Does nothing unless the hub holds such a signal, with these argument types, and it is not marked to go up.
    template <class... Args>
    void DispatchToHash(std::string_view signalHash, Args... args) const {
        if (auto* signal = dynamic_cast<ASignal<Args...>*>(FindReceiver(signalHash))) {
            signal->Dispatch(std::move(args)...);
        }
    }

    [[nodiscard]] std::shared_ptr<SignalHub> CreateSub(std::string subId);

    const std::string id;
    Ref<SignalHub> parent;
    std::vector<Ref<SignalHub>> subs;
    bool propagateToSubs = true;

private:
    friend class SignalBase;

    SignalBase* Find(const TypeQuery& type) const;
    SignalBase& Bind(const TypeQuery& type, std::unique_ptr<SignalBase> signal);
    SignalBase* FindReceiver(std::string_view signalHash) const;
    void Forward(const SignalBase& signal, const void* arguments);

    std::vector<std::pair<const TypeQuery*, std::unique_ptr<SignalBase>>> _signals;
};

}
