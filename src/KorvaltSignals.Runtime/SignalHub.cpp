/*
 * Finds a hub's signals by class or by class name, and passes a finished dispatch on to
 * neighbouring hubs. A signal's own pass calls Forward, which looks up the signal of the same name
 * in the parent, if the signal is marked, and then in the sub-hubs. A receiver runs its own pass
 * and forwards in turn, so the dispatch travels depth first.
 */
#include "KorvaltSignals.Runtime/SignalHub.h"

#include "Core/Log.h"

namespace KorvaltSignals {

SignalBase* SignalHub::Find(const TypeQuery& type) const {
    const auto found = std::ranges::find(_signals, &type, [](const auto& entry) { return entry.first; });
    return found == _signals.end() ? nullptr : found->second.get();
}

SignalBase& SignalHub::Bind(const TypeQuery& type, std::unique_ptr<SignalBase> signal) {
    // A duplicate is discarded, so references given out to the held signal stay valid.
    if (SignalBase* held = Find(type)) {
        Log::Error("Signal already registered for type {0}", type.name);
        return *held;
    }
    signal->SetHub(this);
    return *_signals.emplace_back(&type, std::move(signal)).second;
}

SignalBase* SignalHub::GetSignalByHash(std::string_view signalHash) const {
    const auto found =
        std::ranges::find_if(_signals, [&](const auto& entry) { return entry.second->hash() == signalHash; });
    return found == _signals.end() ? nullptr : found->second.get();
}

void SignalHub::OnToHash(std::string_view signalHash, const SignalHandler<>& handler) const {
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(signalHash))) {
        signal->On(handler);
    }
}

void SignalHub::OnceToHash(std::string_view signalHash, const SignalHandler<>& handler) const {
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(signalHash))) {
        signal->Once(handler);
    }
}

void SignalHub::OffFromHash(std::string_view signalHash, const SignalHandler<>& handler) const {
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(signalHash))) {
        signal->Off(handler);
    }
}

std::shared_ptr<SignalHub> SignalHub::CreateSub(std::string subId) {
    auto sub = std::make_shared<SignalHub>(std::move(subId));
    sub->parent = this;
    std::erase(subs, nullptr);
    subs.emplace_back(sub);
    return sub;
}

SignalBase* SignalHub::FindReceiver(std::string_view signalHash) const {
    SignalBase* signal = GetSignalByHash(signalHash);
    // Refusing marked signals keeps a dispatch that went up from coming back down into the signal
    // it came from.
    return signal && !signal->dispatchToParent() ? signal : nullptr;
}

void SignalHub::Forward(const SignalBase& signal, const void* arguments) {
    const auto handTo = [&](const SignalHub* hub) {
        if (SignalBase* receiver = hub ? hub->FindReceiver(signal.hash()) : nullptr) {
            receiver->DispatchInternal(arguments);
        }
    };
    const Owner self(this);
    if (signal.dispatchToParent()) {
        handTo(parent);
    }
    // Indexed, because a handler may create sub-hubs and reallocate the vector. While the hub
    // lives, so does `signal`, which it owns.
    for (std::size_t i = 0; self.IsAlive() && propagateToSubs && i < subs.size(); ++i) {
        handTo(subs[i]);
    }
}

}
