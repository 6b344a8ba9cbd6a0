#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

/// The base of everything that can be referred to safely, or own a callback. An object has exactly one owner, who
/// deletes it; everyone else holds a `Ref` or an `Owner`, which notices when it is gone. A copy is another object.
///
///     class Door : public Object { ... };
///     Ref<Door> door = &someDoor;
///     if (door) { door->Open(); }
class Object {
public:
    Object() { ++liveCount; }
    Object(const Object&) : Object() {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): each keeps its own life, so assigning changes nothing
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// How many objects of any kind exist, in every app of the process; for tests that look for leaks.
    static int LiveCount() { return liveCount; }

    /// For the owner: ends the object's life ahead of its deletion. References empty and its callbacks stop.
    void Expire();

private:
    friend class Owner;

    /// Outlives the object for as long as anyone watches it.
    struct Life {
        std::uint32_t holders = 1;
        bool alive = true;
    };

    Life* life() const;
    static void Release(Life* life);

    mutable Life* _life = nullptr;

    static inline std::atomic<int> liveCount = 0;
};

/// Watches an object's life without giving access to it. Also serves as the object's identity, for instance as the key
/// of a blocker list: it never equals the identity of a later object at the same address.
class Owner {
public:
    Owner() = default;
    Owner(const Object* object);
    /// From a `Ref` or a shared pointer.
    template <class Pointer>
        requires requires(const Pointer& pointer) { pointer.get(); }
    Owner(const Pointer& pointer) {
        if constexpr (requires { pointer.identity(); }) {
            *this = pointer.identity();
        } else {
            *this = Of(pointer.get());
        }
    }

    Owner(const Owner& other) : _life(other._life) {
        if (_life) {
            ++_life->holders;
        }
    }
    Owner(Owner&& other) noexcept : _life(std::exchange(other._life, nullptr)) {}
    Owner& operator=(Owner other) noexcept {
        std::swap(_life, other._life);
        return *this;
    }
    ~Owner() { Object::Release(_life); }

    /// Also accepts a pointer to an interface that the object implements.
    template <class T>
    static Owner Of(const T* object) {
        return Owner(dynamic_cast<const Object*>(object));
    }

    bool IsAlive() const { return _life && _life->alive; }
    /// True once the object is gone; false while it lives, and if there never was one.
    bool IsDestroyed() const { return _life && !_life->alive; }
    bool operator==(const Owner&) const = default;
    /// Tells owners apart in log lines.
    std::string ToString() const;

private:
    Object::Life* _life = nullptr;
};

/// The root of every interface, so that a `Ref` to one can find the object behind it.
class Interface {
public:
    virtual ~Interface() = default;
};
