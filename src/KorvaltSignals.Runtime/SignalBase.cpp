/*
 * Keeps a signal's subscriptions in priority order and runs them. Subscribing, removing and
 * sorting change the live list, while a dispatch walks a snapshot of it, so a handler may do any
 * of these in mid-pass: what it adds waits for a later pass, and what it removes is skipped
 * through the callback's `listed` flag. After the handlers, the pass drops spent and ownerless
 * callbacks and hands the arguments to the hub, if there is one. The list and the snapshot stay
 * valid even if a handler destroys the signal.
 */
#include "KorvaltSignals.Runtime/SignalBase.h"

#include "KorvaltSignals.Runtime/SignalHub.h"

namespace KorvaltSignals {

// Subscription and handle in one. The signal's list and its callers share it, so it can outlast
// its listing and be listed again.
class SignalBase::Callback final : public ISignalCallback, public std::enable_shared_from_this<Callback> {
public:
    Callback(SignalBase* signal, HandlerBase handler) : handler(std::move(handler)), _signal(signal) {}

    int priority() const override { return _priority; }
    int countdown() const override { return _countdown; }
    bool IsAddedToSignal() const override { return listed && handler.IsAlive(); }
    bool BelongsTo(const SignalBase* signal) const { return _signal == signal; }

    void On() override { _signal->On(shared_from_this()); }
    void Once() override { _signal->Once(shared_from_this()); }
    void Off() override { _signal->Off(shared_from_this()); }

    SignalCallbackPtr When(Predicate predicate) override {
        _whenPredicate.push_back(std::move(predicate));
        return shared_from_this();
    }

    SignalCallbackPtr OffWhen(Predicate predicate, bool late) override {
        (late ? _offWhenLatePredicate : _offWhenEarlyPredicate).push_back(std::move(predicate));
        return shared_from_this();
    }

    SignalCallbackPtr Priority(int value) override {
        _priority = value;
        // A handle can outlive its signal; then only the number changes.
        if (_signal) {
            _signal->Sort();
        }
        return shared_from_this();
    }

    SignalCallbackPtr Countdown(int value) override {
        _countdown = value;
        return shared_from_this();
    }

    /// Listed, its run conditions hold and it is not spent; each test is made only if the one before held.
    bool CanEmit() const { return IsAddedToSignal() && IsWhenFulfilled() && IsCountdownFulfilled(); }

    void BeforeTryEmit() {
        // A dead owner's conditions are not asked, since they may refer to it.
        if (handler.IsAlive() && IsOffWhenEarlyFulfilled()) {
            OffIfListed();
        }
    }

    void EmitStart() {}

    void EmitEnd() {
        // A negative countdown never moves. The handler has returned by now, so a Countdown(3) set
        // inside it leaves 2 runs.
        if (_countdown > 0) {
            --_countdown;
        }
    }

    /// Runs whether or not the handler ran in this pass.
    void AfterTryEmit() {
        if (handler.IsAlive() && IsOffWhenLateFulfilled()) {
            OffIfListed();
        }
    }

    bool IsWhenFulfilled() const { return AllHold(_whenPredicate); }
    // all_of holds for an empty list, so without the first test a callback with no such condition
    // would be removed at once.
    bool IsOffWhenEarlyFulfilled() const { return !_offWhenEarlyPredicate.empty() && AllHold(_offWhenEarlyPredicate); }
    bool IsOffWhenLateFulfilled() const { return !_offWhenLatePredicate.empty() && AllHold(_offWhenLatePredicate); }
    bool IsCountdownFulfilled() const { return _countdown != 0; }

    const HandlerBase handler;
    bool listed = false;

private:
    /// Stops at the first condition that fails.
    static bool AllHold(const std::vector<Predicate>& predicates) {
        return std::ranges::all_of(predicates, [](const Predicate& predicate) { return predicate(); });
    }

    /// An earlier handler of the pass may have removed this callback already, or destroyed its signal, which is no
    /// error.
    void OffIfListed() {
        if (IsAddedToSignal()) {
            Off();
        }
    }

    Ref<SignalBase> _signal;
    int _priority = 0;
    int _countdown = -1;
    std::vector<Predicate> _whenPredicate;
    std::vector<Predicate> _offWhenEarlyPredicate;
    std::vector<Predicate> _offWhenLatePredicate;
};

struct SignalBase::Lists {
    using List = std::vector<std::shared_ptr<Callback>>;

    /// Borrows a snapshot buffer for one pass, and gives it back however the pass ends.
    class Snapshot {
    public:
        explicit Snapshot(Lists& lists) : _lists(lists) {
            if (!lists.spareSnapshots.empty()) {
                callbacks = std::move(lists.spareSnapshots.back());
                lists.spareSnapshots.pop_back();
            }
            // Assigning reuses the borrowed buffer's capacity. Nested passes each take their own,
            // so the spares grow only to the deepest nesting.
            callbacks = lists.callbacks;
        }
        ~Snapshot() {
            // Emptied before it is shelved, so that a spare does not keep removed callbacks alive.
            callbacks.clear();
            _lists.spareSnapshots.push_back(std::move(callbacks));
        }

        List callbacks;

    private:
        Lists& _lists;
    };

