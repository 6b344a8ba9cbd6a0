#pragma once

#include "Core/Object.h"
#include "Core/TypeName.h"

#include <concepts>
#include <memory>
#include <stdexcept>
#include <vector>

/// Thrown when an empty or dead `Ref` is dereferenced.
class DeadReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
    [[noreturn]] static void Throw(std::string_view typeName, bool destroyed);
};

/// A checked, non-owning reference to an `Object`, or to an interface that one implements. It reads as null once the
/// target is destroyed. Functions take and return plain pointers, good for the current frame; whatever is kept longer,
/// in a member, a capture or across a routine's wait, is a `Ref`.
///
///     Ref<Transform> _target;
///     _target = visitor->transform();
///     if (_target) { LookAt(_target->position()); }
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _life(Owner::Of(target)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.get()), _life(other.identity()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}

    T* get() const { return _life.IsAlive() ? _target : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life.IsAlive()) [[unlikely]] {
            DeadReferenceError::Throw(TypeName<T>(), IsDestroyed());
        }
        return _target;
    }

    /// True if it was set and the target has since been destroyed.
    bool IsDestroyed() const { return _life.IsDestroyed(); }
    const Owner& identity() const { return _life; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _life == other.identity();
    }
    template <class U>
    bool operator==(U* other) const {
        return get() == other;
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* _target = nullptr;
    Owner _life;
};

template <class T>
Ref(T*) -> Ref<T>;

/// The plain pointer behind a pointer, a `Ref` or a smart pointer.
template <class Pointer>
auto* RawPointer(const Pointer& pointer) {
    if constexpr (std::is_pointer_v<Pointer>) {
        return pointer;
    } else {
        return pointer.get();
    }
}

/// Checked references to everything in a range of pointers, to keep a search result past the current frame.
template <class Range>
auto ToRefs(const Range& pointers) {
    using Target = std::remove_pointer_t<decltype(RawPointer(*std::begin(pointers)))>;
    return std::vector<Ref<Target>>(std::begin(pointers), std::end(pointers));
}