    List callbacks; // by descending priority
    std::vector<List> spareSnapshots;
};

SignalBase::~SignalBase() {
    // Clears `listed` on the remaining callbacks, which stops a pass still running and lets
    // surviving handles report that they are off.
    OffAll();
}

void SignalBase::SetHub(SignalHub* hub) {
    if (_hub) {
        throw std::logic_error("Hub can be set only once. From SignalHub.");
    }
    _hub = hub;
}

const std::string& SignalBase::hash() const {
    if (_hash.empty()) {
        // Worked out on first use, because typeid names the derived class only once its
        // construction has begun.
        _hash = TypeName(typeid(*this));
    }
    return _hash;
}

int SignalBase::count() const {
    return _lists ? static_cast<int>(std::ranges::count_if(_lists->callbacks, &Callback::IsAddedToSignal)) : 0;
}

bool SignalBase::Has(const SignalCallbackPtr& callback) const {
    const auto* own = static_cast<const Callback*>(callback.get());
    return own && own->BelongsTo(this) && own->listed;
}

SignalCallbackPtr SignalBase::On(const SignalCallbackPtr& callback) {
    if (Has(callback)) {
        throw std::logic_error("Signal already contains this callback.");
    }
    auto own = std::static_pointer_cast<Callback>(callback);
    if (!own || !own->BelongsTo(this)) {
        throw std::logic_error("A callback can be listed only in the signal that made it.");
    }
    if (!_lists) {
        _lists = std::make_shared<Lists>();
    }
    // Drops callbacks of dead owners here as well, so a signal that is never dispatched does not
    // collect them.
    RemoveWhere([](const Callback& listed) { return !listed.handler.IsAlive(); });
    own->listed = true;
    auto& callbacks = _lists->callbacks;
    // Lands after equals and before the first lower one: a 5 put into 10, 5, 0 goes between 5 and
    // 0.
    const auto place = std::ranges::upper_bound(callbacks, own->priority(), std::greater(), &Callback::priority);
    callbacks.insert(place, std::move(own));
    return callback;
}

SignalCallbackPtr SignalBase::Once(const SignalCallbackPtr& callback) {
    // On goes first: it throws for a listed callback, whose countdown then stays untouched.
    return On(callback)->Countdown(1);
}

SignalCallbackPtr SignalBase::Off(const SignalCallbackPtr& callback) {
    if (!Has(callback)) {
        throw std::logic_error("Signal does not contain this callback.");
    }
    RemoveWhere([&](const Callback& listed) { return &listed == callback.get(); });
    return callback;
}

void SignalBase::OffAll() {
    RemoveWhere([](const Callback&) { return true; });
}

void SignalBase::Sort() {
    if (_lists) {
        // Stable, so equals keep their present order. A running pass keeps the old order.
        std::ranges::stable_sort(_lists->callbacks, std::greater(), &Callback::priority);
    }
}

SignalCallbackPtr SignalBase::Find(const HandlerBase& handler) const {
    if (!_lists) {
        return nullptr;
    }
    const auto found = std::ranges::find(_lists->callbacks, handler, &Callback::handler);
    return found == _lists->callbacks.end() ? nullptr : *found;
}

SignalCallbackPtr SignalBase::Add(const HandlerBase& handler, bool once, bool single) {
    if (SignalCallbackPtr listed = single ? Find(handler) : nullptr) {
        return listed;
    }
    const auto callback = std::make_shared<Callback>(this, handler);
    return once ? Once(callback) : On(callback);
}

SignalCallbackPtr SignalBase::Remove(const HandlerBase& handler) {
    SignalCallbackPtr first = Find(handler);
    RemoveWhere([&](const Callback& listed) { return listed.handler == handler; });
    return first;
}

template <class Condition>
void SignalBase::RemoveWhere(Condition condition) {
    if (const auto lists = _lists) { // a callback may hold the last reference to this signal's owner
        std::erase_if(lists->callbacks, [&](const auto& callback) {
            // The flag changes along with the list, since a running pass sees only the flag.
            callback->listed = !condition(*callback);
            return !callback->listed;
        });
    }
}

void SignalBase::DispatchInternal(const void* arguments) {
    // Tells, without touching members, whether a handler destroyed this signal.
    const Owner self(this);
    if (_lists && !_lists->callbacks.empty()) {
        // Held locally so that the snapshot's buffer has somewhere to return to if the signal
        // dies.
        const auto lists = _lists;
        const Lists::Snapshot snapshot(*lists);
        for (const auto& callback : snapshot.callbacks) {
            callback->BeforeTryEmit();
            if (callback->CanEmit()) {
                callback->EmitStart();
                callback->handler.Call(arguments);
                callback->EmitEnd();
            }
            callback->AfterTryEmit();
        }
        if (self.IsDestroyed()) {
            return;
        }
        // A callback from Once goes from 1 to 0 in the pass that runs it, and leaves here.
        RemoveWhere([](const Callback& listed) { return listed.countdown() == 0 || !listed.handler.IsAlive(); });
    }
    // Tested again, since dropping a callback may free what its lambda held, this signal included.
    if (self.IsAlive() && _hub) {
        _hub->Forward(*this, arguments);
    }
}

}
